#pragma once
// The button on the next free plot that buys the next floor.
// For now it only keeps what the city hands it; paying and the price label come with the
// floor purchase.
#include "engine/scene/Component.h"

namespace game {

class CityController;

class UnlockFloorBtn : public engine::Component {
public:
    // maxId: the id of the floor this button buys (the current number of floors + 1).
    void Init(CityController* city, int maxId);

    CityController* city = nullptr;
    int maxId = 0;

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
