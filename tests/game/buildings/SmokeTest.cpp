/*
 * Checks in 2D and 3D that a floor's single worker waits for a manager and, once the floor is
 * tapped, delivers within three seconds.
 */
#include <gtest/gtest.h>

#include "ChainWorld.h"
#include "game/buildings/UnitController.h"

namespace {
using namespace chaintest;

TEST(ChainSmoke, FloorWorkersDeliverOnceTapped) {
    for (bool is3d : {false, true}) {
        ChainWorld w(is3d);
        auto* floor = w.AddFloor(1);
        w.Run(2.0);
        ASSERT_EQ(floor->workers.size(), 1u);
        EXPECT_TRUE(floor->workers[0]->idleManager);
        floor->Play();
        w.Run(3.0);
        EXPECT_GT(floor->capacity, 0.0);
    }
}

}  // namespace
