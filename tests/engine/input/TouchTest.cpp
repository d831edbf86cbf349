/*
 * Checks how touch events reported between frames turn into the touch list that a frame sees.
 * Events are queued with TouchDown, TouchMove, TouchUp and TouchCancel, and BeginFrame publishes
 * them, so each expectation follows a BeginFrame. A finger shows one phase per frame and leaves
 * the list on the frame after it ended or was cancelled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vec3;

// Collects the phases in index order, so one comparison checks both the number of touches and
// their order.
std::vector<TouchPhase> Phases(const Input& in) {
    std::vector<TouchPhase> out;
    for (int i = 0; i < in.touchCount(); ++i) out.push_back(in.GetTouch(i).phase);
    return out;
}

TEST(Touches, AFingerGoesThroughItsPhasesOneFrameAtATime) {
    Input in;
    in.TouchDown(7, {100, 200});
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 7);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);

    in.TouchMove(7, {130, 190});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).position, Vec3(130, 190, 0));
    // The delta is measured from the previous frame's position: (130, 190) less (100, 200).
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec3(30, -10, 0));

    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec3(0, 0, 0));

    // Lifting the finger also carries a position, and the Ended touch reports that one rather than
    // the last move.
    in.TouchUp(7, {140, 190});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).position, Vec3(140, 190, 0));

    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);  // out of range: a dead touch
}

TEST(Touches, ATapShorterThanAFrameStillShowsItsBeginningAndItsEnd) {
    Input in;
    in.TouchDown(1, {10, 10});
    in.TouchMove(1, {50, 10});
    in.TouchUp(1, {60, 10});
    in.BeginFrame();
    ASSERT_EQ(Phases(in), std::vector<TouchPhase>{TouchPhase::Began});
    EXPECT_EQ(in.GetTouch(0).position, Vec3(10, 10, 0));  // where it went down
    // No event arrives here. The end was held back from the previous frame, which could show only
    // Began.
    in.BeginFrame();
    ASSERT_EQ(Phases(in), std::vector<TouchPhase>{TouchPhase::Ended});
    // The delta runs from where the finger was shown last, 60 - 10 = 50, and takes in the move to
    // 50 that no frame ever showed.
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec3(50, 0, 0));
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Touches, FingersKeepTheirOrderAndACancelledOneEndsAsCancelled) {
    Input in;
    in.TouchDown(3, {0, 0});
    in.BeginFrame();
    in.TouchDown(1, {5, 5});
    in.TouchDown(3, {9, 9});  // a repeated report of a finger already down changes nothing
    in.BeginFrame();
    ASSERT_EQ(Phases(in), (std::vector<TouchPhase>{TouchPhase::Stationary, TouchPhase::Began}));
    EXPECT_EQ(in.GetTouch(0).fingerId, 3);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);

    in.TouchCancel(3);
    in.TouchMove(42, {1, 1});  // unknown fingers are ignored
    in.BeginFrame();
    EXPECT_EQ(Phases(in), (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Stationary}));
    // The cancelled touch is shown for one frame only. Finger 1 then moves down to index 0, so
    // code that follows a finger must go by fingerId and not by index.
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 1);
}

}  // namespace
