#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

// Has an `id` field of its own, as the game's buildings do.
class Counter : public engine::Component {
  public:
    int id = 7;
    int calls = 0;
};

TEST(AliveCallback, CallsWhileTheComponentLivesThenNothing) {
    engine::Scene scene;
    auto* counter = scene.CreateGameObject("counter")->AddComponent<Counter>();
    auto* other = scene.CreateGameObject("other")->AddComponent<Counter>();
    const std::function<void()> call =
        engine::AliveCallback(counter, [](Counter& c) { c.calls += c.id; });
    call();
    EXPECT_EQ(counter->calls, 7);

    scene.Destroy(&counter->gameObject());
    call();  // marked, still there until the frame ends
    EXPECT_EQ(counter->calls, 14);
    scene.FlushDestroyed();
    call();  // gone: nothing is called
    // The slot reused by a new object is not mistaken for the old one.
    auto* reused = scene.CreateGameObject("reused")->AddComponent<Counter>();
    call();
    EXPECT_EQ(reused->calls, 0);
    EXPECT_EQ(other->calls, 0);
}

}  // namespace
