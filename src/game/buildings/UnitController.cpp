/*
 * Gives walking figures their look, their facing and what they do at a stop, by role. One of Init,
 * CreateWorker or CreateClient prepares the figure and picks its first target; the idle hooks then
 * branch on isWorker and isClient, so a pedestrian passes through them unchanged. A worker's trip
 * state is the visibility of its coin, which one hook sets and the other reads. A client's wait
 * freezes the facing that UpdateView otherwise derives from the direction of travel.
 */
#include "game/buildings/UnitController.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/Floor.h"
#include "game/buildings/PointInformer.h"

namespace game {

void UnitController::Show(engine::SpriteRenderer* part, bool visible) {
    if (part) part->gameObject().SetActive(visible);
}

// The target is looked up from currentId here, so the track and the index must be set beforehand;
// the same holds for CreateWorker and CreateClient.
void UnitController::Init() {
    Customise();
    target = PointAt(currentId);
}

void UnitController::CreateWorker() {
    Show(hat, false);
    if (Dream) Dream->SetActive(false);
    target = PointAt(currentId);
    isWorker = true;
}

void UnitController::CreateClient() {
    Customise();
    target = PointAt(currentId);
    isClient = true;
}

void UnitController::Customise() {
    Show(hat, false);
    Show(coin, false);
    if (Dream) Dream->SetActive(false);
    // Each pick is drawn from [0, count - 1): the last entry of each list is never chosen.
    auto pick = [this](std::size_t count) {
        return static_cast<std::size_t>(random ? random->Range(0, static_cast<int>(count) - 1) : 0);
    };
    if (Hair) {
        if (!castomerHair.empty()) Hair->sprite = castomerHair[pick(castomerHair.size())];
        if (!castomerHairColor.empty())
            Hair->color = castomerHairColor[pick(castomerHairColor.size())];
    }
    if (Dress) {
        if (!castomerDress.empty()) Dress->sprite = castomerDress[pick(castomerDress.size())];
        if (!castomerDressColor.empty())
            Dress->color = castomerDressColor[pick(castomerDressColor.size())];
    }
}

void UnitController::SetConfig(const ConfigLevel& config) {
    capacity = config.MaxCapacity;
    LoadingSpeed = config.LoadingSpeed;
    // id must be assigned before this call. With WorkerSpeed 3 and id 2 the figure walks at 2.
    Speed = config.WorkerSpeed - 0.5f * static_cast<float>(id);
}

void UnitController::ShowDream() {
    if (Dream) Dream->SetActive(true);
    if (DreamSR && !DreamItem.empty() && random)
        DreamSR->sprite = DreamItem[static_cast<std::size_t>(
            random->Range(0, static_cast<int>(DreamItem.size())))];
}

void UnitController::HideDream() {
    if (Dream) Dream->SetActive(false);
}

void UnitController::SetFacing(bool positive) {
    const float sx = transform().localScale.value().x;
    // Taking the absolute value first keeps the figure's size and makes repeated calls harmless:
    // from -0.8, true gives 0.8 however often it is called.
    transform().localScale.SetX(positive ? std::fabs(sx) : -std::fabs(sx));
}

void UnitController::OnStartIdelState() {
    if (isWorker) {
        // Capacity 100, LoadingSpeed 20 and a buff factor of 2 give a wait of 2.5.
        IdleTime = capacity / (LoadingSpeed * BuffLoadingSpeed);
        // A worker without a coin has nothing to load.
        if (!coin || !coin->gameObject().activeSelf()) IdleTime = 0.0;
    } else if (isClient) {
        // The end of the track is tested before index 3, so on a four-point track the client
        // leaves there without waiting.
        if (currentId == static_cast<int>(TrackPoints.size()) - 1) {
            if (floor) floor->DestroyClient();
            scene().Destroy(&gameObject());
        } else if (currentId == 3) {
            IdleTime = random ? random->Range(2, 10) : 2;
            IgnoreUpdateView = true;
            SetFacing(is3d);
            ShowDream();
        }
    }
}

void UnitController::OnEndIdelState() {
    if (isWorker) {
        if (!target) return;
        const float a = Horizontal(transform().position());
        const float b = Horizontal(target->transform().position());
        // The coin shows only while the target lies at a lower track coordinate; a higher one
        // means the load was delivered, and equal coordinates hide the coin without paying.
        Show(coin, a > b);
        if (a < b && floor) floor->AddCoins(capacity);
    } else if (isClient) {
        // Undoes the frozen facing and the bubble that the wait at index 3 set up.
        if (currentId == 4) {
            IgnoreUpdateView = false;
            SetFacing(true);
            HideDream();
        }
    }
}

void UnitController::UpdateView(engine::Vec3 ownPosition, engine::Vec3 targetPosition) {
    if (IgnoreUpdateView) return;
    const float own = Horizontal(ownPosition);
    const float next = Horizontal(targetPosition);
    if (next == own) return;
    // 2D figures face +x when heading right; 3D figures are mirrored on their track axis.
    SetFacing(is3d ? next < own : next > own);
}

}  // namespace game
