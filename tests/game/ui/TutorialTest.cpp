/*
 * Checks the new player's guide by what can be seen of it: the step, the arrow, the figures, the
 * vehicles, the video button and the 3D camera's goal. GuideWorld adds these readings to a city
 * with a wallet, menu and upgrade window, and the tests move the guide with taps, coins, hires and
 * upgrades. One test takes a single city through the steps in order, so each row starts from what
 * the row before left; another sets level, hires and step by hand and calls OnLoad. The number of
 * hires is a static shared by all worlds, while the step belongs to the guide.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../economy/UpgradeWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/TweenPosition.h"
#include "game/buildings/CarController.h"
#include "game/managers/Manager.h"
#include "game/managers/PlayBtn.h"
#include "game/ui/DragableCamera3d.h"
#include "game/ui/Tutorial.h"

namespace {

using engine::Vec3;
using game::Tutorial;
using State = game::Tutorial::State;
using upgradetest::UpgradeWorld;

// A new city with its guide; Manager::Count is the game's, so each world puts it back.
struct GuideWorld : UpgradeWorld {
    explicit GuideWorld(bool is3d = false) : UpgradeWorld(is3d) { game::Manager::Count = 0; }
    // The base builds the city before the constructor's body runs, so it is this reset that gives
    // the next world's build a count of 0.
    ~GuideWorld() { game::Manager::Count = 0; }

    Tutorial& guide() const { return *Tutorial::Instance; }
    engine::GameObject& Object(game::Building& b) const { return b.gameObject(); }
    Vec3 ArrowPosOf(game::Building& b) const {
        return b.gameObject()
            .GetComponentInChildren<game::PlayBtn>(true)
            ->ArrowPos->transform()
            .position();
    }
    Vec3 FigureOf(game::Building& b) const { return b.manager->transform().position(); }
    bool FigureShown(game::Building& b) const { return b.manager->gameObject().activeSelf(); }
    Vec3 UpgradeButtonOf(game::Building& b) const {
        return b.gameObject().FindChild("OpenUpgrateBtn")->transform().position();
    }
    // Reads the object under the car, not the car's own, because the guide hides the body alone.
    bool TruckShown() const { return city().Storage->car->center->activeSelf(); }
    // True needs at least one car and all of them shown. False therefore means that some car is
    // hidden, not that each one is.
    bool BankCarsShown() const {
        for (auto* car : city().Bank->cars)
            if (!car->center->activeSelf()) return false;
        return !city().Bank->cars.empty();
    }
    // Asks whether the button is active together with its parents, unlike the figures and
    // vehicles, where the object's own flag is read.
    bool VideoShown() const { return menu().PlayAdsBtn->activeInHierarchy(); }
    // Where the guide's last camera move takes the 3D camera.
    float CameraTargetX() {
        auto* main = engine::Camera::FindMain(engine.scene());
        // Reads the goal of the tween and not the camera's position, so no time has to pass. The
        // camera must carry a tween, so this is called only in 3D.
        return main->gameObject().GetComponent<engine::TweenPosition>()->to.x;
    }
    // Calls the button's handler directly, so neither the camera's view nor what lies over the
    // building matters.
    void Tap(game::Building& b) {
        b.gameObject().GetComponentInChildren<game::PlayBtn>(true)->OnClick();
    }
    // Adds 1 for each event with the end's name and the value 1; the same name with another value
    // is not counted.
    int EndEvents() const {
        int n = 0;
        for (const auto& e : analytics->events)
            n += e.first == Tutorial::kEndEvent && e.second == 1;
        return n;
    }
};

// A new city's guide, step by step, in both presentations: what each notification does to the
// step, the arrow, the figures, the vehicles' bodies, the video button and the 3D camera.
TEST(Tutorial, ANewCityIsGuidedStepByStepToTheUpgrade) {
    for (bool is3d : {false, true}) {
        SCOPED_TRACE(is3d ? "3D" : "2D");
        GuideWorld w(is3d);
        ASSERT_EQ(Tutorial::Instance->is3d, is3d);
        game::Floor& floor = w.floor(1);
        game::Storage& storage = *w.city().Storage;
        game::BankBuilding& bank = *w.city().Bank;
        // The arrow stands above a figure's position by a height that depends on the presentation.
        const float up = is3d ? Tutorial::kFigureRaise3d : Tutorial::kFigureRaise2d;
        const float upgradeUp = is3d ? 2.0f : 50.0f;  // over the upgrade button
        const float toFloors = floor.transform().position().x - 26.0f;
        // Without a 3D camera controller the value is 0, and it is not used then, since the camera
        // is compared only in 3D.
        const float toGround =
            game::DragableCamera3d::instance ? game::DragableCamera3d::instance->MinX : 0.0f;

        enum Camera { Any, Floors, Ground };
        // One act and everything expected right after it. The rows share one city and depend on
        // their order.
        struct Step {
            const char* what;
            std::function<void()> act;
            State state;
            // Where the arrow stands, when it shows.
            std::function<Vec3()> arrow;
            bool figures, truck, bankCars;
            Camera camera;
            // Only the three successful hires set this; for the other rows the open window must
            // stay.
            bool closesWindows = false;
        };
        // An empty function converts to false, so the one field tells both whether the arrow shows
        // and where.
        auto none = std::function<Vec3()>();
        // The places are functions so that they are read after the act. A tap hides the arrow but
        // keeps the step; the first coins credited at the building the guide points to move it on.
        // Coins at the warehouse while the restaurant is awaited change nothing.
        const Step steps[] = {
            {"the start", [] {}, State::clickFloor, [&] { return w.ArrowPosOf(floor); }, false,
             false, false, Floors},
            {"coins at the warehouse first", [&] { storage.AddCoins(5); }, State::clickFloor,
             [&] { return w.ArrowPosOf(floor); }, false, false, false, Floors},
            {"the restaurant tapped", [&] { w.Tap(floor); }, State::clickFloor, none, false, false,
             false, Floors},
            {"the restaurant's first coins", [&] { floor.AddCoins(3); }, State::clickStorage,
             [&] { return w.ArrowPosOf(storage); }, false, true, false, Ground},
            {"the warehouse tapped", [&] { w.Tap(storage); }, State::clickStorage, none, false,
             true, false, Ground},
            {"an empty truck at the warehouse",
             [&] {
                 // A credit of 0 must not count as the first coins: the step stays, the arrow
                 // stays hidden and the bank's cars do not appear. The 3 coins of the next row do
                 // all that.
                 storage.capacity = 0;
                 storage.AddCoins(0);
             },
             State::clickStorage, none, false, true, false, Ground},
            {"the warehouse's first coins", [&] { storage.AddCoins(3); }, State::clickBank,
             [&] { return w.ArrowPosOf(bank); }, false, true, true, Ground},
            {"the bank tapped", [&] { w.Tap(bank); }, State::clickBank, none, false, true, true,
             Ground},
            {"the bank's first coins", [&] { bank.AddCoins(3); }, State::buyManager,
             [&] {
                 return w.FigureOf(floor) + Vec3{0, up, 0};
             },
             true, true, true, Floors},
            {"a hire that failed", [&] { w.guide().OnBuyManager(); }, State::buyManager,
             [&] {
                 // The count is still 0 here, so the notification alone must not send the arrow on
                 // to the next figure.
                 return w.FigureOf(floor) + Vec3{0, up, 0};
             },
             true, true, true, Floors},
            {"the first hire",
             [&] {
                 // The count is set before the call because the guide chooses its goal from it: 0
                 // is the restaurant's figure, 1 the warehouse's, 2 the bank's, and 3 the upgrade
                 // button.
                 game::Manager::Count = 1;
                 w.guide().OnBuyManager();
             },
             State::buyManager,
             [&] {
                 return w.FigureOf(storage) + Vec3{0, up, 0};
             },
             true, true, true, Ground, true},
            {"the second hire",
             [&] {
                 game::Manager::Count = 2;
                 w.guide().OnBuyManager();
             },
             State::buyManager,
             [&] {
                 return w.FigureOf(bank) + Vec3{0, up, 0};
             },
             true, true, true, Ground, true},
            {"the third hire",
             [&] {
                 game::Manager::Count = 3;
                 w.guide().OnBuyManager();
             },
             State::buyManager,
             [&] {
                 // With three hired the step is still buyManager; it takes the upgrade after the
                 // loop to finish the guide.
                 return w.UpgradeButtonOf(floor) + Vec3{0, upgradeUp, 0};
             },
             true, true, true, Floors, true},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            // Each hire closes the windows: one is open over the city when it comes.
            w.menu().ChangeState(game::MainMenuState::NotEnoughDollars, true, false);
            // Taken after the window is opened, so it includes that window and any row that leaves
            // the windows alone must keep this size.
            const std::size_t stackBefore = w.menu().StackCall.size();
            s.act();
            EXPECT_EQ(w.guide().currentState, s.state) << Tutorial::StateName(s.state);
            EXPECT_EQ(w.guide().IsArrowShown(), static_cast<bool>(s.arrow));
            if (s.arrow) {
                // The distance is compared within a tolerance, as the position is a sum of floats.
                const Vec3 at = w.guide().ArrowPosition(), want = s.arrow();
                EXPECT_NEAR(Vec3::Distance(at, want), 0.0f, 1e-3f)
                    << at.x << "," << at.y << "," << at.z << " for " << want.x << "," << want.y
                    << "," << want.z;
            }
            // The casts give the list a single element type; pointers to three different classes
            // would not compile in it.
            for (game::Building* b :
                 {static_cast<game::Building*>(&floor), static_cast<game::Building*>(&storage),
                  static_cast<game::Building*>(&bank)})
                EXPECT_EQ(w.FigureShown(*b), s.figures) << b->gameObject().name;
            EXPECT_EQ(w.TruckShown(), s.truck);
            EXPECT_EQ(w.BankCarsShown(), s.bankCars);
            EXPECT_FALSE(w.VideoShown());
            // A hire must close down to the root, which leaves one entry on the stack.
            EXPECT_EQ(w.menu().StackCall.size(), s.closesWindows ? 1u : stackBefore);
            // Closes the window where the act did not, so the next row again opens its own over
            // the root.
            w.menu().BackToRoot();
            if (is3d && s.camera != Any) {
                EXPECT_FLOAT_EQ(w.CameraTargetX(), s.camera == Floors ? toFloors : toGround);
            }
        }

        // The upgrade window's upgrade ends the guide, once; a second upgrade logs nothing more.
        w.wallet().SetCoins(1e6);
        // There are coins enough for both upgrades, so the second one goes through and the single
        // end event is not due to an upgrade that failed.
        for (int i = 0; i < 2; ++i) {
            w.Open(floor);
            w.window().OnClickUpgrateBtn();
            w.menu().BackToRoot();
        }
        EXPECT_EQ(w.guide().currentState, State::finish);
        EXPECT_FALSE(w.guide().IsArrowShown());
        EXPECT_TRUE(w.VideoShown());
        EXPECT_EQ(w.EndEvents(), 1);
    }
}

// Every load works the step out from the city. Each row's load follows the start's own, as a
// saved game's load or a return to the app does, on what the start left hidden.
TEST(Tutorial, ALoadResumesWhereTheCityAndTheHiresSayTheGuideStands) {
    // A row gives the city's state and the step before the load, then what OnLoad must make of
    // them.
    struct Case {
        const char* what;
        bool newGame;  // else floor 1 is at level 2
        int hired;
        State before;  // where the guide stood when the load came
        State state;
        const char* arrowAt;  // "floor", "floorFigure", "storageFigure", "bankFigure" or none
        bool video, figures;
    };
    // The step before the load does not decide: a new game left at clickBank goes back to
    // clickFloor. Past a new game the hires decide, with 0, 1 and 2 pointing at the restaurant's,
    // the warehouse's and the bank's figure, and 3 or more finishing the guide.
    const Case cases[] = {
        {"a new game", true, 0, State::clickFloor, State::clickFloor, "floor", false, false},
        {"a new game left at the bank's step", true, 0, State::clickBank, State::clickFloor,
         "floor", false, false},
        {"no hire yet", false, 0, State::clickFloor, State::buyManager, "floorFigure", false, true},
        {"one hire", false, 1, State::clickFloor, State::buyManager, "storageFigure", false, true},
        {"two hires", false, 2, State::clickFloor, State::buyManager, "bankFigure", false, true},
        {"three hires", false, 3, State::clickFloor, State::finish, nullptr, true, true},
        {"five hires", false, 5, State::clickFloor, State::finish, nullptr, true, true},
    };
    for (bool is3d : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (is3d ? " in 3D" : " in 2D"));
            GuideWorld w(is3d);
            ASSERT_EQ(w.guide().currentState, State::clickFloor);  // the start's load
            // Level 2 is what tells the guide that the game is no longer new, so it must be set
            // before the load.
            if (!c.newGame) w.floor(1).SetLvl(2);
            game::Manager::Count = c.hired;
            // Set right before the load, after the level and the hires, so that OnLoad meets
            // exactly the step of the row.
            w.guide().currentState = c.before;
            w.guide().OnLoad();
            EXPECT_EQ(w.guide().currentState, c.state);
            EXPECT_EQ(w.VideoShown(), c.video);
            EXPECT_EQ(w.guide().IsArrowShown(), c.arrowAt != nullptr);
            const float up = is3d ? Tutorial::kFigureRaise3d : Tutorial::kFigureRaise2d;
            // A std::string may not be made from a null pointer. Rows without an arrow match none
            // of the places below, and their position is not compared.
            const std::string at = c.arrowAt ? c.arrowAt : "";
            Vec3 want;
            if (at == "floor") want = w.ArrowPosOf(w.floor(1));
            if (at == "floorFigure") want = w.FigureOf(w.floor(1)) + Vec3{0, up, 0};
            if (at == "storageFigure") want = w.FigureOf(*w.city().Storage) + Vec3{0, up, 0};
            if (at == "bankFigure") want = w.FigureOf(*w.city().Bank) + Vec3{0, up, 0};
            if (c.arrowAt) {
                EXPECT_NEAR(Vec3::Distance(w.guide().ArrowPosition(), want), 0.0f, 1e-3f);
            }
            // The figures stay hidden in a new game and show from the hiring step on, all three
            // together.
            EXPECT_EQ(w.FigureShown(w.floor(1)), c.figures);
            EXPECT_EQ(w.FigureShown(*w.city().Storage), c.figures);
            EXPECT_EQ(w.FigureShown(*w.city().Bank), c.figures);
            // Past a new game every vehicle shows, whatever the start's load hid.
            EXPECT_EQ(w.TruckShown(), !c.newGame);
            EXPECT_EQ(w.BankCarsShown(), !c.newGame);
        }
}

// The video button comes with a second restaurant's upgrade in any step, and otherwise only
// with the guide's end; an upgrade outside the hiring step ends nothing.
TEST(Tutorial, ASecondRestaurantsUpgradeShowsTheVideoButtonInAnyStep) {
    GuideWorld w;
    // Enough for both upgrades, so that a missing video button cannot be put down to a lack of
    // coins.
    w.wallet().SetCoins(1e6);
    w.Open(w.floor(1));
    w.window().OnClickUpgrateBtn();
    w.menu().BackToRoot();
    // The first restaurant's upgrade comes before the hiring step, so it neither moves the guide
    // nor shows the button.
    EXPECT_EQ(w.guide().currentState, State::clickFloor);
    EXPECT_FALSE(w.VideoShown());

    // The second restaurant has to be created before floor(2) can be opened.
    w.city().CreateFloor();
    w.Open(w.floor(2));
    w.window().OnClickUpgrateBtn();
    EXPECT_EQ(w.guide().currentState, State::clickFloor);
    EXPECT_TRUE(w.VideoShown());
    // The button is shown here without the guide's end, so no end event may be logged.
    EXPECT_EQ(w.EndEvents(), 0);
}

}  // namespace
