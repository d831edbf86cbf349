// Every window of the game, opened in the real window game in each of the thirteen languages:
// each of its texts is laid out inside its own box and every button is big enough for a
// finger. A new window adds one row to kWindows.
#ifdef BC_HAVE_DESKTOP_SCENE
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../XvfbServer.h"
#include "app/DesktopPlay.h"
#include "app/PlayCommand.h"
#include "app/UiButtons.h"
#include "backend/desktop/DesktopWindow.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRaycaster.h"
#include "game/core/GameContext.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/MenuState.h"
#include "renderer/scene/SceneDrawer.h"
#include "renderer/scene/SceneRenderer.h"

namespace {

namespace fs = std::filesystem;
using game::MainMenuState;

struct WindowCase {
    const char* name;
    MainMenuState state;
    // Brings the window up as the player would (a button, or the game's own call where no
    // button of the city opens it yet).
    std::function<std::string(engine::Engine&)> open;
};

const std::vector<WindowCase> kWindows = {
    {"not enough dollars", MainMenuState::NotEnoughDollars,
     [](engine::Engine&) {
         // Opened by the build-now and chip purchases with too few dollars.
         game::MainMenuController::Instance->ChangeState(MainMenuState::NotEnoughDollars, true,
                                                         false);
         return std::string();
     }},
    // The upgrade window from the open button of each kind of building (its captions, figures
    // and the caption of its upgrade button differ by kind).
    {"upgrade a floor", MainMenuState::UpgradeFloor,
     [](engine::Engine& e) { return app::UiButtons::Press(e, "upgrade:floor:1"); }},
    {"upgrade the warehouse", MainMenuState::UpgradeFloor,
     [](engine::Engine& e) { return app::UiButtons::Press(e, "upgrade:storage"); }},
    {"upgrade the bank", MainMenuState::UpgradeFloor,
     [](engine::Engine& e) { return app::UiButtons::Press(e, "upgrade:bank"); }},
};

engine::GameObject* WindowOf(MainMenuState state) {
    for (const game::MenuState& row : game::MainMenuController::Instance->states)
        if (row.state == state) return row.go;
    return nullptr;
}

void CollectLabels(engine::GameObject& o, std::vector<engine::LabelWidget*>& out) {
    if (!o.activeSelf()) return;
    for (auto* l : o.GetComponents<engine::LabelWidget>())
        if (l->enabled() && !l->text.empty()) out.push_back(l);
    for (engine::Transform* t : o.transform().children()) CollectLabels(t->gameObject(), out);
}

TEST(WindowTextsTest, EveryWindowsTextsStayInsideTheirBoxesInAllLanguages) {
    testsupport::XvfbServer server;
    std::string why;
    if (!server.Start(&why)) GTEST_SKIP() << why;
    const fs::path dir = fs::temp_directory_path() / ("bc-windows-" + server.display().substr(1));
    app::PlayOptions options;
    options.dataDir = dir.string();
    options.frames = 1;  // scripted: a virtual clock
    app::DesktopPlay session(options);
    ASSERT_EQ(session.Start(why), app::DesktopPlay::StartResult::Started) << why;
    session.Frame();
    auto localization = session.engine()
                            .scene()
                            .Find("GameContext")
                            ->GetComponent<game::GameContext>()
                            ->container()
                            .Get<engine::Localization>();
    ASSERT_NE(localization, nullptr);
    ASSERT_EQ(localization->Languages().size(), 13u);
    const engine::ScreenInfo screen = session.window().screen();
    ASSERT_EQ(screen.height, app::kWindowHeight);

    for (const WindowCase& w : kWindows) {
        game::MainMenuController::Instance->BackToRoot();
        ASSERT_EQ(w.open(session.engine()), "") << w.name;
        session.Frame();
        engine::GameObject* root = WindowOf(w.state);
        ASSERT_NE(root, nullptr) << w.name;
        ASSERT_TRUE(root->activeInHierarchy()) << w.name;

        // Buttons: a finger's height at 1280 x 720 (the veil behind the window is no button).
        for (const app::UiButtons::Button& b : app::UiButtons::Reachable(session.engine())) {
            const auto* widget = b.object->GetComponent<engine::Widget>();
            if (!widget) continue;
            const float pixels = engine::WidgetRaycaster::RectOf(*widget, screen).height *
                                 static_cast<float>(screen.height) /
                                 engine::Canvas::kReferenceHeight;
            EXPECT_GE(pixels, game::window::kMinButton) << w.name << ": " << b.path;
        }

        for (const std::string& language : localization->Languages()) {
            ASSERT_TRUE(localization->SetLanguage(language));
            session.Frame();  // the drawer shapes for the language
            std::vector<engine::LabelWidget*> labels;
            CollectLabels(*root, labels);
            ASSERT_FALSE(labels.empty()) << w.name;
            for (engine::LabelWidget* label : labels) {
                const renderer::SceneDrawer::LabelFit fit =
                    session.renderer().drawer().FitOf(*label, screen);
                EXPECT_TRUE(fit.Fits()) << w.name << " in " << language << ": '" << label->text
                                        << "' takes " << fit.width << " x " << fit.height << " of "
                                        << fit.boxWidth << " x " << fit.boxHeight;
                // Never shrunk to a size nobody reads.
                EXPECT_GE(fit.pixelSize, 12) << w.name << " in " << language << ": " << label->text;
            }
        }
        localization->SetLanguage("English");
    }
    session.End();
    fs::remove_all(dir);
}

}  // namespace
#endif
