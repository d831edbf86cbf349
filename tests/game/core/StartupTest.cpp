/*
 * Brings up the application object and the root model on an engine with a virtual clock and checks
 * what they set, call and share. Nearly all the tests build a World, add one component to its
 * scene, then advance time or toggle pause and read the outcome from the settings, the container
 * or the recorded calls. The World comes first because its GameContext owns the container that the
 * components' services come from. One test leaves that context out to show the application object
 * coping without it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/core/ApplicationManager.h"
#include "game/core/GameContext.h"
#include "game/core/RootContext.h"
#include "game/core/RootModel.h"

namespace {

using namespace game;

// Records what the application object asks of the save service.
struct FakeSaveLoad final : ISaveLoad {
    // The container creates the fake by itself, so a test has no chance to pass it a list. The
    // static pointer carries the list instead, and it must be set before Init, Load or Save runs,
    // as they use it unchecked.
    static std::vector<std::string>* calls;
    engine::Component* host = nullptr;
    std::shared_ptr<ICooldownManager> timers;
    void Init(engine::Component& h, std::shared_ptr<ICooldownManager> t) override {
        host = &h;
        timers = std::move(t);
        calls->push_back("Init");
    }
    void Load() override { calls->push_back("Load"); }
    void Save() override { calls->push_back("Save"); }
};
std::vector<std::string>* FakeSaveLoad::calls = nullptr;

// Holds one engine with its settings and injection context. The clock is declared before the
// engine because the engine is constructed from it, and members are built in order of declaration.
struct World {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    std::shared_ptr<engine::ApplicationSettings> app =
        std::make_shared<engine::ApplicationSettings>();
    GameContext* context = nullptr;
    std::vector<std::string> calls;

    explicit World(std::shared_ptr<engine::SettingsStore> store = nullptr, bool fakeSave = true) {
        // The store has to be in place before a component is added, since adding the application
        // object already updates the start count.
        if (store) engine.SetSettingsStore(store);
        // The newest World takes over the static pointer, so calls are recorded for one World at a
        // time.
        FakeSaveLoad::calls = &calls;
        auto* go = engine.scene().CreateGameObject("GameContext");
        context = go->AddComponent<GameContext>(engine, app);
        if (fakeSave) {
            engine::ScopedLogCapture quiet;  // the rebinding warns, as it should
            // Replaces the binding the context made. This must happen before
            // AddApplicationManager, which requests the save service while the component is being
            // added.
            context->container().Bind<ISaveLoad, FakeSaveLoad>();
        }
    }
    RootModel* AddRootModel() {
        return engine.scene().CreateGameObject("RootModel")->AddComponent<RootModel>();
    }
    ApplicationManager* AddApplicationManager() {
        return engine.scene()
            .CreateGameObject("ApplicationManager")
            ->AddComponent<ApplicationManager>();
    }
};

TEST(Startup, CountsEveryStartInTheSettingsStore) {
    auto store = std::make_shared<engine::SettingsStore>();
    // A missing key counts as zero, so the first start writes 1.
    EXPECT_FALSE(store->HasKey("countStart"));
    {
        // The inner scope destroys the first World before the second starts. Only the store
        // outlives it, so a count of 2 can have come only through the store.
        World first(store);
        first.AddApplicationManager();
    }
    EXPECT_EQ(store->GetInt("countStart"), 1);
    {
        World second(store);
        second.AddApplicationManager();
    }
    EXPECT_EQ(store->GetInt("countStart"), 2);

    // Whatever count a settings file brings, a start adds one and never wraps past the top.
    struct Case {
        int before, after;
    };
    // A negative count is kept and merely raised, -7 to -6, while 2147483647, the top of a 32-bit
    // int, stays put because adding one would overflow.
    for (const Case c :
         {Case{-7, -6}, Case{41, 42}, Case{2147483646, 2147483647}, Case{2147483647, 2147483647}}) {
        auto kept = std::make_shared<engine::SettingsStore>();
        kept->SetInt("countStart", c.before);
        World w(kept);
        w.AddApplicationManager();
        EXPECT_EQ(kept->GetInt("countStart"), c.after) << c.before;
    }
}

TEST(Startup, ApplicationManagerStartsTheLoadAndSavesOnPause) {
    World w;
    auto* app = w.AddApplicationManager();
    // No time has been advanced yet: both calls happen while the component is added, and Init must
    // come before Load so that the service has its host and timers.
    ASSERT_EQ(w.calls, (std::vector<std::string>{"Init", "Load"}));
    auto saver = std::dynamic_pointer_cast<FakeSaveLoad>(app->SaveLoad);
    ASSERT_TRUE(saver);
    EXPECT_EQ(saver->host, app);
    EXPECT_EQ(saver->timers, app->CooldownManager);
    EXPECT_TRUE(w.app->neverSleep());

    w.engine.SetPaused(true);
    w.engine.SetPaused(false);
    // Pausing adds Save and resuming adds Load. Init isn't repeated, so the service keeps the host
    // and timers of its first start.
    EXPECT_EQ(w.calls, (std::vector<std::string>{"Init", "Load", "Save", "Load"}));
}

TEST(Startup, WithoutAnInjectedSaveServicePauseAndResumeDoNothing) {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::ScopedLogCapture log;  // no injection root: the request is logged
    auto* app =
        engine.scene().CreateGameObject("ApplicationManager")->AddComponent<ApplicationManager>();
    // The member stays null, so pause, resume and the steps below must each cope with that. The
    // test passes by reaching its end without a crash.
    EXPECT_EQ(app->SaveLoad, nullptr);
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.AdvanceVirtual(0.1);
    SUCCEED();
}

TEST(Startup, ServicesAreSharedAndCreatedOnFirstRequest) {
    World w;
    auto* app = w.AddApplicationManager();
    ASSERT_TRUE(app->CooldownManager);
    // These compare pointers, not contents: the component and a later request to the container
    // must get the very same object.
    EXPECT_EQ(app->CooldownManager, w.context->container().Get<ICooldownManager>());
    EXPECT_EQ(app->GuiPoolManager, w.context->container().Get<IGuiPoolManager>());
}

TEST(Startup, EveryFixedStepRestoresThirtyFpsWithoutVsyncAndThenTurnsFogOff) {
    World w;
    w.AddApplicationManager();
    w.engine.AdvanceVirtual(1.0 / 30.0);
    EXPECT_EQ(w.app->targetFrameRate(), 30);
    EXPECT_EQ(w.app->vSyncCount(), 0);
    EXPECT_FALSE(w.app->fog());

    // Settings already right: fog is left as it is.
    w.app->SetFog(true);
    w.engine.AdvanceVirtual(0.5);
    EXPECT_TRUE(w.app->fog());

    struct Case {
        int fps;
        int vsync;
    };
    // The cases break the frame rate alone, the vsync count alone, and then both, so either wrong
    // value is enough to restore the two settings and turn fog off.
    for (Case c : {Case{60, 0}, Case{30, 1}, Case{-1, 2}}) {
        w.app->SetTargetFrameRate(c.fps);
        w.app->SetVSyncCount(c.vsync);
        w.app->SetFog(true);
        w.engine.AdvanceVirtual(1.0 / 30.0);
        EXPECT_EQ(w.app->targetFrameRate(), 30) << c.fps << "/" << c.vsync;
        EXPECT_EQ(w.app->vSyncCount(), 0);
        EXPECT_FALSE(w.app->fog());
    }
}

TEST(Startup, FixedStepsAdvanceTheTimerService) {
    World w;
    auto* app = w.AddApplicationManager();
    int ended = 0;
    app->CooldownManager->AddCooldown(
        10.0f, {}, [&] { ++ended; }, 0.0f, 1.0f);
    // At 9.5 seconds the ten-second timer is still short of its end. Two more seconds bring the
    // total to 11.5, which leaves room for the one-second tick interval, because the end is
    // noticed only on a tick.
    w.engine.AdvanceVirtual(9.5);
    EXPECT_EQ(ended, 0);
    w.engine.AdvanceVirtual(2.0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(app->CooldownManager->GetCount(), 0);
}

TEST(Startup, RootModelCreatesAndInjectsTheFiveViewModelsInOrder) {
    World w;
    auto* model = w.AddRootModel();
    ASSERT_EQ(RootModel::instance, model);
    ASSERT_NE(RootContext::Instance, nullptr);
    // The model owns the root context and the static pointer only refers to it, so the two must
    // name the same object.
    EXPECT_EQ(RootContext::Instance, model->rootContext.get());
    EXPECT_EQ(RootContext::Instance->Container, &w.context->container());
    auto& root = *RootContext::Instance;
    ASSERT_NE(root.Player.Get(), nullptr);
    EXPECT_EQ(root.Player.Get(), PlayerComtext::instance);
    EXPECT_EQ(root.Player.Get()->CoinsCount, 100.0);
    EXPECT_NE(root.ManagerWindow.Get(), nullptr);
    EXPECT_NE(root.CaseWindow.Get(), nullptr);
    EXPECT_NE(root.BuyChip.Get(), nullptr);
    EXPECT_NE(root.PassiveIncomeWindow.Get(), nullptr);
    // Bound by name for the windows.
    EXPECT_NE(root.Find("Player.CoinView"), nullptr);
}

TEST(Startup, ASecondRootModelIsRefusedAndTheFirstStaysInForce) {
    World w;
    engine::ScopedLogCapture log;
    auto* first = w.AddRootModel();
    // Remembered so that the check below can show that the refused model didn't build a second
    // wallet and put it in place of the first.
    auto* wallet = PlayerComtext::instance;
    auto* host = w.engine.scene().CreateGameObject("Second");
    host->AddComponent<RootModel>();
    w.engine.AdvanceVirtual(1.0 / 30.0);  // the refused component goes at the end of the frame
    EXPECT_EQ(log.sink().Count(engine::LogLevel::Error, "лишний RootModel"), 1u);
    EXPECT_EQ(RootModel::instance, first);
    EXPECT_EQ(PlayerComtext::instance, wallet);
    EXPECT_EQ(host->GetComponent<RootModel>(), nullptr);
    EXPECT_FALSE(host->IsDestroying());  // only the component went
}

}  // namespace
