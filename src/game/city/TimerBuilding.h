#pragma once
// The construction site of the next floor.
// For now it only keeps what the city hands it; the countdown, the finish-now price and the
// build at the end come with the construction timer.
#include "engine/scene/Component.h"

namespace game {

class CityController;

class TimerBuilding : public engine::Component {
public:
    // floorId: the id of the floor under construction; duration: seconds to run, 0 for the
    // table's construction time.
    void Init(CityController* city, int floorId, float duration);

    CityController* city = nullptr;
    // The number of floors the city had when the site was placed (the new floor's id - 1).
    int id = 0;
    float duration = 0.0f;

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
