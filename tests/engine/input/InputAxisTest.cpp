/*
 * Checks that pointer and wheel input gathered between two BeginFrame calls becomes that frame's
 * axis values, and falls back to zero when nothing new arrives.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

TEST(InputAxes, MouseAxesFollowPointerMovementAndScrollAddsUpBetweenFrames) {
    engine::Input in;
    in.SetMousePosition({100, 50});
    in.BeginFrame();
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);  // no movement before the first frame

    // The pointer moves by (30, -10) and the axes read a tenth of that, 3 and -1. The two scrolls
    // add up to 3, which the wheel axis reports as 0.3.
    in.SetMousePosition({130, 40});
    in.AddScroll(0, 1);
    in.AddScroll(0, 2);
    in.BeginFrame();
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse Y"), -1.0f);
    EXPECT_FLOAT_EQ(in.mouseScrollDelta().y, 3.0f);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), 0.3f);
    EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f);

    in.BeginFrame();  // the pointer stood still and the wheel rested
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(in.mouseScrollDelta().y, 0.0f);
}

}  // namespace
