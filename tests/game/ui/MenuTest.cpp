/*
 * Drives the menu's window stack, its buttons, its message, its sprite bursts and the looks of a
 * button in a game scene built without the city. Each test makes its own MenuWorld, which builds
 * the scene, swaps the menu's window rows for counting ones and runs one frame so that the root
 * state is on the stack. The tests then call the menu directly or feed input, step a virtual
 * clock, and read back the stack, the windows' active flags, the Show and Hide counts and the
 * sounds noted by a silent device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/Widget.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MenuTemplate.h"
#include "game/ui/BaseControlInformer.h"
#include "game/ui/DragableCamera.h"
#include "game/ui/DragableCamera3d.h"
#include "game/ui/MainMenuBtnInformer.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/UiButton.h"

namespace {

using game::MainMenuController;
using S = game::MainMenuState;

// Counts what the menu asked of it.
class RecordingControl : public game::BaseControlInformer {
  public:
    // Neither override touches the object, so the active flags the tests read are not set by this
    // control.
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    int shows = 0, hides = 0;
};

// A game without the city on a silent device; the menu gets windows of its own for the
// states under test.
struct MenuWorld {
    // The device and the options go in before BuildGameScene, so the scene starts with both; the
    // menu's Instance is read only after the build.
    explicit MenuWorld(bool is3d = false) {
        engine.SetAudioDevice(device);
        game::GameSceneOptions options;
        options.is3d = is3d;
        options.withCity = false;
        options.appSettings = appSettings;
        game::BuildGameScene(engine, options);
        menu = MainMenuController::Instance;
        // Drops the rows the scene came with. A state not listed below then has no control, which
        // is why GetInformer gives null for Shop at the end of the first test.
        menu->states.clear();
        for (S s : {S::UpgradeFloor, S::ManagerInfo, S::NotEnoughDollars, S::Case}) {
            auto* go = engine.scene().CreateGameObject(std::string(game::MainMenuStateName(s)));
            go->SetActive(false);
            // The row keeps plain pointers to the object and its control; both belong to the scene
            // and are good until it is cleared.
            auto* control = go->AddComponent<RecordingControl>();
            menu->states.push_back({go, s, control});
        }
        engine.RunFrame(1.0 / 30);  // the menu opens its root
    }
    // The body runs before any member is destroyed, so the scene's objects go while the engine,
    // the device and the settings still exist.
    ~MenuWorld() { engine.scene().Clear(); }

    // Null for a state that has no row, such as Shop.
    engine::GameObject* Window(S s) const {
        for (const auto& row : menu->states)
            if (row.state == s) return row.go;
        return nullptr;
    }
    // The cast is unchecked: it holds because the constructor puts a RecordingControl in each row.
    // Ask only for the four states listed there.
    RecordingControl* Control(S s) const {
        return static_cast<RecordingControl*>(menu->GetInformer(s));
    }
    // The clips played so far, oldest first, without the music, so a test can compare the count
    // before and after one action and read the newest with back().
    std::vector<std::string> Cues() const {
        std::vector<std::string> out;
        for (const auto& r : device->history())
            if (r.clip != "music") out.push_back(r.clip);
        return out;
    }
    // IsBurstSpriteShown counts as 0 or 1, so the sum is the number of visible sprites.
    int Shown(const std::vector<engine::Transform*>& entries) const {
        int n = 0;
        for (const engine::Transform* t : entries) n += MainMenuController::IsBurstSpriteShown(*t);
        return n;
    }

    // Declared ahead of the engine, which is built from it: members are made in this order and
    // destroyed in the reverse.
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    // Held here as well as by the engine, so the tests can read its history.
    std::shared_ptr<engine::NullAudioDevice> device = std::make_shared<engine::NullAudioDevice>();
    std::shared_ptr<engine::ApplicationSettings> appSettings =
        std::make_shared<engine::ApplicationSettings>();
    MainMenuController* menu = nullptr;
};

// ChangeState is given the state, whether it opens, and whether the window below it is hidden. The
// cases run on one world, so each starts from the stack the one before has left.
TEST(Menu, StackAndWindowsFollowOpenBackAndBackToRoot) {
    MenuWorld w;
    using Stack = std::vector<S>;
    EXPECT_EQ(w.menu->StackCall, Stack{S::Start});

    // Hide-old true: the window below is hidden but keeps its entry.
    w.menu->ChangeState(S::UpgradeFloor, true, true);
    EXPECT_EQ(w.menu->StackCall, (Stack{S::Start, S::UpgradeFloor}));
    EXPECT_TRUE(w.Window(S::UpgradeFloor)->activeSelf());
    EXPECT_EQ(w.Control(S::UpgradeFloor)->shows, 1);
    w.menu->Back();
    EXPECT_EQ(w.menu->StackCall, Stack{S::Start});
    EXPECT_FALSE(w.Window(S::UpgradeFloor)->activeSelf());
    EXPECT_EQ(w.Control(S::UpgradeFloor)->hides, 1);

    // Hide-old false lays the new window over the old one: both show.
    w.menu->ChangeState(S::UpgradeFloor, true, true);
    w.menu->ChangeState(S::NotEnoughDollars, true, false);
    EXPECT_TRUE(w.Window(S::UpgradeFloor)->activeSelf());
    EXPECT_TRUE(w.Window(S::NotEnoughDollars)->activeSelf());
    // Two windows lie over the root here; one call closes both, where Back would take only the top
    // one.
    w.menu->BackToRoot();
    EXPECT_EQ(w.menu->StackCall, Stack{S::Start});
    EXPECT_FALSE(w.Window(S::UpgradeFloor)->activeSelf());
    EXPECT_FALSE(w.Window(S::NotEnoughDollars)->activeSelf());

    // Back with a window hidden under the top one shows it again (and counts a second Show).
    w.menu->ChangeState(S::UpgradeFloor, true, true);
    w.menu->ChangeState(S::NotEnoughDollars, true, true);
    EXPECT_FALSE(w.Window(S::UpgradeFloor)->activeSelf());
    // Read rather than written as a number, since the earlier openings in this test have been
    // counted too.
    const int shows = w.Control(S::UpgradeFloor)->shows;
    w.menu->Back();
    EXPECT_EQ(w.menu->StackCall, (Stack{S::Start, S::UpgradeFloor}));
    EXPECT_TRUE(w.Window(S::UpgradeFloor)->activeSelf());
    EXPECT_EQ(w.Control(S::UpgradeFloor)->shows, shows + 1);

    // The city is dimmed while any window is open, in full colour at the root.
    auto* cam = w.menu->mainCamera->GetComponent<engine::Camera>();
    // UpgradeFloor is still open after the Back above, so the dim colour must hold until the root
    // is reached.
    EXPECT_EQ(cam->tint, w.menu->CityDim);
    w.menu->BackToRoot();
    EXPECT_EQ(cam->tint, engine::Color{});

    // The shop covers the screen: the city's camera object rests while it is open.
    w.menu->ChangeState(S::Shop, true, true);
    EXPECT_FALSE(w.menu->mainCamera->activeSelf());
    w.menu->Back();
    EXPECT_TRUE(w.menu->mainCamera->activeSelf());

    // Back at the root alone leaves the stack as it is.
    w.menu->BackToRoot();
    // The root entry must survive a Back, or the stack would be empty and have no current state.
    w.menu->Back();
    EXPECT_EQ(w.menu->StackCall, Stack{S::Start});
    EXPECT_EQ(w.menu->GetInformer(S::Shop), nullptr);
}

TEST(Menu, AButtonForTheCurrentStateDoesNothingOthersOpenOrGoBack) {
    MenuWorld w;
    auto* open =
        w.engine.scene().CreateGameObject("open")->AddComponent<game::MainMenuBtnInformer>();
    open->IsNext = true;
    open->NewState = S::UpgradeFloor;
    auto* close =
        w.engine.scene().CreateGameObject("close")->AddComponent<game::MainMenuBtnInformer>();
    close->NewState = S::Start;  // a close button: not IsNext

    close->OnClick();  // at the root already
    EXPECT_EQ(w.menu->StackCall, std::vector<S>{S::Start});
    open->OnClick();
    // A second entry for the same state would need two Backs to leave; the stack and the single
    // Show prove that none was added.
    open->OnClick();  // the window is already current
    EXPECT_EQ(w.menu->StackCall, (std::vector<S>{S::Start, S::UpgradeFloor}));
    EXPECT_EQ(w.Control(S::UpgradeFloor)->shows, 1);
    // OnTap has to lead to the same action as OnClick.
    close->OnTap();
    EXPECT_EQ(w.menu->StackCall, std::vector<S>{S::Start});
}

TEST(Menu, HeldBackKeyGoesBackOneLevelPerFrameThenQuitsAtTheRoot) {
    for (engine::KeyCode key :
         {engine::KeyCode::Escape, engine::KeyCode::Home, engine::KeyCode::BackQuote}) {
        // A fresh world for each key, because the quit request and the emptied stack of one key
        // would spoil the next.
        MenuWorld w;
        w.menu->ChangeState(S::ManagerInfo, true, true);
        w.menu->ChangeState(S::Case, true, true);
        // Pressed once and not released, so each frame below sees the key held.
        w.engine.input().PressKey(key);
        std::vector<std::size_t> depths;
        std::vector<bool> quit;
        for (int frame = 0; frame < 3; ++frame) {
            w.engine.RunFrame(1.0 / 30);
            depths.push_back(w.menu->StackCall.size());
            quit.push_back(w.appSettings->quitRequested());
        }
        // The stack starts at Start, ManagerInfo, Case, which is 3 deep. Frame one leaves 2, frame
        // two leaves 1, and frame three finds the root alone, keeps it and asks to quit.
        EXPECT_EQ(depths, (std::vector<std::size_t>{2, 1, 1}));
        EXPECT_EQ(quit, (std::vector<bool>{false, false, true}));
    }
}

TEST(Menu, EveryWindowChangeStopsTheGlideAndSomeWindowsClick) {
    for (bool is3d : {false, true}) {
        MenuWorld w(is3d);
        // The two cameras are different types, so one branch is cast to the shared base to give
        // the conditional a single type.
        game::BaseDragableCamera* cam =
            is3d ? static_cast<game::BaseDragableCamera*>(game::DragableCamera3d::instance)
                 : game::DragableCamera::instance;
        ASSERT_NE(cam, nullptr);
        struct Case {
            S state;
            bool visible;
            bool clicks;
        };
        // Opening ManagerInfo, Case or Settings clicks once; opening UpgradeFloor or
        // NotEnoughDollars is silent, and so is closing. The rows run in order on one menu, so the
        // second closes what the first opened.
        for (Case c : {Case{S::UpgradeFloor, true, false}, Case{S::UpgradeFloor, false, false},
                       Case{S::ManagerInfo, true, true}, Case{S::Case, true, true},
                       Case{S::NotEnoughDollars, true, false}, Case{S::Settings, true, true},
                       Case{S::Settings, false, false}}) {
            // Set again for each row, so that a zero afterwards can only come from this change.
            cam->speed = 12.0f;
            const std::size_t cues = w.Cues().size();
            w.menu->ChangeState(c.state, c.visible, true);
            EXPECT_EQ(cam->speed, 0.0f) << static_cast<int>(c.state);
            EXPECT_EQ(w.Cues().size(), cues + (c.clicks ? 1u : 0u)) << static_cast<int>(c.state);
            if (c.clicks) {
                EXPECT_EQ(w.Cues().back(), "Click");
            }
        }
    }
}

TEST(Menu, MessageShowsTheLocalisedTextFadesOutAndFails) {
    MenuWorld w;
    EXPECT_FALSE(w.menu->IsMessageShown());
    auto* label = w.menu->Message->gameObject().GetComponent<engine::LabelWidget>();
    w.menu->ShowMessage();
    EXPECT_TRUE(w.menu->IsMessageShown());
    EXPECT_EQ(label->text, "Not enough coins");  // the default language
    EXPECT_EQ(w.Cues().back(), "Fail");
    w.engine.AdvanceVirtual(1.0);
    EXPECT_EQ(label->color.a, 1.0f);  // holds first
    // 2.1 s after the message appeared it must be gone, though at 1.0 s it was still fully opaque.
    w.engine.AdvanceVirtual(1.1);
    EXPECT_FALSE(w.menu->IsMessageShown());
    // The same label serves both messages, so this also proves that a faded message can be shown
    // again.
    w.menu->ShowMessageAds();
    EXPECT_EQ(label->text, "No videos available");
    EXPECT_TRUE(w.menu->IsMessageShown());
}

TEST(Menu, BurstsTakeCountPlusOneSpritesFlyToTheirCounterAndHide) {
    MenuWorld w;
    const auto& dollars = w.menu->Dollars;
    ASSERT_EQ(dollars.size(), static_cast<std::size_t>(game::menu::kBurstSprites));
    EXPECT_EQ(dollars.front(), &w.menu->BoomDollars->transform());  // the group comes first
    EXPECT_EQ(w.Shown(dollars), 0);

    struct Case {
        int count;
        int shown;
    };
    // A count of n lights n + 1 sprites up to the size of the pool: 0 gives 1, 3 gives 4, and 1000
    // gives kBurstSprites.
    for (Case c : {Case{0, 1}, Case{3, 4}, Case{1000, game::menu::kBurstSprites}}) {
        const std::size_t cues = w.Cues().size();
        // The start point is what the 1.0 in the distance checks below stands for.
        w.menu->BoomDollar({1.0f, 1.0f, 0.0f}, c.count);
        EXPECT_EQ(w.Shown(dollars), c.shown) << c.count;
        EXPECT_EQ(w.Cues().size(), cues) << "dollar bursts are silent";
        w.engine.AdvanceVirtual(0.45);
        // First leg: still near the start, within the scatter.
        for (int i = 0; i < c.shown; ++i) {
            // The used sprites are the first ones in the list. The small extra on kScatter leaves
            // room for float rounding.
            const engine::Vec3 p = dollars[static_cast<std::size_t>(i)]->position();
            EXPECT_LE(std::abs(p.x - 1.0f), MainMenuController::kScatter + 1e-4f);
            EXPECT_LE(std::abs(p.y - 1.0f), MainMenuController::kScatter + 1e-4f);
        }
        // By 2.5 s every sprite has reached the counter and hides.
        w.engine.AdvanceVirtual(2.2);
        // With all of them hidden again, the next case counts from zero.
        EXPECT_EQ(w.Shown(dollars), 0) << c.count;
        const engine::Vec3 goal = w.menu->BoomDollarTarget->transform().position();
        for (int i = 0; i < c.shown; ++i) {
            const auto* leg = dollars[static_cast<std::size_t>(i)]
                                  ->gameObject()
                                  .GetComponent<engine::TweenPosition>();
            ASSERT_NE(leg, nullptr);
            EXPECT_FALSE(leg->isPlaying());
            EXPECT_NEAR(leg->value.x, goal.x, 1e-3f);
            EXPECT_NEAR(leg->value.y, goal.y, 1e-3f);
        }
    }
}

TEST(Menu, CoinBurstFromZeroStartsAtTheDefaultPointAndBooms) {
    MenuWorld w;
    const engine::Vec3 start = w.menu->BoomCoinsStart->transform().position();
    // Were the default point itself zero, the test could not tell a replaced start from a kept
    // one.
    ASSERT_NE(start, engine::Vec3{});
    w.menu->BoomCoin({});
    EXPECT_EQ(w.Cues().back(), "BoomEffect");
    // No count is passed here, and the whole pool flies.
    EXPECT_EQ(w.Shown(w.menu->Coins), game::menu::kBurstSprites);
    w.engine.RunFrame(1.0 / 30);
    for (const engine::Transform* t : w.menu->Coins) {
        EXPECT_LE(std::abs(t->position().x - start.x), MainMenuController::kScatter + 1e-4f);
        EXPECT_LE(std::abs(t->position().y - start.y), MainMenuController::kScatter + 1e-4f);
    }
    // An explicit start is kept.
    w.engine.AdvanceVirtual(3.0);
    w.menu->BoomCoin({0.2f, 0.3f, 0.0f});
    w.engine.RunFrame(1.0 / 30);
    EXPECT_LE(std::abs(w.menu->Coins.back()->position().x - 0.2f),
              MainMenuController::kScatter + 1e-4f);
}

}  // namespace

namespace {

TEST(Menu, WindowButtonsShowPressedWhileHeldAndDisabledTakesNoTap) {
    MenuWorld w;
    w.menu->ChangeState(S::UpgradeFloor, true, true);  // the test's own window, nothing over it
    auto* canvas = w.engine.scene().CreateGameObject("Buttons");
    // A high order keeps the button in front of canvases with lower ones, so the press lands on
    // it.
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 200;
    auto* go = w.engine.scene().CreateGameObject("Btn", canvas);
    auto* sprite = go->AddComponent<engine::SpriteWidget>();
    // Around the centre (640, 360) this covers x from 540 to 740 and y from 330 to 390, so the
    // mouse position below is inside.
    sprite->size = {200, 60};  // centred on the 1280 x 720 screen
    sprite->raycastTarget = true;
    auto* button = go->AddComponent<game::UiButton>();
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
    EXPECT_EQ(sprite->sprite, "Button");

    w.engine.input().SetMousePosition({640, 360, 0});
    w.engine.input().PressMouse(0);
    // Input takes effect when a frame runs, so the press and the release each need a frame of
    // their own.
    w.engine.RunFrame(1.0 / 30);
    EXPECT_EQ(sprite->sprite, "ButtonPressed");
    w.engine.input().ReleaseMouse(0);
    w.engine.RunFrame(1.0 / 30);
    EXPECT_EQ(sprite->sprite, "Button");
    EXPECT_EQ(clicks, 1);  // the press and release there were a tap

    // The look changes within the call; no frame is run before the check.
    button->SetInteractable(false);
    EXPECT_EQ(sprite->sprite, "ButtonDisabled");
    EXPECT_FALSE(button->Press());
    w.engine.input().PressMouse(0);
    w.engine.RunFrame(1.0 / 30);
    EXPECT_EQ(sprite->sprite, "ButtonDisabled");  // no pressed look either
    w.engine.input().ReleaseMouse(0);
    w.engine.RunFrame(1.0 / 30);
    // Still the one click from before: neither the direct Press nor the mouse got through.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
