/*
 * Runs one restaurant with two routines: one creates its workers half a second apart, the other
 * sends clients while there are fewer of them than stops. Workers are kept in a list, through
 * which new level rows and a manager's buff reach them; clients are only counted and get neither.
 * countWorker is the number ordered, not the number present, so an upgrade during creation does
 * not order the same worker twice. Init has to come first, since it sets the id that picks the
 * balance row and sorts the points the workers walk.
 */
#include "game/buildings/Floor.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/buildings/BuildingText.h"
#include "game/buildings/PileView.h"
#include "game/buildings/PointInformer.h"
#include "game/buildings/UnitController.h"
#include "game/config/Configs.h"
#include "game/economy/PlayerComtext.h"
#include "game/ui/Tutorial.h"

namespace game {

void Floor::Init(int newId, int lvl) {
    if (!BeginInit("Floor")) return;
    id = newId;
    if (IdStr) IdStr->text = "#" + std::to_string(id);

    config = Configs::instance->GetFloor(id, lvl);
    countWorker = config.WorkerCount;
    level = config.Level;
    SetLevelText();

    coins = PileView::Collect(parantCoin, is3d);

    // Largest coordinate first: workers pick up their coin there and load at the other end.
    std::stable_sort(WorkerPoints.begin(), WorkerPoints.end(),
                     [this](PointInformer* a, PointInformer* b) {
                         const engine::Vec3 pa = a->transform().position();
                         const engine::Vec3 pb = b->transform().position();
                         return (is3d ? pa.z : pa.x) < (is3d ? pb.z : pb.x);
                     });
    // Sorting up and then reversing also reverses the listed order of points with equal
    // coordinates, which a single descending stable sort would keep. Positions 1, 5 and 3 become
    // 5, 3 and 1.
    std::reverse(WorkerPoints.begin(), WorkerPoints.end());

    StartRoutine(WorkerRoutine(countWorker));
    StartRoutine(ClientRoutine());

    RefreshPile();
    StartLevelUp();
    CreateManagerFigure();

    if (PlayerComtext::instance) PlayerComtext::instance->ChangePassiveIncome();
    FollowLanguage();
    maxCapacity = config.MaxCapacity;
}

// The first worker comes without a wait and no wait follows the last: three workers appear at 0,
// 0.5 and 1 second.
engine::Routine Floor::WorkerRoutine(int n) {
    for (int i = 0; i < n; ++i) {
        CreateWorker();
        if (i + 1 < n) co_await engine::WaitSeconds(0.5f);
    }
}

void Floor::CreateWorker() {
    const engine::Vec3 at =
        WorkerSpawnPoint ? WorkerSpawnPoint->transform().position() : transform().position();
    engine::GameObject* go =
        scene().Instantiate(UnitPrefub, at, engine::Quat{}, gameObject().parent());
    auto* worker = go ? go->GetComponent<UnitController>() : nullptr;
    if (!worker) return;
    worker->SetTrackPoints(WorkerPoints);
    worker->CreateWorker();
    worker->SetBuilding(this);
    worker->floor = this;
    worker->id = static_cast<int>(workers.size());
    workers.push_back(worker);
    // Reads config at creation time, so a worker still to come when an upgrade arrives starts with
    // the new row. In the same way the buff below reaches workers who were not yet in the list
    // when BuffWalkers ran.
    worker->SetConfig(config);
    if (UseBuffconfig)
        worker->SetBuff(UseBuffconfig->buffLoadSpeed, UseBuffconfig->buffSpeed,
                        UseBuffconfig->durationBuff);
}

engine::Routine Floor::ClientRoutine() {
    for (;;) {
        co_await engine::WaitSeconds(0.5f);
        // DestroyClient lowers countClient, which lets a later pass fill the gap; at most one
        // client is created each half second.
        if (countClient < static_cast<int>(ClientStopPoints.size())) CreateClient();
    }
}

void Floor::CreateClient() {
    // The stop is always taken mod 4, however many stops there are.
    const auto stop = static_cast<std::size_t>(countAllClient % 4);
    if (ClientStartPoints.empty() || ClientEndPoints.empty() || !random) return;
    if (stop >= ClientStopPoints.size()) {
        // A template with fewer stops skips the missing ones; the count moves on so that the
        // next client takes the next stop instead of waiting here for ever.
        if (!reportedFewStops_) {
            reportedFewStops_ = true;
            engine::Log::Error("Floor " + std::to_string(id) + ": the template has " +
                               std::to_string(ClientStopPoints.size()) +
                               " client stops, clients use four; the missing ones are skipped");
        }
        ++countAllClient;
        return;
    }
    const Tracks& in = ClientStartPoints[static_cast<std::size_t>(
        random->Range(0, static_cast<int>(ClientStartPoints.size())))];
    const Tracks& out = ClientEndPoints[static_cast<std::size_t>(
        random->Range(0, static_cast<int>(ClientEndPoints.size())))];
    std::vector<PointInformer*>& track = clientTrack_;
    track.clear();
    track.insert(track.end(), in.points.begin(), in.points.end());
    track.push_back(ClientStopPoints[stop]);
    track.insert(track.end(), out.points.begin(), out.points.end());

    // The stop is pushed in any case, so front() exists even when the entry track has no points.
    engine::GameObject* go = scene().Instantiate(UnitPrefub, track.front()->transform().position(),
                                                 engine::Quat{}, gameObject().parent());
    auto* client = go ? go->GetComponent<UnitController>() : nullptr;
    // Returns before both counts go up, so the next try takes the same stop again.
    if (!client) return;
    client->SetTrackPoints(track);
    client->CreateClient();
    client->floor = this;

    const float s = client->Speed;
    // In 3D the result lies between 5 and s + 5: for s = 3 the random part is 2 to 5 and the speed
    // 5 to 8. In 2D the client becomes 100 to 200 slower than its template.
    client->Speed = is3d ? s + random->Range(5.0f - s, 5.0f) : s + random->Range(-200.0f, -100.0f);

    ++countClient;
    ++countAllClient;

    if (!is3d) {
        go->GetComponentsInChildren(clientSprites_, true);
        for (auto* sprite : clientSprites_) sprite->sortingOrder = 12;
    }
}

void Floor::OnCoinsAdded(double count) {
    ledger.delivered += count;
    if (Tutorial::Instance) Tutorial::Instance->OnFloorSetCoins();
}

void Floor::ApplyConfig() {
    for (auto* worker : workers) worker->SetConfig(config);
    if (config.WorkerCount != countWorker) {
        // Only the difference is started: going from 2 to 4 workers starts 2, and a further step
        // to 5 starts 1 even if those 2 are not there yet.
        StartRoutine(WorkerRoutine(config.WorkerCount - countWorker));
        countWorker = config.WorkerCount;
    }
    maxCapacity = config.MaxCapacity;
}

std::string Floor::GetTitle() { return FormatKey(Localization.get(), "Бургерная {0}", id); }

std::string Floor::GetId() { return std::to_string(id); }

std::string Floor::GetName() { return "UpFloor#" + std::to_string(id); }

void Floor::Play() {
    const int frame = Frame();
    if (frame < PlayFrame) return;  // a tap in force is not extended
    float dt = time ? time->deltaTime() : 0.0f;
    // Written as a negation so that a NaN takes the fallback too.
    if (!(dt > 0.0f)) dt = 1.0f / 30.0f;  // a frame without time would make the tap endless
    // Two seconds per worker at this frame's length; a frame so short that the count would not
    // fit an int keeps the floor running for as long as an int counts.
    const float frames = static_cast<float>(2 * config.WorkerCount) / dt;
    const int room = std::numeric_limits<int>::max() - frame;
    // Compared as floats before the cast, because converting a float beyond int's range is
    // undefined. With 3 workers and frames of 1/60 second, frames is about 360.
    PlayFrame = frame + (frames < static_cast<float>(room) ? static_cast<int>(frames) : room);
}

void Floor::BuffWalkers(const ConfigBuff& configBuff) {
    for (auto* worker : workers)
        worker->SetBuff(configBuff.buffLoadSpeed, configBuff.buffSpeed, configBuff.durationBuff);
}

void Floor::StopWalkers() {
    for (auto* worker : workers) worker->StopBuff();
}

}  // namespace game
