#pragma once
// The full city of the benchmarks: the started game grown to 30 floors at the first levels with
// 6 workers, the bank at 5 cars, every building kept running, then 20 seconds of frames so all
// walkers and vehicles are out.
#include <climits>
#include <functional>

#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/city/CityController.h"
#include "game/config/Configs.h"

namespace bench {

inline void GrowFullCity(const std::function<void(int frames)>& runFrames) {
    auto& city = *game::CityController::instance;
    const auto& tables = *game::Configs::instance;
    while (city.Floors.size() < 30) city.CreateFloor();
    for (auto* f : city.Floors) {
        int lvl = 1;
        while (tables.GetFloor(f->id, lvl).WorkerCount < 6) ++lvl;
        f->SetLvl(lvl);
        f->PlayFrame = INT_MAX;  // a tap that never ends
    }
    int bankLvl = 1;
    while (tables.GetBank(bankLvl).WorkerCount < 5) ++bankLvl;
    city.Bank->SetLvl(bankLvl);
    city.Bank->PlayFrame = INT_MAX;
    city.Storage->PlayFrame = INT_MAX;
    runFrames(30 * 20);
}

}  // namespace bench
