#include "game/buildings/BaseCharacter.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/buildings/IBuilding.h"
#include "game/buildings/PointInformer.h"

namespace game {

void BaseCharacter::Inject(engine::Container& container) {
    container.Fill(time);
    container.Fill(random);
}

void BaseCharacter::Awake() { RequestInjection(); }

void BaseCharacter::Update() {
    if (time) Walk(time->deltaTime(), time->time());
}

void BaseCharacter::SetTrackPoints(const std::vector<PointInformer*>& points) {
    TrackPoints.assign(points.begin(), points.end());
}

void BaseCharacter::SortTrack(bool byX) {
    auto key = [&](PointInformer* p) {
        const engine::Vec3 pos = p->transform().position();
        return byX ? pos.x : Horizontal(pos);
    };
    std::stable_sort(TrackPoints.begin(), TrackPoints.end(),
                     [&](PointInformer* a, PointInformer* b) { return key(a) < key(b); });
    // A point inserted ahead of the target shifts it; the walker keeps heading for the same
    // point instead of jumping to whatever now sits at its old index.
    if (target) {
        auto it = std::find(TrackPoints.begin(), TrackPoints.end(), target);
        if (it != TrackPoints.end()) currentId = static_cast<int>(it - TrackPoints.begin());
    }
}

void BaseCharacter::AddNewPoint(PointInformer* point) {
    TrackPoints.push_back(point);
    SortTrack(false);
}

void BaseCharacter::Around() {
    if (deltaId == -1) return;
    deltaId = -deltaId;
    target = oldTarget;
}

PointInformer* BaseCharacter::PointAt(int index) const {
    if (index < 0 || index >= static_cast<int>(TrackPoints.size())) return nullptr;
    return TrackPoints[static_cast<std::size_t>(index)];
}

void BaseCharacter::Walk(float deltaTime, double gameTime) {
    if (!target) return;

    if (idleManager) {
        if (building && building->IsManagerPresence()) {
            // Released one after another, 2 s apart in id order.
            if (timeEndIdleManager == 0.0f)
                timeEndIdleManager = static_cast<float>(gameTime) + 2.0f * static_cast<float>(id);
            if (static_cast<float>(gameTime) > timeEndIdleManager) idleManager = false;
        } else {
            timeEndIdleManager = 0.0f;
        }
        return;
    }

    if (isIdel) {
        currentIdleTime += deltaTime;
        if (currentIdleTime < IdleTime) return;
        isIdel = false;
        currentIdleTime = 0.0f;
        OnEndIdelState();
        if (!target) return;
    }

    // The parent's frame once for the read, the move and the view below.
    engine::Transform::ParentFrame frame = transform().parentFrame();
    const engine::Vec3 goal = target->transform().position();
    const engine::Vec3 next = engine::Vec3::MoveTowards(frame.ToWorld(transform().localPosition),
                                                        goal, Speed * BuffSpeed * deltaTime);
    transform().localPosition = frame.ToLocal(next);
    const PointInformer* goalPoint = target;

    if (next == goal) {
        frame.Keep();  // the hooks below may move anything; the view uses the frame of the move
        switch (target->pointType) {
            case PointType::idle:
                // Stops only walkers heading in the +1 direction.
                if (deltaId != -1) {
                    isIdel = true;
                    OnStartIdelState();
                }
                break;
            case PointType::around:
                deltaId = -deltaId;
                break;
            case PointType::idleAndAround:
                isIdel = true;
                deltaId = -deltaId;
                OnStartIdelState();  // sees the new direction
                break;
            case PointType::trek:
                break;
            case PointType::idleManager:
                if (building && !building->IsManagerPresence() &&
                    deltaId == building->GetDirForward()) {
                    timeEndIdleManager = 0.0f;
                    idleManager = true;
                }
                break;
        }
        currentId += deltaId;
        oldTarget = target;
        target = PointAt(currentId);  // while stopping, already the next point
    }

    if (!target) return;
    UpdateView(frame.ToWorld(transform().localPosition),
               target == goalPoint ? goal : target->transform().position());
}

}  // namespace game
