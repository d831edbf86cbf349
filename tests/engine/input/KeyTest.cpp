// Keys between frames: a press shorter than a frame is kept for the next frame.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

TEST(Keys, APressAndReleaseBetweenTwoFramesCountsOnceAsHeld) {
    Input input;
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(KeyCode::Back));
    // Down and up again between two frames (an Escape tap of a few milliseconds).
    input.PressKey(KeyCode::Back);
    input.ReleaseKey(KeyCode::Back);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(KeyCode::Back));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Back));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Back));
    // Once only: the frame after it no longer sees it.
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(KeyCode::Back));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Back));

    // A key held across frames stays held until it is let go.
    input.PressKey(KeyCode::Back);
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(KeyCode::Back));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Back));
    input.ReleaseKey(KeyCode::Back);
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(KeyCode::Back));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Back));
}

}  // namespace
}  // namespace engine
