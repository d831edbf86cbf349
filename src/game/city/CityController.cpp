/*
 * Builds the playable city from the quarters laid out below it and extends it floor by floor.
 * Awake gathers the road and the special quarters first, since the pedestrians, bank, warehouse
 * and first floor are all placed from them. After that, floor count drives everything: the next
 * plot holds either an unlock button or a construction site, and CreateFloor replaces them with a
 * floor and offers the following plot. The two placeholders are tracked by handles that are
 * cleared on removal, and the camera limit is recomputed from floors and placeholders together.
 */
#include "game/city/CityController.h"

#include <algorithm>
#include <functional>

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/city/CityLinks.h"
#include "game/city/QuarterInformer.h"
#include "game/city/TimerBuilding.h"
#include "game/city/UnlockFloorBtn.h"
#include "game/config/Configs.h"
#include "game/economy/PlayerComtext.h"
#include "game/ui/DragableCamera.h"
#include "game/ui/DragableCamera3d.h"

namespace game {

void CityController::Inject(engine::Container& container) {
    // Without a binding random_ stays null, which is what makes Awake create its own source.
    if (container.IsBound<engine::Random>()) container.Fill(random_);
}

void CityController::Awake() {
    instance = this;
    RequestInjection();
    if (!random_) {
        // Outside the game's container (a bare test scene) the city still needs a source.
        random_ = std::make_shared<engine::Random>();
    }
    // Before any building exists: each one recomputes the passive income as it is set up.
    // The wallet reads the city through the published instance, never through a captured
    // pointer, so a wallet that outlives the city reads nothing.
    if (PlayerComtext::instance) {
        PlayerComtext::instance->PassiveIncomeSource = []() -> PlayerComtext::PassiveIncomeFigures {
            if (!instance) return std::nullopt;
            return CityLinks::Figures(*instance);
        };
    }

    CollectQuarters();
    CityLinks::SortByX(CarTrackPoints);
    if (!CarTrackPoints.empty()) {
        // Everything on the road turns at both of its ends.
        CityLinks::SetTurning(*CarTrackPoints.front(), true);
        CityLinks::SetTurning(*CarTrackPoints.back(), true);
    }

    // New objects become siblings of the city, not children, so they stay out of the hierarchy
    // that CollectQuarters walks.
    auto* cityParent = gameObject().parent();
    if (!CarTrackPoints.empty()) {
        const auto start = CityLinks::ObjectPosition(*CarTrackPoints.front());
        for (int i = 0; i < kPedestrians; ++i) {
            auto* obj = scene().Instantiate(UnitPrefub, start, {}, cityParent);
            // A failed instantiation would fail for each remaining pedestrian too, so the loop
            // ends.
            if (!obj) break;
            if (auto* unit = CityLinks::StartPedestrian(*obj, CarTrackPoints, is3d, *random_))
                Pedestrians.push_back(unit);
        }
    } else {
        engine::Log::Error(
            "CityController: no road quarters below the city; check the city layout");
    }

    if (BankQuarter) {
        BankQuarter->HideAll();
        if (auto* obj = scene().Instantiate(BankPrefub, BankQuarter->transform().position(), {},
                                            cityParent))
            Bank = CityLinks::InitBank(*obj, 1);
    }
    // The warehouse must exist before CreateFloor runs: a floor hands its stop to the truck only
    // at its own creation, so a floor built earlier would never be visited.
    if (StorageQuarter) {
        StorageQuarter->HideAll();
        if (auto* obj = scene().Instantiate(StoragePrefub, StorageQuarter->transform().position(),
                                            {}, cityParent))
            Storage = CityLinks::InitStorage(*obj, 1, CarTrackPoints);
    }

    CreateFloor();

    if (!is3d && !CenterQuarters.empty()) CenterQuarters.front()->HideAll();

    StartRoutine(FirstPassiveIncome());
}

void CityController::OnDestroy() {
    // If another city has already published itself, its instance and income source must survive
    // the destruction of this one.
    if (instance == this) {
        instance = nullptr;
        if (PlayerComtext::instance) PlayerComtext::instance->PassiveIncomeSource = nullptr;
    }
}

void CityController::CollectQuarters() {
    // Depth first in child order, inactive objects included: the order the scene lists them.
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& obj) {
        if (auto* q = obj.GetComponent<QuarterInformer>()) {
            // The flags are independent, so one quarter can serve several purposes. Road quarters
            // accumulate in visiting order, which fixes the site numbers, while for the warehouse
            // and the bank the last flagged quarter wins.
            if (q->IsUsingCarTrack) {
                CenterQuarters.push_back(q);
                for (auto* p : q->CarTrackPoints)
                    if (p)
                        if (auto* point = CityLinks::PointOf(*p)) CarTrackPoints.push_back(point);
            }
            if (q->IsUsingStorage) StorageQuarter = q;
            if (q->IsUsingBank) BankQuarter = q;
        }
        for (auto* child : obj.transform().children()) visit(child->gameObject());
    };
    for (auto* child : transform().children()) visit(child->gameObject());
}

engine::GameObject* CityController::PlaceOnSite(const std::string& templateName, int site) {
    // Site 0 passes this check, but callers start at 1. That is why 34 floors need 35 road
    // quarters.
    if (site < 0 || site >= static_cast<int>(CenterQuarters.size())) {
        engine::Log::Error("CityController: no road quarter for site " + std::to_string(site) +
                           "; the city layout needs at least " + std::to_string(kMaxFloors + 1) +
                           " road quarters");
        return nullptr;
    }
    auto* quarter = CenterQuarters[static_cast<std::size_t>(site)];
    // The quarter's own scenery is cleared first so that it does not overlap the placed object.
    quarter->HideAll();
    return scene().Instantiate(templateName, quarter->transform().position(), {},
                               gameObject().parent());
}

void CityController::DestroyTracked(engine::Handle<engine::GameObject>& handle) {
    if (auto* obj = scene().Resolve(handle)) scene().Destroy(obj);
    // Clearing the handle at once makes the object count as absent right away, although the engine
    // removes it only at the end of the frame. UpdateCameraEnd relies on this.
    handle = {};
}

// Adds the next floor and then offers the plot after it. With two floors present, n is 3: the new
// floor stands on road quarter 3 and becomes Floors[2], and the previous one is Floors[n - 2],
// that is Floors[1].
void CityController::CreateFloor() {
    DestroyTracked(TimerBuilding);
    const int n = static_cast<int>(Floors.size()) + 1;
    auto* obj = PlaceOnSite(FloorPrefub, n);
    if (!obj) return;
    auto* floor = CityLinks::FloorOf(*obj);
    if (!floor) {
        engine::Log::Error("CityController: the floor template \"" + FloorPrefub +
                           "\" has no Floor");
        // The object is dropped before Floors grows, so number n stays free for the next attempt.
        scene().Destroy(obj);
        return;
    }
    auto* stop = CityLinks::StopPointOf(*floor);
    if (Storage && stop) CityLinks::AddTruckStop(*Storage, stop);
    Floors.push_back(floor);
    // The truck turns at the newest floor only.
    if (stop) CityLinks::SetTurning(*stop, true);
    if (n > 1)
        if (auto* previous = CityLinks::StopPointOf(*Floors[static_cast<std::size_t>(n - 2)]))
            CityLinks::SetTurning(*previous, false);
    CityLinks::InitFloor(*floor, n, 1);
    CreateUnlockBtn();
}

int CityController::MaxPurchasableFloors() const {
    // A balance with 30 floors gives min(34, 30) = 30; without configs the layout limit of 34
    // applies.
    return Configs::instance ? std::min(kMaxFloors, Configs::instance->countFloor) : kMaxFloors;
}

void CityController::CreateUnlockBtn() {
    DestroyTracked(UnlockBtn);
    const int c = static_cast<int>(Floors.size());
    if (c < MaxPurchasableFloors())
        if (auto* obj = PlaceOnSite(UnlockBtnPrefub, c + 1)) {
            UnlockBtn = engine::HandleOf(obj);
            if (auto* btn = obj->GetComponentInChildren<UnlockFloorBtn>(true))
                btn->Init(this, c + 1);
        }
    UpdateCameraEnd();
}

// Puts the construction site on the plot the unlock button occupied, hence the removal of both
// placeholders first. Floors is untouched until CreateFloor runs.
void CityController::CreateTimerBuilding(float duration) {
    DestroyTracked(TimerBuilding);
    DestroyTracked(UnlockBtn);
    const int c = static_cast<int>(Floors.size());
    if (c < MaxPurchasableFloors())
        if (auto* obj = PlaceOnSite(TimerBuildingPrefub, c + 1)) {
            TimerBuilding = engine::HandleOf(obj);
            // The qualified name is needed because the member TimerBuilding hides the class of the
            // same name.
            if (auto* site = obj->GetComponentInChildren<game::TimerBuilding>(true))
                site->Init(this, c + 1, duration);
        }
    UpdateCameraEnd();
}

void CityController::UpdateCameraEnd() {
    BaseDragableCamera* camera = is3d ? static_cast<BaseDragableCamera*>(DragableCamera3d::instance)
                                      : static_cast<BaseDragableCamera*>(DragableCamera::instance);
    if (!camera) return;
    int plot = static_cast<int>(Floors.size());
    // A placeholder extends the city by one plot: three floors with an unlock button end at
    // quarter 4, and three floors alone at quarter 3.
    if (UnlockBtnObject() || TimerBuildingObject()) ++plot;
    // Without a quarter for that plot the camera keeps its previous limit.
    if (plot < 0 || plot >= static_cast<int>(CenterQuarters.size())) return;
    camera->SetCityEnd(CenterQuarters[static_cast<std::size_t>(plot)]->transform().position().x);
}

engine::GameObject* CityController::GetMaxFloor() {
    return Floors.empty() ? nullptr : &CityLinks::ObjectOf(*Floors.back());
}

engine::GameObject* CityController::UnlockBtnObject() const { return scene().Resolve(UnlockBtn); }
engine::GameObject* CityController::TimerBuildingObject() const {
    return scene().Resolve(TimerBuilding);
}

engine::Routine CityController::FirstPassiveIncome() {
    // The buildings finish setting up during the first frame; the rate is read after it.
    co_await engine::NextFrame();
    if (PlayerComtext::instance) PlayerComtext::instance->ChangePassiveIncome();
}

}  // namespace game
