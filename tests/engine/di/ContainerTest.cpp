/*
 * Tests that a container builds bound types on demand, shares the one instance and fills in
 * dependencies, and that components can reach a container through the scene. In the component
 * tests Awake asks for injection, the request climbs the parents to an InjectionRoot, and the
 * scene's own root serves objects that find none above them. The small interfaces and fakes count
 * their constructions and injections, so that a repeated or missing step shows up as a wrong
 * number.
 */
#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
struct FakeClock : IClock {
    // Shared by the whole process, so a test that relies on it has to reset it first.
    static inline int created = 0;
    FakeClock() { ++created; }
    int Now() const override { return 5; }
};

struct ITimers {
    virtual ~ITimers() = default;
};
// Built with the container constructor, and injectable: both must happen once.
struct Timers : ITimers, engine::Injectable {
    // Keeps the address of the container that built it, so the test can tell that this constructor
    // was chosen and which container was passed.
    explicit Timers(engine::Container& c) : builtWith(&c) {}
    engine::Container* builtWith;
    std::shared_ptr<IClock> clock;
    int clockAtInject = -1;
    int injected = 0;
    void Inject(engine::Container& c) override { c.Fill(clock); }
    // Reads the clock here rather than later, which records whether Inject had already filled the
    // field: 5 if it had, -1 if it had not.
    void OnInject() override {
        ++injected;
        clockAtInject = clock ? clock->Now() : -1;
    }
};

TEST(Container, LazySingleInstanceBuiltWithTheRightConstructorAndInjected) {
    FakeClock::created = 0;
    engine::Container c;
    c.Bind<IClock, FakeClock>();
    c.Bind<ITimers, Timers>();
    EXPECT_EQ(FakeClock::created, 0);  // nothing made until asked

    auto timers = std::dynamic_pointer_cast<Timers>(c.Get<ITimers>());
    ASSERT_NE(timers, nullptr);
    EXPECT_EQ(timers->builtWith, &c);
    EXPECT_EQ(timers->injected, 1);
    EXPECT_EQ(timers->clockAtInject, 5);  // fields were set before OnInject
    EXPECT_EQ(FakeClock::created, 1);
    // Asking again must give the same object. The counters checked below stay at 1, so these calls
    // neither construct nor inject a second time.
    EXPECT_EQ(c.Get<ITimers>(), c.Get<ITimers>());
    EXPECT_EQ(c.Get<IClock>(), timers->clock);
    EXPECT_EQ(FakeClock::created, 1);
    EXPECT_EQ(timers->injected, 1);

    auto ready = std::make_shared<FakeClock>();
    engine::Container d;
    d.BindInstance<IClock>(ready);
    EXPECT_EQ(d.Get<IClock>(), ready);
}

TEST(Container, UnboundIsLoggedWithAHintAndGivesNull) {
    engine::Container c;
    // The capture has to exist before Get, or the error would be logged outside its sink.
    engine::ScopedLogCapture log;
    EXPECT_EQ(c.Get<IClock>(), nullptr);
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error, "IClock"));
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error, "Bind<"));
}

// A component that asks for injection when it first becomes active.
class NeedsClock : public engine::Component, public engine::Injectable {
  public:
    std::shared_ptr<IClock> clock;
    int onInjectCalls = 0;
    void Inject(engine::Container& c) override { c.Fill(clock); }
    void OnInject() override { ++onInjectCalls; }

  protected:
    void Awake() override { RequestInjection(); }
};

// The game's context object: holds a container and answers requests from below.
class ContextRoot : public engine::Component, public engine::InjectionRoot {
  public:
    engine::Container container;
    int answered = 0;
    // Counts the requests that reach this root, which lets the test see when a request was served
    // elsewhere.
    void InjectInto(engine::Injectable& target) override {
        ++answered;
        container.Inject(target);
    }
};

TEST(Injection, RequestGoesUpTheHierarchyThenToTheSceneRoot) {
    engine::Scene scene;
    auto* top = scene.CreateGameObject("GameContext");
    auto* root = top->AddComponent<ContextRoot>();
    root->container.Bind<IClock, FakeClock>();
    // The component sits two levels below the root and mid has no root of its own, so the request
    // must pass through mid to reach top.
    auto* mid = scene.CreateGameObject("mid", top);
    auto* user = scene.CreateGameObject("user", mid)->AddComponent<NeedsClock>();
    // Synchronous: by the time AddComponent (and so Awake) returns, OnInject has run.
    EXPECT_EQ(root->answered, 1);
    EXPECT_EQ(user->onInjectCalls, 1);
    ASSERT_NE(user->clock, nullptr);
    EXPECT_EQ(user->clock->Now(), 5);

    engine::Container sceneWide;
    sceneWide.Bind<IClock, FakeClock>();
    scene.SetInjectionRoot(&sceneWide);
    // This object has no parent, so the scene's root answers. The root on GameContext belongs to
    // another branch and its count stays at 1.
    auto* loose = scene.CreateGameObject("loose")->AddComponent<NeedsClock>();
    EXPECT_EQ(loose->clock, sceneWide.Get<IClock>());
    EXPECT_EQ(root->answered, 1);

    // With neither a parent nor a scene root the request can only be logged, and OnInject must not
    // run on unfilled fields. Clearing the pointer also matters because sceneWide is destroyed
    // before scene.
    scene.SetInjectionRoot(nullptr);
    engine::ScopedLogCapture log;
    auto* orphan = scene.CreateGameObject("orphan")->AddComponent<NeedsClock>();
    EXPECT_EQ(orphan->onInjectCalls, 0);
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Warning, "no injection root"));
}

}  // namespace
