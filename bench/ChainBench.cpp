// Frame cost of a full production chain: 30 floors of 6 workers with their clients, the
// truck, the bank's cars and ten pedestrians, everything running with managers present.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/Engine.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/CarController.h"
#include "game/buildings/Floor.h"
#include "game/buildings/PointInformer.h"
#include "game/buildings/Storage.h"
#include "game/buildings/UnitController.h"
#include "game/config/Configs.h"
#include "game/managers/Manager.h"
#include "game/scenes/BuildingTemplates.h"
#include "game/scenes/GameScene.h"

namespace {

using game::BuildingTemplateNames;

// Null when Instantiate yields no object; otherwise whatever GetComponent finds for T on the new
// object. The position goes in together with the parent.
template <typename T>
T* Make(engine::Scene& scene, const std::string& name, engine::Vec3 at,
        engine::GameObject* parent) {
    engine::GameObject* go = scene.Instantiate(name, at, {}, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

// Switches the building's manager to the Speed type. A null building or one without a manager is
// left as it is, and each call below comes after the building's Init.
template <typename B>
void Managed(B* building) {
    if (building && building->manager) building->manager->config.type = game::ManagerType::Speed;
}

// The city is built once per run, outside the timed loop, so only the frames count. Argument 0
// builds the flat city, any other value the 3D one.
void BM_FullCityFrame(benchmark::State& state) {
    const bool is3d = state.range(0) != 0;
    engine::VirtualClock clock;
    engine::Engine eng(clock);
    game::GameSceneOptions options;
    options.is3d = is3d;
    game::BuildGameScene(eng, options);
    engine::Scene& scene = eng.scene();
    engine::GameObject* city = scene.CreateGameObject("City");

    // Floor spacing depends on the mode, and pos puts the second coordinate on z in 3D: floor 3
    // stands at (120, 0, 0) there and at (2400, 0, 0) in the flat city.
    const float step = is3d ? 40.0f : 800.0f;
    auto pos = [is3d](float x, float y) {
        return is3d ? engine::Vec3(x, 0, y) : engine::Vec3(x, y, 0);
    };
    std::vector<game::PointInformer*> road;
    // 33 points, one per step. Floors take steps 1 to 30, so the road starts one step before the
    // first floor and ends two steps past the last.
    for (int i = 0; i <= 32; ++i) {
        auto* p = scene.CreateGameObject("RoadPoint", city)->AddComponent<game::PointInformer>();
        p->transform().localPosition = pos(step * static_cast<float>(i), 0);
        p->pointType = (i == 0 || i == 32) ? game::PointType::idleAndAround : game::PointType::trek;
        road.push_back(p);
    }
    auto* bank = Make<game::BankBuilding>(scene, BuildingTemplateNames::Bank(is3d),
                                          pos(step * 0.5f, -step * 0.6f), city);
    bank->Init(1000);
    Managed(bank);
    auto* storage = Make<game::Storage>(scene, BuildingTemplateNames::Storage(is3d),
                                        pos(step * 0.5f, step * 0.5f), city);
    storage->Init(1, road);
    Managed(storage);
    // Lowest level of floor 1 with at least 6 workers, used for all 30 floors; the search ends
    // only at such a row.
    int lvl = 1;
    while (game::Configs::instance->GetFloor(1, lvl).WorkerCount < 6) ++lvl;
    for (int id = 1; id <= 30; ++id) {
        auto* floor = Make<game::Floor>(scene, BuildingTemplateNames::Floor(is3d),
                                        pos(step * static_cast<float>(id), 0), city);
        // The storage got the road in its Init above; each floor's stop is added to its car here,
        // and only the last one, id 30, is marked idleAndAround.
        storage->car->AddNewPoint(floor->StopPoint);
        floor->StopPoint->pointType =
            id == 30 ? game::PointType::idleAndAround : game::PointType::idle;
        floor->Init(id, lvl);
        Managed(floor);
    }
    for (int i = 0; i < 10; ++i) {
        auto* walker = Make<game::UnitController>(scene, BuildingTemplateNames::Unit(is3d),
                                                  road.front()->transform().position(), city);
        walker->SetTrackPoints(road);
        walker->Init();
    }
    eng.AdvanceVirtual(10.0);  // every worker, car and client is out

    std::size_t allocs = 0, frames = 0;
    for (auto _ : state) {
        // The counter is a running total, so reading it right around the frame keeps allocations
        // made elsewhere out of the sum.
        const std::size_t a0 = bench::allocations.load();
        eng.AdvanceVirtual(1.0 / 30.0);
        allocs += bench::allocations.load() - a0;
        ++frames;
    }
    state.counters["components"] = static_cast<double>(scene.tickedComponentCount());
    state.counters["fixed_list"] = static_cast<double>(scene.fixedUpdateListSize());
    state.counters["update_list"] = static_cast<double>(scene.updateListSize());
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_FullCityFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
