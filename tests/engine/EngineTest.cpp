/*
 * Drives an engine by hand, mostly on a virtual clock, so that frame counts and key states do not
 * depend on how fast the machine is. The first test takes services out of a container, pauses, and
 * looks for the saved setting through a second store. The other sends key events between frames
 * and records what a component sees from inside its update.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"

namespace {

// Counts the renders and what the frame had done by then.
class CountingRenderer : public engine::Renderer {
  public:
    int renders = 0;
    void Render(const engine::Scene& /*scene*/) override { ++renders; }
};

TEST(Engine, ServicesAreBoundAndPauseSavesSettings) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "bc-engine-pause";
    fs::remove_all(dir);
    engine::VirtualClock clock;
    {
        engine::Engine eng(clock);
        eng.SetSettingsStore(
            std::make_shared<engine::SettingsStore>(engine::DataDirectory(dir), "demo"));
        auto renderer = std::make_shared<CountingRenderer>();
        eng.SetRenderer(renderer);
        engine::Container c;
        eng.BindServices(c);
        EXPECT_EQ(c.Get<engine::Time>().get(), &eng.time());
        EXPECT_EQ(c.Get<engine::Clock>().get(), &clock);
        EXPECT_EQ(c.Get<engine::Random>().get(), &eng.random());
        auto settings = c.Get<engine::SettingsStore>();
        ASSERT_NE(settings, nullptr);
        settings->SetInt("countStart", 1);
        eng.SetPaused(true);  // going to the background writes the settings
        EXPECT_TRUE(eng.paused());
        // Half a virtual second makes 15 frames, 1/30 s each on average, and all of them are
        // rendered although the engine is paused.
        EXPECT_EQ(eng.AdvanceVirtual(0.5), 15);
        EXPECT_EQ(renderer->renders, 15);
        EXPECT_NEAR(clock.MonotonicSeconds(), 0.5, 1e-9);
    }
    // This store shares only the directory and the name with the first one, so the 1 has to have
    // been written out.
    EXPECT_EQ(engine::SettingsStore(engine::DataDirectory(dir), "demo").GetInt("countStart"), 1);
    fs::remove_all(dir);

    engine::RealClock real;
    engine::Engine live(real);
    engine::ScopedLogCapture log;
    // Real time cannot be pushed forward: no frame runs, and the error names the kind of clock
    // that is needed.
    EXPECT_EQ(live.AdvanceVirtual(1.0), 0);
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error, "VirtualClock"));
}

class BackKeyWatcher : public engine::Component {
  public:
    engine::Input* input = nullptr;
    std::vector<bool> downSeen, heldSeen;

  protected:
    void Update() override {
        downSeen.push_back(input->GetKeyDown(engine::KeyCode::Back));
        heldSeen.push_back(input->GetKey(engine::KeyCode::Back));
    }
};

TEST(Engine, InputPressedBetweenFramesIsDownForExactlyTheNextFrame) {
    engine::VirtualClock clock;
    engine::Engine eng(clock);
    auto* w = eng.scene().CreateGameObject("menu")->AddComponent<BackKeyWatcher>();
    // Update uses this pointer unchecked, so it has to be set before the first frame.
    w->input = &eng.input();
    // Pressed as Escape but watched as Back, so both codes have to answer for the same key.
    eng.input().PressKey(engine::KeyCode::Escape);
    eng.RunFrame(0.0);
    eng.RunFrame(0.0);
    eng.input().ReleaseKey(engine::KeyCode::Escape);
    eng.RunFrame(0.0);
    EXPECT_EQ(w->downSeen, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(w->heldSeen, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(eng.input().GetKeyUp(engine::KeyCode::Escape));
}

}  // namespace
