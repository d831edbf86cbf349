#include "game/city/UnlockFloorBtn.h"

namespace game {

void UnlockFloorBtn::Init(CityController* c, int id) {
    city = c;
    maxId = id;
}

}  // namespace game
