// Every window and every world button with a text, opened in the real window game in each of
// the thirteen languages, in 2D and 3D, on a landscape, a portrait and a small screen and on a
// phone held upright: each text lies inside its box and on the screen, no two texts of a window
// overlap (the message line included), a line begins only where the line-breaking rules allow,
// the labels of a column share one size, the Arabic windows are mirrored and every button is
// big enough for a finger. A new window adds one row to kWindows.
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
#include "app/DesktopPlay.h"
#include "app/PlayCommand.h"
#include "app/SimGame.h"
#include "app/UiButtons.h"
#include "backend/desktop/DesktopWindow.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasFit.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TapDispatcher.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRaycaster.h"
#include "game/city/TimerBuilding.h"
#include "game/city/UnlockFloorBtn.h"
#include "game/config/Configs.h"
#include "game/core/GameContext.h"
#include "game/core/RootContext.h"
#include "game/data/Languages.h"
#include "game/economy/PlayerComtext.h"
#include "game/managers/CaseWindowContext.h"
#include "game/managers/Manager.h"
#include "game/managers/ManagerControl.h"
#include "game/managers/ManagerWindowContext.h"
#include "game/scenes/CityScene.h"
#include "game/scenes/HudTemplate.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/MenuState.h"
#include "game/ui/Tutorial.h"
#include "renderer/scene/SceneDrawer.h"
#include "renderer/scene/SceneRenderer.h"
#include "renderer/text/TextLayout.h"
#include "renderer/text/Utf8.h"

namespace {

namespace fs = std::filesystem;
using game::MainMenuState;

std::string PressAll(engine::Engine& e, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (std::string why = app::UiButtons::Press(e, name); !why.empty()) return why;
    return {};
}

// Hires onto the bank and a roster of waiting managers: the bank's manager plays, is swapped
// for a waiting one (so he rests on his page), who plays and is swapped back in turn (so the
// building's manager rests too); the page shown is the one with a resting card.
std::string OpenFullRoster(engine::Engine& e) {
    game::PlayerComtext::instance->SetCoins(1e12);
    if (auto why = PressAll(e, {"manager:bank", "hire", "play"}); !why.empty()) return why;
    for (int i = 0; i < 8; ++i)
        if (auto why = PressAll(e, {"hire"}); !why.empty()) return why;
    auto& roster = *game::ManagerControl::Instance()->windowContext;
    const game::ConfigBuff first = roster.CurrentItem.Get()->config;
    const std::string page =
        "page:" + std::to_string(static_cast<int>(roster.ItemsAll[0]->config.type));
    if (auto why = PressAll(e, {page.c_str(), "assign:0", "play"}); !why.empty()) return why;
    // The first manager, resting now, back onto the bank.
    const std::string back = "page:" + std::to_string(static_cast<int>(first.type));
    if (auto why = PressAll(e, {back.c_str()}); !why.empty()) return why;
    const auto& cards = *roster.CollectionOf(first.type);
    for (std::size_t i = 0; i < cards.Count(); ++i)
        if (cards[i]->config.unlockTime > roster.Now())
            return app::UiButtons::Press(e, "assign:" + std::to_string(i));
    return "no resting card";
}

struct WindowCase {
    const char* name;
    MainMenuState state;
    // Brings the window up as the player would (a button, or the game's own call where no
    // button of the city opens it).
    std::function<std::string(engine::Engine&)> open;
};

std::string OpenOffer(game::PlayerComtext::ChainLink link) {
    game::PassiveIncomeContext* offer = game::RootContext::Instance->PassiveIncomeWindow.Get();
    offer->Init(604800.0);
    offer->LimitLink = link;
    game::MainMenuController::Instance->ChangeState(MainMenuState::PassiveIncome, true, false);
    return std::string();
}

// Frames of 1/30 s that see every window's opening to its end.
constexpr int kOpeningFrames = 10;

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
    // The roster of a building without a manager: the hint to hire one.
    {"the roster of an empty building", MainMenuState::ManagerInfo,
     [](engine::Engine& e) { return app::UiButtons::Press(e, "manager:floor:1"); }},
    // The roster with a resting manager on the building and a page of cards, one resting.
    {"the roster with managers", MainMenuState::ManagerInfo, OpenFullRoster},
    // The offline income of a week away, naming each link (their texts differ in length).
    {"offline income, the truck", MainMenuState::PassiveIncome,
     [](engine::Engine&) { return OpenOffer(game::PlayerComtext::ChainLink::Storage); }},
    {"offline income, the cars", MainMenuState::PassiveIncome,
     [](engine::Engine&) { return OpenOffer(game::PlayerComtext::ChainLink::Bank); }},
    // The chip windows from the head-up display's buttons: the case empty and with tiles (its
    // shop tile, a chip of each duration text), the shop, the purchase window's two offers.
    {"the empty chip case", MainMenuState::Case,
     [](engine::Engine& e) { return app::UiButtons::Press(e, "case"); }},
    {"the chip case", MainMenuState::Case,
     [](engine::Engine& e) {
         game::CaseWindowContext& box = *game::RootContext::Instance->CaseWindow.Get();
         if (box.Count.Get() == 0)
             for (int id : {1, 2, 3, 6, 7}) box.AddChips(*game::Configs::FindChip(id));
         return app::UiButtons::Press(e, "case");
     }},
    {"the shop", MainMenuState::Shop,
     [](engine::Engine& e) { return app::UiButtons::Press(e, "shop"); }},
    {"buying a chip", MainMenuState::BuyChip,
     [](engine::Engine& e) {
         std::string why = app::UiButtons::Press(e, "shop");
         return why.empty() ? app::UiButtons::Press(e, "buyChip:3") : why;
     }},
    {"a chip bought", MainMenuState::BuyChip,
     [](engine::Engine& e) {
         game::PlayerComtext::instance->SetDollar(5000);
         for (const char* b : {"shop", "buyChip:5", "buy"})
             if (std::string why = app::UiButtons::Press(e, b); !why.empty()) return why;
         return std::string();
     }},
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
    // Only the windows narrow enough to be drawn at about a point a unit there (the upgrade
    // windows); the wide ones get the scale of 720 x 1280's canvas, checked above.
    bool narrowWindowsOnly = false;
};
// A phone held upright last: 390 x 844 points.
const Screen kScreens[] = {{1280, 720}, {720, 1280}, {800, 600}, {390, 844, true}};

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
        session_ = std::make_unique<app::DesktopPlay>(options_);
    }
    app::DesktopPlay& session() { return *session_; }
    std::string Start() {
        std::string why;
        if (session_->Start(why) != app::DesktopPlay::StartResult::Started) return why;
        // A player past the guide: once the start's load has run (two frames, then a second;
        // it ends with the guide), the guide is skipped, so the manager figures show; in 3D the
        // camera, which a new city's guide glides to the floor, goes back to the start of the
        // city, where the three buildings stand.
        for (int i = 0; i < 40; ++i) session_->Frame();
        game::Tutorial::Instance->Skip();
        if (options_.is3d) app::SimGame::MoveCamera(-1e30);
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
    std::unique_ptr<app::DesktopPlay> session_;
    std::shared_ptr<engine::Localization> localization_;
};

struct Drawn {
    engine::LabelWidget* label;
    renderer::SceneDrawer::LabelFit fit;
};

// The texts under root: each inside its box and on the screen, readable, broken only where the
// language allows, one size per column, no two overlapping.
std::vector<Drawn> CheckTexts(app::DesktopPlay& session, engine::GameObject& root,
                              const std::string& language, const std::string& where) {
    const engine::ScreenInfo screen = session.window().screen();
    renderer::SceneDrawer& drawer = session.renderer().drawer();
    const std::string tag(game::LanguageTag(language));
    const engine::Canvas* canvas = engine::WidgetRaycaster::CanvasOf(root);
    const engine::CanvasRect area = engine::WidgetRaycaster::CanvasArea(screen, canvas);
    std::vector<engine::LabelWidget*> all, labels;
    CollectLabels(root, all);
    // A list's labels are checked where the list shows them whole; the rest it cuts away.
    for (engine::LabelWidget* label : all) {
        const engine::ScrollView* view = nullptr;
        for (const engine::GameObject* o = label->gameObject().parent(); o && !view;
             o = o->parent())
            view = o->GetComponent<engine::ScrollView>();
        if (!view || Inside(engine::WidgetRaycaster::RectOf(*label, screen),
                            engine::WidgetRaycaster::RectOf(*view, screen), 0.5f))
            labels.push_back(label);
    }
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
void CheckWindow(app::DesktopPlay& session, const WindowCase& w, const std::string& language,
                 const std::string& where) {
    const engine::ScreenInfo screen = session.window().screen();
    renderer::SceneDrawer& drawer = session.renderer().drawer();
    engine::GameObject* root = WindowOf(w.state);
    ASSERT_NE(root, nullptr) << where;
    ASSERT_TRUE(root->activeInHierarchy()) << where;
    const engine::Canvas* canvas = engine::WidgetRaycaster::CanvasOf(*root);
    const engine::CanvasRect area = engine::WidgetRaycaster::CanvasArea(screen, canvas);
    // Boxes of different canvases meet on the screen, in its pixels.
    auto pixels = [&screen](const engine::CanvasRect& r, const engine::Canvas* on) {
        const float k = engine::WidgetRaycaster::PixelsPerUnit(screen, on);
        return engine::CanvasRect{r.x * k, r.y * k, r.width * k, r.height * k};
    };
    const std::vector<Drawn> drawn = CheckTexts(session, *root, language, where);

    // The message line keeps to its band, clear of every text of the window.
    game::MainMenuController* menu = game::MainMenuController::Instance;
    menu->ShowMessage();
    session.Frame();
    const auto* message = menu->Message->gameObject().GetComponent<engine::LabelWidget>();
    const renderer::SceneDrawer::LabelFit m = drawer.FitOf(*message, screen);
    const engine::Canvas* overlay = engine::WidgetRaycaster::CanvasOf(message->gameObject());
    EXPECT_TRUE(m.Fits() &&
                Inside(m.box, engine::WidgetRaycaster::CanvasArea(screen, overlay), 0.5f))
        << where << ": the message";
    for (const Drawn& d : drawn)
        EXPECT_FALSE(Overlap(pixels(m.text, overlay), pixels(d.fit.text, canvas)))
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
void CheckWorldButton(app::DesktopPlay& session, const std::vector<const engine::Label*>& texts,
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
        EXPECT_TRUE(Inside(text, box, 1.0f))
            << where << ": '" << label->text << "' leaves its box: text " << text.x << "," << text.y
            << " " << text.width << "x" << text.height << " box " << box.x << "," << box.y << " "
            << box.width << "x" << box.height;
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
    for (const Screen& size : kScreens) {
        const fs::path dir =
            fs::temp_directory_path() / ("bc-windows-" + server.display().substr(1) + "-" +
                                         std::to_string(size.width) + (is3d ? "-3d" : "-2d"));
        const std::string at =
            std::to_string(size.width) + "x" + std::to_string(size.height) + (is3d ? " 3D" : " 2D");
        {
            WindowTexts game(size, is3d, dir);
            ASSERT_EQ(game.Start(), "") << at;
            app::DesktopPlay& session = game.session();
            const engine::ScreenInfo screen = session.window().screen();
            ASSERT_EQ(screen.width, size.width);
            ASSERT_EQ(screen.height, size.height);
            ASSERT_EQ(game.localization().Languages().size(), 13u);

            for (const WindowCase& w : kWindows) {
                game::MainMenuController::Instance->BackToRoot();
                ASSERT_EQ(w.open(session.engine()), "") << w.name << " at " << at;
                // The window's opening (it grows into place) played out.
                for (int frame = 0; frame < kOpeningFrames; ++frame) session.Frame();
                if (const auto* fit = WindowOf(w.state)->GetComponent<engine::CanvasFit>();
                    size.narrowWindowsOnly && fit->width > game::hud::kWidth)
                    continue;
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

            // The head-up display's video button, as the guide's end shows it.
            engine::GameObject* video = game::MainMenuController::Instance->PlayAdsBtn;
            ASSERT_NE(video, nullptr) << at;
            video->SetActive(true);
            const auto* caption = video->FindChild("Caption")->GetComponent<engine::LabelWidget>();
            for (const std::string& language : game.localization().Languages()) {
                ASSERT_TRUE(game.localization().SetLanguage(language));
                session.Frame();
                const auto fit = session.renderer().drawer().FitOf(*caption, screen);
                const std::string what = "the video button in " + language + " at " + at;
                EXPECT_TRUE(fit.Fits() && Inside(fit.text, fit.box, 0.5f)) << what;
                EXPECT_TRUE(Inside(fit.box,
                                   engine::WidgetRaycaster::CanvasArea(
                                       screen, engine::WidgetRaycaster::CanvasOf(*video)),
                                   0.5f))
                    << what;
                EXPECT_GE(fit.pixelSize, 12) << what;
            }
            game.localization().SetLanguage("English");

            // The services' screens, once the video has loaded and the banner has come (the
            // video button shown as above).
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
            video->SetActive(false);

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

// The roster's list in the real window: a page longer than the list scrolls by the wheel and
// by a drag, and nothing of a card is drawn beyond the list's edges.
TEST(RosterWindow, ItsListScrollsByWheelAndDragAndCutsTheCardsAtItsEdges) {
    testsupport::XvfbServer server;
    std::string why;
    if (!server.Start(&why)) GTEST_SKIP() << why;
    const fs::path dir = fs::temp_directory_path() / ("bc-roster-" + server.display().substr(1));
    {
        WindowTexts game({1280, 720}, false, dir);
        ASSERT_EQ(game.Start(), "");
        app::DesktopPlay& session = game.session();
        engine::Engine& e = session.engine();
        game::PlayerComtext::instance->SetCoins(1e12);
        ASSERT_EQ(PressAll(e, {"manager:bank", "hire"}), "");
        auto& roster = *game::ManagerControl::Instance()->windowContext;
        // Twelve more on one page: three of each grade of price managers, in rows of 118 units.
        for (int i = 0; i < 12; ++i) {
            auto card = std::make_shared<game::ManagerItemContext>();
            card->Init(game::Manager::GetConfigById(8 + i % 6));
            roster.ItemsPrice.Add(card);
        }
        ASSERT_EQ(PressAll(e, {"page:2"}), "");
        for (int i = 0; i < 10; ++i) session.Frame();  // the window has opened
        engine::ScrollView& list = *game::ManagerControl::Instance()->scrollView;
        const float wheelStep =
            e.scene().Find("TapDispatcher")->GetComponent<engine::TapDispatcher>()->wheelStep;
        const engine::ScreenInfo screen = session.window().screen();
        const engine::CanvasRect view = engine::WidgetRaycaster::RectOf(list, screen);
        ASSERT_GT(list.MaxScroll().y, 0.0f);

        // The panel's pixels just above and just below the list, first with the list at rest.
        const float k = engine::WidgetRaycaster::PixelsPerUnitOf(list, screen);
        auto strips = [&] {
            const renderer::Image shot = session.Capture();
            std::vector<renderer::Rgba8> out;
            for (float y : {view.y - 3.0f, view.y + view.height + 3.0f})
                for (float x = view.x + 10; x < view.x + view.width - 10; x += 7)
                    out.push_back(
                        shot.AtFromBottom(static_cast<int>(x * k), static_cast<int>(y * k)));
            return out;
        };
        const auto atRest = strips();

        // The wheel over the list: two notches down.
        e.input().SetMousePosition(
            {(view.x + view.width * 0.5f) * k, (view.y + view.height * 0.5f) * k, 0});
        e.input().AddScroll(0, -2);
        session.Frame();
        EXPECT_FLOAT_EQ(list.scroll().y, 2 * wheelStep);
        // Cards now stand across both edges; what sticks out is not drawn.
        EXPECT_EQ(strips(), atRest);

        // A finger dragged down by 50 units brings the list back as far (then it glides on).
        const engine::Vec3 centre{(view.x + view.width * 0.5f) * k,
                                  (view.y + view.height * 0.5f) * k, 0};
        list.inertia = false;
        e.input().TouchDown(1, centre);
        session.Frame();
        e.input().TouchMove(1, {centre.x, centre.y - 50 * k, 0});
        session.Frame();
        e.input().TouchUp(1, {centre.x, centre.y - 50 * k, 0});
        session.Frame();
        session.Frame();
        EXPECT_NEAR(list.scroll().y, 2 * wheelStep - 50.0f, 0.5f);
        // A drag is no tap: no card was assigned.
        EXPECT_EQ(roster.ItemsPrice.Count(), 12u);
        EXPECT_EQ(strips(), atRest);
        session.End();
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Presentations, WindowTextsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? std::string("In3d") : std::string("In2d");
                         });

}  // namespace
#endif
