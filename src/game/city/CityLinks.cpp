/*
 * Carries out the city's requests on road points, pedestrians, the bank, the warehouse and floors,
 * mostly by finding the component on a placed object and passing data on. Lookups return null when
 * the component is absent, and the starters then do nothing. The road is one shared list of
 * points: sort it by x first, then hand it to the pedestrians and the warehouse.
 */
#include "game/city/CityLinks.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/CarController.h"
#include "game/buildings/Floor.h"
#include "game/buildings/PointInformer.h"
#include "game/buildings/PointType.h"
#include "game/buildings/Storage.h"
#include "game/buildings/UnitController.h"
#include "game/city/CityController.h"

namespace game::CityLinks {

PointInformer* MakeRoadPoint(engine::GameObject& object) {
    auto* point = object.AddComponent<PointInformer>();
    point->pointType = PointType::trek;
    return point;
}

PointInformer* PointOf(engine::GameObject& object) { return object.GetComponent<PointInformer>(); }

engine::Vec3 ObjectPosition(const PointInformer& point) { return point.transform().position(); }

// Stable, so points with the same x keep their incoming order; a null entry would be dereferenced.
void SortByX(std::vector<PointInformer*>& points) {
    std::stable_sort(points.begin(), points.end(), [](PointInformer* a, PointInformer* b) {
        return a->transform().position().x < b->transform().position().x;
    });
}

void SetTurning(PointInformer& point, bool turning) {
    point.pointType = turning ? PointType::idleAndAround : PointType::idle;
}

UnitController* StartPedestrian(engine::GameObject& object, const std::vector<PointInformer*>& road,
                                bool is3d, engine::Random& random) {
    auto* unit = object.GetComponent<UnitController>();
    if (!unit) return nullptr;
    unit->SetTrackPoints(road);
    unit->Init();
    // Read after Init, so the random part is added to whatever speed Init leaves. In 3D the lower
    // bound 5 - s cancels s: with s = 8 the draw runs from -3 to 20 and the result from 5 to 28.
    // Otherwise up to 200 is added.
    const float s = unit->Speed;
    unit->Speed = s + (is3d ? random.Range(5.0f - s, 20.0f) : random.Range(0.0f, 200.0f));
    return unit;
}

BankBuilding* InitBank(engine::GameObject& object, int lvl) {
    auto* bank = object.GetComponent<BankBuilding>();
    if (bank) bank->Init(lvl);
    return bank;
}

Storage* InitStorage(engine::GameObject& object, int lvl, const std::vector<PointInformer*>& road) {
    auto* storage = object.GetComponent<Storage>();
    if (storage) storage->Init(lvl, road);
    return storage;
}

Floor* FloorOf(engine::GameObject& object) { return object.GetComponent<Floor>(); }

PointInformer* StopPointOf(Floor& floor) { return floor.StopPoint; }

// Does nothing while the warehouse has no truck.
void AddTruckStop(Storage& storage, PointInformer* point) {
    if (storage.car) storage.car->AddNewPoint(point);
}

void InitFloor(Floor& floor, int id, int lvl) { floor.Init(id, lvl); }

engine::GameObject& ObjectOf(Floor& floor) { return floor.gameObject(); }

// The tuple is positional: floors' sum, warehouse, bank. Floor entries must not be null.
PlayerComtext::PassiveIncomeFigures Figures(const CityController& city) {
    double f = 0.0;
    for (const Floor* floor : city.Floors) f += floor->config.PassiveIncome;
    const double s = city.Storage ? city.Storage->config.PassiveIncome : 0.0;
    const double b = city.Bank ? city.Bank->config.PassiveIncome : 0.0;
    return std::make_tuple(f, s, b);
}

}  // namespace game::CityLinks
