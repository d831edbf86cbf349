#include "game/city/TimerBuilding.h"

namespace game {

void TimerBuilding::Init(CityController* c, int floorId, float d) {
    city = c;
    id = floorId - 1;
    duration = d;
}

}  // namespace game
