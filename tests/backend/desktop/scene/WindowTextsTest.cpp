// Every window and every world button with a text, opened in the real window game in each of
// the thirteen languages, in 2D and 3D, on a landscape, a portrait and a small screen: each text
// lies inside its box and on the screen, no two texts of a window overlap (the message line
// included), a line begins only where the line-breaking rules allow, the labels of a column
// share one size, the Arabic windows are mirrored and every button is big enough for a finger.
// A new window adds one row to kWindows.
#ifdef BC_HAVE_DESKTOP_SCENE
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../XvfbServer.h"
#include "app/PlayCommand.h"
#include "app/PlaySession.h"
#include "app/SimGame.h"
#include "app/UiButtons.h"
#include "backend/desktop/DesktopWindow.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRaycaster.h"
#include "game/city/TimerBuilding.h"
#include "game/city/UnlockFloorBtn.h"
#include "game/core/GameContext.h"
#include "game/data/Languages.h"
#include "game/economy/PlayerComtext.h"
#include "game/scenes/CityScene.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/MenuState.h"
#include "renderer/scene/SceneDrawer.h"
#include "renderer/scene/SceneRenderer.h"
#include "renderer/text/TextLayout.h"
#include "renderer/text/Utf8.h"

namespace {

namespace fs = std::filesystem;
using game::MainMenuState;

struct WindowCase {
    const char* name;
    MainMenuState state;
    // Brings the window up as the player would (a button, or the game's own call where no
    // button of the city opens it).
    std::function<std::string(engine::Engine&)> open;
};

// Presses the buttons in turn; the first that cannot be pressed says why.
std::string PressAll(engine::Engine& e, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (std::string why = app::UiButtons::Press(e, name); !why.empty()) return why;
    return {};
}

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
    // The settings from the display's button, and each window the settings open.
    {"settings", MainMenuState::Settings,
     [](engine::Engine& e) { return app::UiButtons::Press(e, "settings"); }},
    {"language choice", MainMenuState::SelectLanguage,
     [](engine::Engine& e) {
         return PressAll(e, {"settings", "language"});
     }},
    {"rating prompt", MainMenuState::SetRating,
     [](engine::Engine& e) {
         return PressAll(e, {"settings", "rating"});
     }},
    {"ad question", MainMenuState::AdExperience,
     [](engine::Engine& e) {
         return PressAll(e, {"settings", "adExperience"});
     }},
    {"save export", MainMenuState::SaveTransfer,
     [](engine::Engine& e) {
         return PressAll(e, {"settings", "export"});
     }},
    {"save import", MainMenuState::SaveTransfer,
     [](engine::Engine& e) {
         return PressAll(e, {"settings", "import"});
     }},
};

// What the offline services show over the game: the banner at the root, the video and the
// sign-in sheet, each brought up by the game's buttons and taken away by its own.
struct ScreenCase {
    const char* name;
    std::vector<const char*> open;
    const char* close;  // none: it stays
    const char* root;   // the screen's canvas object
};
const std::vector<ScreenCase> kServiceScreens = {
    {"banner", {}, nullptr, "HouseBanner"},
    {"rewarded video", {"video"}, "videoClose", "HouseVideo"},
    {"sign-in sheet", {"settings", "login"}, "loginCancel", "HouseLogin"},
};

struct Screen {
    int width, height;
};
const Screen kSizes[] = {{1280, 720}, {720, 1280}, {800, 600}};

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

bool Inside(const engine::CanvasRect& in, const engine::CanvasRect& box, float slack) {
    return in.x >= box.x - slack && in.y >= box.y - slack &&
           in.x + in.width <= box.x + box.width + slack &&
           in.y + in.height <= box.y + box.height + slack;
}

// More than a sliver in common.
bool Overlap(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 1.0f && h > 1.0f;
}

// The lines of a text begin only where a line may begin in that language.
std::string BadBreak(const std::string& text, const std::vector<std::uint32_t>& starts,
                     const std::string& language) {
    const std::u32string u = renderer::DecodeUtf8(text);
    std::vector<bool> may;
    renderer::TextLayout::BreakOpportunities(u, language, may);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const std::uint32_t s = starts[i];
        if (s < u.size() && !may[s] && !(s > 0 && u[s - 1] == U'\n'))
            return "a line begins inside '" + text + "' at " + std::to_string(s);
    }
    return {};
}

class WindowTexts {
  public:
    WindowTexts(const Screen& size, bool is3d, const fs::path& dir) {
        options_.dataDir = dir.string();
        options_.frames = 1;  // scripted: a virtual clock
        options_.width = size.width;
        options_.height = size.height;
        options_.is3d = is3d;
        session_ = std::make_unique<app::PlaySession>(options_);
    }
    app::PlaySession& session() { return *session_; }
    std::string Start() {
        std::string why;
        if (session_->Start(why) != app::PlaySession::StartResult::Started) return why;
        session_->Frame();
        localization_ = session_->engine()
                            .scene()
                            .Find("GameContext")
                            ->GetComponent<game::GameContext>()
                            ->container()
                            .Get<engine::Localization>();
        return localization_ ? std::string() : "no localisation";
    }
    engine::Localization& localization() { return *localization_; }

  private:
    app::PlayOptions options_;
    std::unique_ptr<app::PlaySession> session_;
    std::shared_ptr<engine::Localization> localization_;
};

struct Drawn {
    engine::LabelWidget* label;
    renderer::SceneDrawer::LabelFit fit;
};

// The texts under root: each inside its box and on the screen, readable, broken only where the
// language allows, one size per column, no two overlapping.
std::vector<Drawn> CheckTexts(app::PlaySession& session, engine::GameObject& root,
                              const std::string& language, const std::string& where) {
    const engine::ScreenInfo screen = session.window().screen();
    renderer::SceneDrawer& drawer = session.renderer().drawer();
    const engine::CanvasRect area = engine::WidgetRaycaster::CanvasArea(screen);
    const std::string tag(game::LanguageTag(language));
    std::vector<engine::LabelWidget*> labels;
    CollectLabels(root, labels);
    EXPECT_FALSE(labels.empty()) << where;
    std::vector<Drawn> drawn;
    std::map<int, int> columnSize;
    for (engine::LabelWidget* label : labels) {
        const renderer::SceneDrawer::LabelFit fit = drawer.FitOf(*label, screen);
        const std::string what = where + ": '" + label->text + "'";
        EXPECT_TRUE(fit.Fits() && Inside(fit.text, fit.box, 0.5f))
            << what << " takes " << fit.width << " x " << fit.height << " of " << fit.boxWidth
            << " x " << fit.boxHeight;
        EXPECT_TRUE(Inside(fit.box, area, 0.5f)) << what << " has its box off the screen";
        EXPECT_GE(fit.pixelSize, 12) << what << " is shrunk to a size nobody reads";
        EXPECT_EQ(BadBreak(label->text, fit.lineStarts, tag), "") << where;
        if (label->sizeGroup != 0) {
            auto [it, first] = columnSize.emplace(label->sizeGroup, fit.pixelSize);
            EXPECT_EQ(it->second, fit.pixelSize)
                << what << ": column " << label->sizeGroup << " mixes sizes";
        }
        drawn.push_back({label, fit});
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(Overlap(drawn[i].fit.text, drawn[j].fit.text))
                << where << ": '" << drawn[i].label->text << "' and '" << drawn[j].label->text
                << "' overlap";
    return drawn;
}

// The window's texts, with the message line shown over it.
void CheckWindow(app::PlaySession& session, const WindowCase& w, const std::string& language,
                 const std::string& where) {
    const engine::ScreenInfo screen = session.window().screen();
    renderer::SceneDrawer& drawer = session.renderer().drawer();
    const engine::CanvasRect area = engine::WidgetRaycaster::CanvasArea(screen);
    engine::GameObject* root = WindowOf(w.state);
    ASSERT_NE(root, nullptr) << where;
    ASSERT_TRUE(root->activeInHierarchy()) << where;
    const std::vector<Drawn> drawn = CheckTexts(session, *root, language, where);

    // The message line keeps to its band, clear of every text of the window.
    game::MainMenuController* menu = game::MainMenuController::Instance;
    menu->ShowMessage();
    session.Frame();
    const auto* message = menu->Message->gameObject().GetComponent<engine::LabelWidget>();
    const renderer::SceneDrawer::LabelFit m = drawer.FitOf(*message, screen);
    EXPECT_TRUE(m.Fits() && Inside(m.box, area, 0.5f)) << where << ": the message";
    for (const Drawn& d : drawn)
        EXPECT_FALSE(Overlap(m.text, d.fit.text))
            << where << ": the message covers '" << d.label->text << "'";

    // Right to left: the close button sits in the panel's top left corner.
    const auto* panel = root->FindChild(game::window::kPanel)->GetComponent<engine::Widget>();
    const auto* close = root->FindChild(game::window::kPanel)
                            ->FindChild(game::window::kClose)
                            ->GetComponent<engine::Widget>();
    const engine::CanvasRect p = engine::WidgetRaycaster::RectOf(*panel, screen);
    const engine::CanvasRect c = engine::WidgetRaycaster::RectOf(*close, screen);
    const bool leftHalf = c.x + c.width * 0.5f < p.x + p.width * 0.5f;
    EXPECT_EQ(leftHalf, game::IsRightToLeftLanguage(language)) << where << ": mirrored";
    EXPECT_TRUE(Inside(c, area, 0.5f)) << where << ": the close button is off the screen";
}

// The texts of a button standing in the world, as the main camera draws them.
void CheckWorldButton(app::PlaySession& session, const std::vector<const engine::Label*>& texts,
                      const std::string& where) {
    const engine::ScreenInfo screen = session.window().screen();
    const engine::Camera* camera = engine::Camera::FindMain(session.engine().scene());
    ASSERT_NE(camera, nullptr);
    std::vector<std::pair<const engine::Label*, renderer::WorldDrawer::ScreenText>> drawn;
    for (const engine::Label* label : texts) {
        renderer::WorldDrawer::ScreenText t;
        ASSERT_TRUE(session.renderer().drawer().world().Measure(*label, *camera, t))
            << where << ": '" << label->text << "' is not drawn";
        const engine::CanvasRect text{t.text[0], t.text[1], t.text[2], t.text[3]};
        const engine::CanvasRect box{t.box[0], t.box[1], t.box[2], t.box[3]};
        const engine::CanvasRect all{0, 0, static_cast<float>(screen.width),
                                     static_cast<float>(screen.height)};
        EXPECT_TRUE(Inside(text, box, 1.0f)) << where << ": '" << label->text << "' leaves its box";
        EXPECT_TRUE(Inside(text, all, 0.5f)) << where << ": '" << label->text << "' is cut";
        drawn.emplace_back(label, t);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const auto& a = drawn[i].second.text;
            const auto& b = drawn[j].second.text;
            EXPECT_FALSE(Overlap({a[0], a[1], a[2], a[3]}, {b[0], b[1], b[2], b[3]}))
                << where << ": '" << drawn[i].first->text << "' and '" << drawn[j].first->text
                << "' overlap";
        }
}

class WindowTextsTest : public ::testing::TestWithParam<bool> {};

TEST_P(WindowTextsTest, EveryTextStaysInsideItsBoxOnEveryScreenInAllLanguages) {
    testsupport::XvfbServer server;
    std::string why;
    if (!server.Start(&why)) GTEST_SKIP() << why;
    const bool is3d = GetParam();
    for (const Screen& size : kSizes) {
        const fs::path dir =
            fs::temp_directory_path() / ("bc-windows-" + server.display().substr(1) + "-" +
                                         std::to_string(size.width) + (is3d ? "-3d" : "-2d"));
        const std::string at =
            std::to_string(size.width) + "x" + std::to_string(size.height) + (is3d ? " 3D" : " 2D");
        {
            WindowTexts game(size, is3d, dir);
            ASSERT_EQ(game.Start(), "") << at;
            app::PlaySession& session = game.session();
            const engine::ScreenInfo screen = session.window().screen();
            ASSERT_EQ(screen.width, size.width);
            ASSERT_EQ(screen.height, size.height);
            ASSERT_EQ(game.localization().Languages().size(), 13u);

            for (const WindowCase& w : kWindows) {
                game::MainMenuController::Instance->BackToRoot();
                ASSERT_EQ(w.open(session.engine()), "") << w.name << " at " << at;
                session.Frame();
                // Buttons: a finger's height (the veil behind the window is no button).
                for (const app::UiButtons::Button& b :
                     app::UiButtons::Reachable(session.engine())) {
                    const auto* widget = b.object->GetComponent<engine::Widget>();
                    if (!widget) continue;
                    EXPECT_GE(engine::WidgetRaycaster::RectOf(*widget, screen).height,
                              game::window::kMinButton)
                        << w.name << " at " << at << ": " << b.path;
                }
                for (const std::string& language : game.localization().Languages()) {
                    ASSERT_TRUE(game.localization().SetLanguage(language));
                    session.Frame();  // the drawer shapes for the language
                    CheckWindow(session, w, language, w.name + (" in " + language) + " at " + at);
                }
                game.localization().SetLanguage("English");
            }
            game::MainMenuController::Instance->BackToRoot();

            // The services' screens, once the video has loaded and the banner has come.
            for (int i = 0; i < 45; ++i) session.Frame();
            for (const ScreenCase& c : kServiceScreens) {
                for (const char* name : c.open) {
                    ASSERT_EQ(app::UiButtons::Press(session.engine(), name), "")
                        << c.name << " at " << at;
                }
                session.Frame();
                engine::GameObject* root = session.engine().scene().Find(c.root);
                ASSERT_TRUE(root && root->activeInHierarchy()) << c.name << " at " << at;
                for (const std::string& language : game.localization().Languages()) {
                    ASSERT_TRUE(game.localization().SetLanguage(language));
                    session.Frame();
                    CheckTexts(session, *root, language,
                               c.name + (" in " + language) + " at " + at);
                }
                game.localization().SetLanguage("English");
                if (c.close) {
                    ASSERT_EQ(app::UiButtons::Press(session.engine(), c.close), "") << c.name;
                }
                session.Frame();
                game::MainMenuController::Instance->BackToRoot();
            }

            // The lot of the next restaurant, then its construction site with its video button.
            game::PlayerComtext::instance->SetCoins(1000);
            app::SimGame::MoveCamera(1600);
            session.Frame();
            for (const char* button : {"lot", "site"}) {
                if (std::string(button) == "site") {
                    ASSERT_EQ(app::UiButtons::Press(session.engine(), "unlock"), "") << at;
                    session.Frame();
                }
                for (const std::string& language : game.localization().Languages()) {
                    ASSERT_TRUE(game.localization().SetLanguage(language));
                    session.Frame();
                    std::vector<const engine::Label*> texts;
                    for (const auto& obj : session.engine().scene().objects()) {
                        if (!obj->activeInHierarchy()) continue;
                        if (auto* lot = obj->GetComponent<game::UnlockFloorBtn>();
                            lot && std::string(button) == "lot")
                            texts = {lot->txt, lot->unlockPriceLbl};
                        if (auto* site = obj->GetComponent<game::TimerBuilding>();
                            site && std::string(button) == "site") {
                            const engine::GameObject* video =
                                site->gameObject().FindChild(game::CityScene::kPlayAdsTimeBtn);
                            texts = {site->txt, site->price,
                                     video->FindChild("txt")->GetComponent<engine::Label>()};
                        }
                    }
                    ASSERT_EQ(texts.size(), std::string(button) == "site" ? 3u : 2u)
                        << button << " at " << at;
                    CheckWorldButton(session, texts,
                                     std::string(button) + " in " + language + " at " + at);
                }
            }
            session.End();
        }
        fs::remove_all(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(Presentations, WindowTextsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? std::string("In3d") : std::string("In2d");
                         });

}  // namespace
#endif
