/*
 * Times a vehicle's stops and moves its coins. When a stop starts, the hooks set IdleTime from the
 * coins to be moved and the loading rate; when it ends, the coins change hands and UpdateProgress
 * redraws the load. isBank picks between two sets of rules: the truck looks at which building
 * belongs to the stop, the armoured car at its index on the track. UpdateView is separate from the
 * coins and only turns the body and picks the coin group for that facing.
 */
#include "game/buildings/CarController.h"

#include "engine/log/Log.h"
#include "engine/math/Quat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/PointInformer.h"
#include "game/buildings/Storage.h"
#include "game/city/CityController.h"
#include "game/economy/NumberFormatter.h"

namespace game {
namespace {

std::vector<engine::SpriteRenderer*> SpritesUnder(engine::GameObject* root) {
    return root ? root->GetComponentsInChildren<engine::SpriteRenderer>(true)
                : std::vector<engine::SpriteRenderer*>{};
}

void SetShown(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

CarController::CarController() { maxCapacity = 10.0; }

void CarController::Init() {
    target = PointAt(currentId);
    if (is3d) {
        coins3d.clear();
        if (coins)
            for (engine::Transform* child : coins->transform().children()) {
                coins3d.push_back(&child->gameObject());
                child->gameObject().SetActive(false);
            }
    } else {
        coins1 = SpritesUnder(CoinsPoint1);
        coins2 = SpritesUnder(CoinsPoint2);
        coins3 = SpritesUnder(CoinsPoint3);
        coins4 = SpritesUnder(CoinsPoint4);
    }
    UpdateProgress();
}

void CarController::SetConfig(const ConfigLevel& config) {
    maxCapacity = config.MaxCapacity;
    LoadingSpeed = config.LoadingSpeed;
    // Each vehicle is half a unit slower than the one with the id before it: at WorkerSpeed 5, ids
    // 0, 1 and 2 get 5, 4.5 and 4.
    Speed = config.WorkerSpeed - 0.5f * static_cast<float>(id);
}

void CarController::AddNewPoint(PointInformer* point) {
    TrackPoints.push_back(point);
    SortTrack(true);
}

// Coin i shows while the filled share of the n coins exceeds i, so a small load still shows one
// coin and an empty vehicle none: with 5 coins and 3 of 10 on board, f * n is 1.5 and coins 0 and
// 1 show.
void CarController::UpdateProgress() {
    const double f = capacity / maxCapacity;
    if (is3d) {
        const double n = static_cast<double>(coins3d.size());
        for (std::size_t i = 0; i < coins3d.size(); ++i)
            SetShown(coins3d[i], f * n > static_cast<double>(i));
    } else {
        // All four groups are updated whatever the facing, so UpdateView can switch groups without
        // a recount.
        const double n = static_cast<double>(coins1.size());
        for (std::size_t i = 0; i < coins1.size(); ++i) {
            const bool shown = f * n > static_cast<double>(i);
            for (auto* group : {&coins1, &coins2, &coins3, &coins4})
                if (i < group->size()) SetShown(&(*group)[i]->gameObject(), shown);
        }
    }
    if (CoinCountLbl) {
        CoinCountLbl->visible = capacity > 0.0;
        CoinCountLbl->text = NumberFormatter::Minify(capacity);
    }
}

Storage* CarController::FindStorage() {
    if (CityController* city = CityController::instance) return city->Storage;
    BankBuilding* bank = BankBuilding::instance;
    return bank ? scene().Resolve(bank->warehouseWithoutCity) : nullptr;
}

void CarController::OnStartIdelState() {
    if (isBank)
        BankStart();
    else
        TruckStart();
}

void CarController::OnEndIdelState() {
    if (isBank)
        BankEnd();
    else
        TruckEnd();
}

// The stop being reached is `target` here and `oldTarget` once the stop ends.
void CarController::TruckStart() {
    engine::GameObject* b = target ? scene().Resolve(target->building) : nullptr;
    if (!b) return;  // keeps the previous stop's time
    // The wait covers what the floor can give now: with 4 of 10 on board, 20 on the pile and a
    // loading rate of 2, the room is 6 and IdleTime 3.
    if (auto* floor = b->GetComponent<Floor>())
        IdleTime = floor->GetLoadingCoins(maxCapacity - capacity) / Loading();
    else if (b->GetComponent<Storage>())
        IdleTime = capacity / Loading();
}

void CarController::TruckEnd() {
    engine::GameObject* b = oldTarget ? scene().Resolve(oldTarget->building) : nullptr;
    if (!b) return;
    if (auto* floor = b->GetComponent<Floor>()) {
        // Asks the pile again as it stands now, so coins that arrived during the wait come along
        // without making it longer.
        capacity += floor->GetCoins(maxCapacity - capacity);
        UpdateProgress();
        // A full truck skips the floors behind this one. The test is exact: when a pile covers
        // the room left, capacity + (maxCapacity - capacity) can miss maxCapacity by an ulp, and
        // the truck then goes on, stops a frame at each floor behind (its room is about 1e-13
        // coins) and turns at the newest one as usual. No coin is lost or made.
        if (capacity == maxCapacity && deltaId != -1) {
            deltaId = -1;
            // The target has already moved on to the next stop, so reversing the step alone would
            // not turn the truck here.
            target = oldTarget;
        }
    } else if (auto* storage = b->GetComponent<Storage>()) {
        storage->AddCoins(capacity);
        capacity = 0.0;
        UpdateProgress();
    }
}

void CarController::BankStart() {
    if (currentId == kBankStopIndex) {
        // Unloading takes as long as the loading did.
        if (capacity == 0.0) IdleTime = 0.0;
    } else if (currentId == StorageStopIndex(is3d)) {
        if (Storage* storage = FindStorage())
            IdleTime = storage->GetLoadingCoins(maxCapacity - capacity) / Loading();
    }
}

// By the end of a stop currentId has already stepped on, hence the shifts by one: leaving the bank
// at 0 it reads 1, and leaving the warehouse it reads 3 in 3D (stop 4) or 4 in 2D (stop 5).
void CarController::BankEnd() {
    if (currentId == kBankStopIndex + 1) {
        if (BankBuilding::instance) BankBuilding::instance->AddCoins(capacity);
        capacity = 0.0;
        UpdateProgress();
    } else if (currentId == StorageStopIndex(is3d) - 1) {
        if (Storage* storage = FindStorage()) capacity = storage->GetCoins(maxCapacity);
        UpdateProgress();
    }
}

void CarController::UpdateView(engine::Vec3 p, engine::Vec3 t) {
    if (is3d) {
        if (t.x == p.x || t.z == p.z) return;
        const int view = t.x < p.x ? (t.z > p.z ? 0 : 3) : (t.z > p.z ? 1 : 2);
        // view_ stays unset while there is no body, so a center assigned later still gets its
        // turn.
        if (view == view_ || !center) return;
        view_ = view;
        static constexpr float kAngles[] = {45.0f, 135.0f, -135.0f, -45.0f};
        center->transform().localRotation = engine::Quat::AngleAxis(kAngles[view], {0, 1, 0});
        if (view == 0 || view == 3) center->transform().localScale = engine::Vec3::One();
        return;
    }
    if (t.x == p.x || t.y == p.y) return;
    const bool right = t.x > p.x;
    const bool up = t.y > p.y;
    // 0 rU, 1 rD, 2 lU, 3 lD
    const int view = right ? (up ? 0 : 1) : (up ? 2 : 3);
    if (view == view_) return;
    view_ = view;
    if (renderer) {
        const std::string* sprites[] = {&rU, &rD, &lU, &lD};
        renderer->sprite = *sprites[view];
    }
    // The groups are not numbered like the views: driving right and up is view 0 but shows
    // CoinsPoint3.
    SetShown(CoinsPoint3, view == 0);
    SetShown(CoinsPoint4, view == 1);
    SetShown(CoinsPoint2, view == 2);
    SetShown(CoinsPoint1, view == 3);
}

}  // namespace game
