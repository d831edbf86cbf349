// The chip case, the purchase window and the shop, played through their buttons as a player's
// taps press them, in a whole game on a virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/UiButtons.h"
#include "engine/Engine.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRaycaster.h"
#include "game/buildings/BankBuilding.h"
#include "game/city/CityController.h"
#include "game/config/Configs.h"
#include "game/core/GameContext.h"
#include "game/core/RootContext.h"
#include "game/core/TimeHelper.h"
#include "game/economy/NumberFormatter.h"
#include "game/economy/PlayerComtext.h"
#include "game/managers/BuyChipContext.h"
#include "game/managers/BuyChipControl.h"
#include "game/managers/CaseControl.h"
#include "game/managers/CaseTile.h"
#include "game/managers/CaseWindowContext.h"
#include "game/scenes/GameScene.h"
#include "game/ui/BuyCoins.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/ShopControl.h"

namespace {

using game::MainMenuState;
using S = game::MainMenuState;

// The text a timer should show at this moment. The fraction of a second is cut off, not rounded,
// so a timer just under a full hour or day already reads as the smaller unit.
std::string TimeText(const game::ICooldownItem& timer) {
    return game::TimeHelper::GetTime(static_cast<int>(timer.GetTimeLeft()), false, "{0}{1}{2}{3}");
}

// A whole game with its city, and short ways to the parts the tests look at. The accessors go
// through global instances, so two such worlds should not be alive at once.
struct ChipWorld {
    ChipWorld() {
        game::BuildGameScene(engine, {});
        engine.AdvanceVirtual(1.0);
    }
    // Takes the scene down while the engine and its clock still exist; the members are destroyed
    // only after this body has run.
    ~ChipWorld() { engine.scene().Clear(); }

    game::PlayerComtext& wallet() const { return *game::PlayerComtext::instance; }
    game::MainMenuController& menu() const { return *game::MainMenuController::Instance; }
    game::CaseWindowContext& box() const { return *game::RootContext::Instance->CaseWindow.Get(); }
    game::BuyChipContext& buy() const { return *game::RootContext::Instance->BuyChip.Get(); }
    game::BankBuilding& bank() const { return *game::CityController::instance->Bank; }
    // T has to be the class of the window registered for that state, since the result of the cast
    // is used directly.
    template <typename T>
    T& control(S s) const {
        return *dynamic_cast<T*>(menu().GetInformer(s));
    }
    std::vector<S> Stack() const { return menu().StackCall; }
    // The player's tap on a button by its short name; fails the test when it cannot be pressed.
    void Press(const std::string& name) {
        // An empty string means the press worked; otherwise the text tells why it did not. A
        // failed assertion leaves only this helper, so the test itself runs on with the failure
        // recorded.
        ASSERT_EQ(app::UiButtons::Press(engine, name), "") << name;
        engine.AdvanceVirtual(1.0 / 30);
    }
    // The chip ids in the order of the tiles. The shop tile has no config and is passed over.
    std::vector<int> CaseIds() const {
        std::vector<int> ids;
        for (const auto& tile : box().Items)
            if (tile->config) ids.push_back(tile->config->Id);
        return ids;
    }
    std::vector<std::string> Cues() {
        std::vector<std::string> out;
        if (auto* d = dynamic_cast<engine::NullAudioDevice*>(&engine.audio()))
            for (const auto& r : d->history())
                if (!r.loop) out.push_back(r.clip);
        return out;
    }

    // Declared before the engine, which is built from it and must be gone before it.
    engine::VirtualClock clock;
    engine::Engine engine{clock};
};

TEST(ChipCase, AFreshCaseHoldsOnlyTheShopTileAndCountsTheChipsAddedToIt) {
    ChipWorld w;
    // Items includes the tile that opens the shop, while Count covers chips only, so an empty case
    // has one item and a count of 0.
    ASSERT_EQ(w.box().Items.Count(), 1u);
    EXPECT_TRUE(w.box().Items[0]->IsOpenShop.Get());
    EXPECT_EQ(w.box().Items[0]->config, nullptr);
    EXPECT_EQ(w.box().Count.Get(), 0);
    w.box().AddChips(*game::Configs::FindChip(1));
    w.box().AddChips(*game::Configs::FindChip(3));
    EXPECT_EQ(w.box().Count.Get(), 2);
    // New chips go to the end and the shop tile keeps index 0, so the first chip is at index 1.
    EXPECT_EQ(w.CaseIds(), (std::vector<int>{1, 3}));
    EXPECT_FALSE(w.box().Items[1]->IsOpenShop.Get());
}

// Every chip the shop sells, bought with just enough dollars and with one too few.
TEST(ChipCase, TheShopSellsEachChipForItsDollarsAndSendsTheShortToTheNotEnoughWindow) {
    struct Case {
        int id;
        const char* icon;
        const char* time;
        const char* speed;
    };
    for (const Case c : {Case{1, "chip2x", "1h ", "2"}, Case{2, "chip2x", "12h ", "2"},
                         Case{3, "chip4x", "7d ", "4"}, Case{4, "chip10x", "1h ", "10"},
                         Case{5, "chip10x", "12h ", "10"}, Case{6, "chip50x", "1h ", "50"}}) {
        SCOPED_TRACE(c.id);
        // The price comes from the config, so the test stays at the exact boundary if prices
        // change.
        const int price = game::Configs::FindChip(c.id)->Price;
        {
            // This world lives in its own block and is gone before the next one is built, as both
            // would use the same global instances.
            ChipWorld w;
            w.wallet().SetDollar(price - 1);
            w.Press("shop");
            w.Press("buyChip:" + std::to_string(c.id));
            EXPECT_EQ(w.Stack(), (std::vector<S>{S::Start, S::Shop, S::BuyChip}));
            EXPECT_TRUE(w.buy().isBuy.Get());
            w.Press("buy");
            // The purchase window gives way to the not-enough-dollars window; nothing is spent.
            EXPECT_EQ(w.Stack(), (std::vector<S>{S::Start, S::Shop, S::NotEnoughDollars}));
            EXPECT_EQ(w.wallet().DollarCount, price - 1);
            EXPECT_EQ(w.box().Count.Get(), 0);
            // The player is in the shop already: only OK, which leads back to it.
            EXPECT_NE(app::UiButtons::Press(w.engine, "shop"), "");
            // Names the button by its path through the scene instead of a short name.
            w.Press("Windows/NotEnoughDollars/Panel/OkBtn");
            EXPECT_EQ(w.Stack(), (std::vector<S>{S::Start, S::Shop}));
        }
        ChipWorld w;
        w.wallet().SetDollar(price);
        w.Press("shop");
        w.Press("buyChip:" + std::to_string(c.id));
        w.Press("buy");
        EXPECT_EQ(w.wallet().DollarCount, 0);
        EXPECT_EQ(w.Stack(), (std::vector<S>{S::Start, S::Shop, S::BuyChip}));
        // Asserted, because the next lines use the tile at index 1, which exists only if the
        // purchase put the chip into the case.
        ASSERT_EQ(w.CaseIds(), std::vector<int>{c.id});
        // The window now shows the case's own tile, with the offer to use it.
        const game::CaseItemContext& tile = *w.box().Items[1];
        // Compares addresses, not contents. The window has to hold the very tile that lies in the
        // case, because using a tile that is not in the case starts nothing.
        EXPECT_EQ(w.buy().Item.Get(), &tile);
        EXPECT_FALSE(w.buy().isBuy.Get());
        EXPECT_EQ(tile.Icon.Get(), c.icon);
        EXPECT_EQ(tile.Time.Get(), c.time);
        EXPECT_EQ(tile.Speed.Get(), c.speed);
        auto& window = w.control<game::BuyChipControl>(S::BuyChip);
        // Exactly one of the two buttons is offered: after the purchase the buy button gives way
        // to the use button.
        EXPECT_FALSE(window.BuyBtn->activeSelf());
        EXPECT_TRUE(window.UseBtn->activeSelf());
        EXPECT_EQ(window.Speed->text, std::string("x") + c.speed);
        EXPECT_EQ(window.Desc->text, std::string("Multiplies your income x") + c.speed + "!");
        // Closing leaves the chip in the case; nothing runs on the bank.
        w.Press("back");
        EXPECT_EQ(w.Stack(), (std::vector<S>{S::Start, S::Shop}));
        EXPECT_EQ(w.box().Count.Get(), 1);
        EXPECT_TRUE(w.bank().Boost.empty());
    }
}

TEST(ChipCase, UsingTheBoughtChipStartsItOnTheBankForItsWholeDurationAndClosesTheWindow) {
    ChipWorld w;
    // Enough for chip 4; the presses that follow rely on the purchase going through.
    w.wallet().SetDollar(300);
    w.Press("shop");
    w.Press("buyChip:4");
    w.Press("buy");
    w.Press("use");
    // Using the chip closes the purchase window alone, and the shop under it stays open.
    EXPECT_EQ(w.Stack(), (std::vector<S>{S::Start, S::Shop}));
    EXPECT_EQ(w.box().Count.Get(), 0);
    ASSERT_EQ(w.bank().Boost.size(), 1u);
    EXPECT_EQ(w.bank().Boost[0].Id, 4);
    // One hour in seconds. The second of tolerance covers the frame that Press runs after the tap.
    EXPECT_NEAR(w.bank().BoostCooldowns[0]->GetTimeLeft(), 3600.0f, 1.0f);
    EXPECT_EQ(w.bank().buster, 10);
}

TEST(ChipCase, ATileUsedFromTheCaseLeavesItAndRunsOnTheBankWithItsTimeOnThePanel) {
    ChipWorld w;
    // With the shop tile at 0, the tiles are chip 1 at position 1, chip 3 at position 2 and chip 1
    // again at position 3.
    for (int id : {1, 3, 1}) w.box().AddChips(*game::Configs::FindChip(id));
    w.Press("case");
    auto& window = w.control<game::CaseControl>(S::Case);
    ASSERT_EQ(window.Tiles().size(), 4u);
    EXPECT_EQ(window.Tiles()[0]->ShortName(), "shop");
    // The number in a tile's name is its position, not the chip's id: chip:2 is the tile that
    // holds chip 3.
    EXPECT_EQ(window.Tiles()[2]->ShortName(), "chip:2");
    EXPECT_EQ(window.Tiles()[2]->timeLbl->text, "7d ");
    EXPECT_EQ(window.Tiles()[2]->speedLbl->text, "x4");
    EXPECT_EQ(window.CountLbl->text, "Chips: 3");

    w.Press("chip:2");
    EXPECT_EQ(w.CaseIds(), (std::vector<int>{1, 1}));
    EXPECT_EQ(window.Tiles().size(), 3u);
    EXPECT_EQ(window.CountLbl->text, "Chips: 2");
    ASSERT_EQ(w.bank().Boost.size(), 1u);
    EXPECT_EQ(w.bank().Boost[0].Id, 3);
    // Seven days: 7 * 86400 = 604800 seconds.
    EXPECT_NEAR(w.bank().BoostCooldowns[0]->GetTimeLeft(), 604800.0f, 1.0f);
    EXPECT_EQ(w.bank().buster, 4);
    // The bank's panel shows the chip and the time left of the one ending first.
    EXPECT_TRUE(w.bank().BoostIcons.front()->gameObject().parent()->activeSelf());
    EXPECT_EQ(w.bank().BoostIcons[0]->sprite, "chip4x");
    EXPECT_EQ(w.bank().boostSpeed->text, "4x");
    EXPECT_EQ(w.bank().boostTime->text, TimeText(*w.bank().BoostCooldowns[0]));
    // A frame has passed since the tap, so the timer may already be below seven full days. Cut to
    // whole seconds, 604799 reads as 6d and some hours, and only an untouched 604800 reads as 7d.
    EXPECT_EQ(w.bank().boostTime->text.substr(0, 2),
              w.bank().BoostCooldowns[0]->GetTimeLeft() < 604800 ? "6d" : "7d");
    // Two chips of one adding kind both run: 2 + 2 + 4.
    w.Press("chip:1");
    // The same name again: once the first tile is gone, the remaining chip moves up to position 1.
    w.Press("chip:1");
    EXPECT_EQ(w.box().Count.Get(), 0);
    EXPECT_TRUE(window.EmptyLbl->gameObject().activeSelf());
    EXPECT_EQ(w.bank().Boost.size(), 3u);
    EXPECT_EQ(w.bank().buster, 8);
    // The first chip 1 now ends first.
    EXPECT_EQ(w.bank().mincooldown, w.bank().BoostCooldowns[1]);
    // The timers stand in the order the chips were used: index 0 is the seven-day chip, 1 and 2
    // are the one-hour chips. Index 2 was started a frame after index 1, so index 1 runs out first
    // and its time is on the panel.
    EXPECT_EQ(w.bank().boostTime->text, TimeText(*w.bank().BoostCooldowns[1]));
    EXPECT_EQ(w.Stack(), (std::vector<S>{S::Start, S::Case}));

    // A tile no longer in the case starts nothing.
    auto stale = std::make_shared<game::CaseItemContext>();
    // Filled from the config like a tile of the case but never added to it, so Use must leave the
    // three running chips as they are.
    stale->Init(*game::Configs::FindChip(6));
    stale->Use();
    EXPECT_EQ(w.bank().Boost.size(), 3u);
}

// Two doubling chips extend one run: the second adds its duration to the first's timer.
TEST(ChipCase, TwoDoublingChipsFromTheCaseMakeOneLongerRun) {
    ChipWorld w;
    // This chip doubles the income for 14400 seconds, which is four hours.
    const game::ConfigChips& video = *game::Configs::FindChip(7);
    w.box().AddChips(video);
    w.box().AddChips(video);
    w.box().AddChips(*game::Configs::FindChip(4));
    w.Press("case");
    w.Press("chip:1");
    // Lets part of the first run pass, so that adding to the time left can be told apart from
    // starting the timer anew.
    w.engine.AdvanceVirtual(100.0);
    w.Press("chip:1");
    // Still one entry: 14400 - 100 seconds were left and 14400 are added, which gives 28700. A
    // restart would show 14400 and a second run two entries.
    ASSERT_EQ(w.bank().Boost.size(), 1u);
    EXPECT_NEAR(w.bank().BoostCooldowns[0]->GetTimeLeft(), 2 * 14400.0f - 100.0f, 1.5f);
    EXPECT_EQ(w.bank().cooldown2x, w.bank().BoostCooldowns[0]);
    // The second doubling chip lengthens the run but does not double again, so the factor is 2 and
    // not 4.
    EXPECT_EQ(w.bank().buster, 2);
    w.Press("chip:1");  // the adding chip joins: 10, doubled
    EXPECT_EQ(w.bank().buster, 20);
    EXPECT_EQ(w.box().Count.Get(), 0);
    // The adding chip ends first; the doubled run goes on alone until its longer end.
    w.engine.AdvanceVirtual(3602.0);
    EXPECT_EQ(w.bank().buster, 2);
    // The doubled run lasts 28800 seconds from its start. 100 and 3602 have passed and 25102 are
    // added here, 28804 in all, which is just past its end.
    w.engine.AdvanceVirtual(2 * 14400.0 - 3700.0 + 2.0);
    // A factor of 1 is the plain income with no chip running, and the panel with the icons is
    // hidden again.
    EXPECT_EQ(w.bank().buster, 1);
    EXPECT_FALSE(w.bank().BoostIcons.front()->gameObject().parent()->activeSelf());
}

TEST(ChipCase, TheShopTileOpensTheShopOverTheHiddenCaseAndBackShowsTheCaseAgain) {
    ChipWorld w;
    w.Press("case");
    // Fetched while the case is on top, so the same object can be checked while it is hidden and
    // after it returns.
    engine::GameObject* caseWindow = &w.control<game::CaseControl>(S::Case).gameObject();
    w.Press("shop");
    EXPECT_EQ(w.Stack(), (std::vector<S>{S::Start, S::Case, S::Shop}));
    // The case stays on the stack under the shop but its object is switched off; going back only
    // has to switch it on again.
    EXPECT_FALSE(caseWindow->activeSelf());
    EXPECT_TRUE(w.control<game::ShopControl>(S::Shop).gameObject().activeSelf());
    w.Press("back");
    EXPECT_EQ(w.Stack(), (std::vector<S>{S::Start, S::Case}));
    EXPECT_TRUE(caseWindow->activeSelf());
    EXPECT_FALSE(w.control<game::ShopControl>(S::Shop).gameObject().activeSelf());
}

// The shop covers the screen: the city's camera rests meanwhile, and its own stands in, so
// the screen the taps are measured on is still known.
TEST(Shop, RestsTheCitysCameraWhileItShowsAndAlwaysReopensAtItsStart) {
    ChipWorld w;
    // Looked up again at each stage, since which camera counts as the main one changes as the shop
    // opens and closes.
    engine::Camera* city = engine::Camera::FindMain(w.engine.scene());
    ASSERT_NE(city, nullptr);
    city->SetScreen({720, 1280, 1.0f});  // a phone held upright
    w.Press("shop");
    EXPECT_FALSE(city->gameObject().activeSelf());
    engine::Camera* standIn = engine::Camera::FindMain(w.engine.scene());
    ASSERT_NE(standIn, nullptr);
    EXPECT_NE(standIn, city);
    EXPECT_EQ(standIn->screen(), city->screen());
    auto& shop = w.control<game::ShopControl>(S::Shop);
    // A list longer than its view: the chips end is its bottom.
    shop.scrollView->size.y = 120.0f;
    // Called after the view was made shorter, so there is something to scroll. The check for more
    // than 0 keeps the comparison with the maximum from passing on a list that fits entirely.
    shop.ShowChips();
    EXPECT_GT(shop.scrollView->scroll().y, 0.0f);
    EXPECT_EQ(shop.scrollView->scroll().y, shop.scrollView->MaxScroll().y);
    w.Press("back");
    EXPECT_EQ(engine::Camera::FindMain(w.engine.scene()), city);
    // Read after closing and without opening again: the list is back at its start by the time the
    // shop is gone.
    EXPECT_EQ(shop.scrollView->scroll().y, 0.0f);
}

TEST(Shop, ADayOfPassiveIncomeCostsFiveHundredDollarsWithACoinBurst) {
    struct Case {
        double dollars;
        double rate;  // coins a second
        bool bought;
    };
    // 499 dollars are one short, and 500 are just enough and leave 0. With no income the offer is
    // still sold and brings 0 coins. At 12.25 a second, a day brings 12.25 * 86400 = 1058400
    // coins.
    for (const Case c : {Case{499, 0.5, false}, Case{500, 0.5, true}, Case{500, 0, true},
                         Case{2000, 12.25, true}}) {
        SCOPED_TRACE(c.dollars);
        ChipWorld w;
        w.wallet().SetDollar(c.dollars);
        w.wallet().SetCoins(1000);
        // Set before the shop opens, because the amount on the offer is worked out from this rate.
        w.wallet().PassiveIncome = c.rate;
        w.Press("shop");
        const auto& offer = *w.control<game::ShopControl>(S::Shop).coinOffers.at(0);
        EXPECT_EQ(offer.countLbl->text, game::NumberFormatter::Minify(c.rate * 86400));
        // Cues returns the whole history, so the number of earlier sounds is noted here and cut
        // off below; what is left was played by this purchase.
        const auto cuesBefore = w.Cues().size();
        w.Press("buyCoins:1");
        std::vector<std::string> cues = w.Cues();
        cues.erase(cues.begin(), cues.begin() + static_cast<long>(cuesBefore));
        if (c.bought) {
            EXPECT_EQ(w.wallet().DollarCount, c.dollars - 500);
            // The comparison can be exact, as 0.5 and 12.25 and their products with 86400 have
            // exact binary forms.
            EXPECT_EQ(w.wallet().CoinsCount, 1000 + c.rate * 86400);
            EXPECT_EQ(w.Stack(), (std::vector<S>{S::Start, S::Shop}));
            // Searches all the new sounds, because the burst need not be the last of them.
            EXPECT_NE(std::find(cues.begin(), cues.end(), "BoomEffect"), cues.end());
        } else {
            EXPECT_EQ(w.wallet().DollarCount, c.dollars);
            EXPECT_EQ(w.wallet().CoinsCount, 1000);
            EXPECT_EQ(w.Stack(), (std::vector<S>{S::Start, S::Shop, S::NotEnoughDollars}));
        }
    }
}

// More chips than the window shows: the list scrolls to the tiles past its end by the wheel or
// by a drag (a press by name scrolls its tile into view first).
TEST(ChipCase, ALongCaseScrollsByWheelAndDragAndTilesOutOfSightTakeNoTaps) {
    ChipWorld w;
    // Ids run from 1 to 6 and start over, so the twenty chips end with ids 1 and 2.
    for (int i = 0; i < 20; ++i) w.box().AddChips(*game::Configs::FindChip(1 + i % 6));
    w.Press("case");
    auto& window = w.control<game::CaseControl>(S::Case);
    ASSERT_EQ(window.Tiles().size(), 21u);
    EXPECT_EQ(app::UiButtons::Press(w.engine, "chip:1"), "");
    w.engine.AdvanceVirtual(1.0 / 30);
    EXPECT_EQ(window.scrollView->scroll().y, 0.0f) << "the list starts at its top";
    // Has to match the size of the game's screen, as the pointer positions below are worked out
    // from it.
    const engine::ScreenInfo screen{1280, 720, 1.0f};
    const engine::CanvasRect view = engine::WidgetRaycaster::RectOf(*window.scrollView, screen);
    const float k = engine::WidgetRaycaster::PixelsPerUnit(screen);
    // The view's rectangle is in canvas units and the mouse in pixels, so the centre is multiplied
    // by the pixels per unit.
    const engine::Vec3 centre{(view.x + view.width / 2) * k, (view.y + view.height / 2) * k, 0};
    engine::Input& in = w.engine.input();
    // The pointer is placed before the wheel turns, so that the turn goes to the list under it.
    in.SetMousePosition(centre);
    in.AddScroll(0, -10);  // towards the player: down the list, to its end
    w.engine.AdvanceVirtual(1.0 / 30);
    // Ten notches reach beyond the end, and the list stops at its maximum. The check after it
    // makes sure that this maximum is not 0.
    EXPECT_EQ(window.scrollView->scroll().y, window.scrollView->MaxScroll().y);
    EXPECT_GT(window.scrollView->scroll().y, 0.0f);
    // One of the twenty chips is used, so nineteen are left and chip:19 is the last tile, at the
    // end of the list.
    EXPECT_EQ(app::UiButtons::Press(w.engine, "chip:19"), "");
    w.engine.AdvanceVirtual(1.0 / 30);
    EXPECT_EQ(w.box().Count.Get(), 18);
    // A drag down brings the start back, and taps nothing on its way.
    in.SetMousePosition({centre.x, centre.y + 150});
    in.PressMouse(0);
    w.engine.AdvanceVirtual(1.0 / 30);
    // A frame runs after every move, so the game sees a drag in steps. The pointer goes from 150
    // pixels above the centre to 400 below it.
    for (float dy : {100.0f, -100.0f, -400.0f}) {
        in.SetMousePosition({centre.x, centre.y + dy});
        w.engine.AdvanceVirtual(1.0 / 30);
    }
    in.ReleaseMouse(0);
    // Gives the list a second to come to rest after the release before its position is read.
    w.engine.AdvanceVirtual(1.0);
    EXPECT_EQ(window.scrollView->scroll().y, 0.0f);
    // The drag began and passed over tiles, yet the 18 chips are all still there: a drag does not
    // count as a tap.
    EXPECT_EQ(w.box().Count.Get(), 18);
    // The two presses by name are the only ones that started anything: chip 1 from the front of
    // the case and chip 2 from its end.
    EXPECT_EQ(w.bank().Boost.size(), 2u);
    // Closed and opened again, the case starts at its top.
    window.scrollView->SetScroll({0, 100});
    // The list was moved off its start by hand just before, so the 0 read after reopening must
    // come from closing or opening the case.
    w.Press("back");
    w.Press("case");
    EXPECT_EQ(window.scrollView->scroll().y, 0.0f);
}

// Builds its own engine, because ChipWorld sets up the default scene, which has a city and so a
// bank.
TEST(ChipCase, WithoutABankAUsedChipStaysInTheCase) {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    game::GameSceneOptions options;
    options.withCity = false;
    game::BuildGameScene(engine, options);
    ASSERT_EQ(game::BankBuilding::instance, nullptr);
    game::CaseWindowContext& box = *game::RootContext::Instance->CaseWindow.Get();
    // AddChips returns the new tile, so it can be used straight away without going through the
    // window.
    box.AddChips(*game::Configs::FindChip(2))->Use();
    EXPECT_EQ(box.Count.Get(), 1);
    // Clears the scene while engine and clock are alive, as the destructor of ChipWorld does for
    // the other tests.
    engine.scene().Clear();
}

TEST(ChipCase, ThePurchaseWindowFollowsTheLanguage) {
    ChipWorld w;
    // Takes the localization from the game's own container, so the language changes for the open
    // window as well.
    auto loc = w.engine.scene()
                   .Find("GameContext")
                   ->GetComponent<game::GameContext>()
                   ->container()
                   .Get<engine::Localization>();
    w.Press("shop");
    w.Press("buyChip:5");
    auto& window = w.control<game::BuyChipControl>(S::BuyChip);
    EXPECT_EQ(window.Desc->text, "Multiplies your income x10!");
    // The window stays open during the change, so its texts have to follow by themselves.
    ASSERT_TRUE(loc->SetLanguage("German"));
    // Checks the context's text, and the next line checks that the label shows the same, so a
    // failure tells which of the two did not follow.
    EXPECT_EQ(w.buy().Desc.Get(), "Vervielfacht deine Einnahmen x10!");
    EXPECT_EQ(window.Desc->text, w.buy().Desc.Get());
    // Only the word in front is translated; the duration itself reads 12h as it does in English.
    EXPECT_EQ(window.Time->text, "Dauer: 12h ");
    ASSERT_TRUE(loc->SetLanguage("Russian"));
    EXPECT_EQ(window.Desc->text, "Ускоряет добычу: x10!");
}

}  // namespace
