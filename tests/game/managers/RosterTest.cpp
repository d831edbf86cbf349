// The roster window: hires at the rising price, assignments, swaps and send-backs, the pages,
// and the cards' lock countdowns.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "RosterWorld.h"
#include "engine/log/Log.h"
#include "game/config/Configs.h"
#include "game/core/GameContext.h"
#include "game/economy/NumberFormatter.h"
#include "game/managers/ManagerTexts.h"

namespace {

using game::ConfigBuff;
using game::Manager;
using game::ManagerSkillType;
using game::ManagerType;
using game::ManagerWindowContext;
using rostertest::RosterWorld;

// Keeps the order of the cards, so callers can compare a page's sorting as well as its contents.
// Where order doesn't matter they sort the result themselves.
std::vector<int> Ids(const ManagerWindowContext::Items& items) {
    std::vector<int> ids;
    for (const auto& card : items) ids.push_back(card->config.id);
    return ids;
}

// Each row gives the hires so far, the price now and the text of the price after it. HirePaid
// leaves exactly 0 coins, so the next price is out of reach and must be red: with 3 hired, paying
// 800 leaves nothing against "3.2K".
TEST(Roster, EachHireCostsTheRisingPriceAndTheTextTurnsRedBelowIt) {
    RosterWorld w;
    w.Open(*w.floor(1).manager);
    const struct {
        int hired;
        double price;
        const char* next;
    } rows[] = {{0, 10, "20"},      {1, 20, "50"},       {2, 50, "800"},      {3, 800, "3.2K"},
                {4, 3200, "14.4K"}, {5, 14400, "64.8K"}, {6, 64800, "291.6K"}};
    for (const auto& r : rows) {
        ASSERT_EQ(Manager::Count, r.hired);
        EXPECT_EQ(w.roster().price, r.price);
        w.HirePaid();
        EXPECT_EQ(w.wallet().CoinsCount, 0) << r.hired;
        EXPECT_EQ(w.roster().PriceStr.Get(), r.next) << r.hired;
        EXPECT_EQ(w.roster().PriceColor.Get(), ManagerWindowContext::kPriceRed) << r.hired;
    }
    EXPECT_EQ(w.tutorial->hires, 7);

    // A coin short: nothing is bought, the message line shows, and the tutorial still hears.
    const double price = w.roster().price;
    // One coin below the price is the nearest miss in whole coins. Count, coins and the number
    // waiting must all stay as they were, so a refused hire can't take money or leave half a
    // manager behind.
    w.wallet().SetCoins(price - 1);
    const int waiting = w.roster().Count.Get();
    w.roster().BuyManager();
    EXPECT_EQ(Manager::Count, 7);
    EXPECT_EQ(w.wallet().CoinsCount, price - 1);
    EXPECT_EQ(w.roster().Count.Get(), waiting);
    EXPECT_TRUE(w.menu().IsMessageShown());
    // The tutorial's count goes to 8 while Manager::Count stays at 7: it hears of every press of
    // the buy button, not of every success.
    EXPECT_EQ(w.tutorial->hires, 8);
    // The price turns white the moment the coins reach it, red again below.
    w.wallet().ChangeCoins(1);
    // The wallet now holds exactly the price, so equality counts as enough. Half a coin less turns
    // the text red again, and no hire or Update call is needed in between.
    EXPECT_EQ(w.roster().PriceColor.Get(), ManagerWindowContext::kPriceWhite);
    w.wallet().ChangeCoins(-0.5);
    EXPECT_EQ(w.roster().PriceColor.Get(), ManagerWindowContext::kPriceRed);
}

TEST(Roster, AHireGoesOntoAnEmptyBuildingElseOntoThePageOfItsKind) {
    for (const bool staffed : {false, true}) {
        SCOPED_TRACE(staffed ? "a manager on the building" : "an empty building");
        RosterWorld w;
        Manager& figure = *w.floor(1).manager;
        // Init fills the figure without the roster, so Manager::Count isn't raised. That is why
        // the count is 1 after the hire in both cases.
        if (staffed) figure.Init(Manager::GetConfigById(3));
        w.Open(figure);
        const int before = figure.config.id;
        w.HirePaid();
        const auto& all = w.roster().ItemsAll;
        if (!staffed) {
            // Straight onto the building: the current card is his, the pages stay empty.
            ASSERT_NE(figure.type, ManagerType::Empty);
            ASSERT_NE(w.roster().CurrentItem.Get(), nullptr);
            EXPECT_EQ(w.roster().CurrentItem.Get()->config.type, figure.type);
            EXPECT_EQ(all.Count(), 0u);
            EXPECT_EQ(w.roster().Count.Get(), 0);
            EXPECT_TRUE(w.floor(1).IsManagerPresence());
        } else {
            // The Doctor stays; the new one waits on the page of his kind, shown now.
            EXPECT_EQ(figure.config.id, before);
            ASSERT_EQ(all.Count(), 1u);
            // A hire's kind is random, so the expected page is read from the new card instead of
            // being fixed. Both the window's selected page and the page really shown must follow
            // it.
            const ManagerType kind = all[0]->config.type;
            ASSERT_NE(w.roster().CollectionOf(kind), nullptr);
            EXPECT_EQ(Ids(*w.roster().CollectionOf(kind)), std::vector<int>{all[0]->config.id});
            EXPECT_EQ(w.roster().SelectPageType.Get(), static_cast<int>(kind));
            EXPECT_EQ(w.control().ShownPage(), kind);
            EXPECT_EQ(w.roster().Count.Get(), 1);
        }
        EXPECT_EQ(Manager::Count, 1);
    }
}

// Managers by kind and grade, over the pages and every building.
std::map<std::pair<int, int>, int> Staff(RosterWorld& w) {
    // Counts by kind and grade, not by id, so rows that share both, such as 8 and 11, add to the
    // same entry. Two maps are equal only when no such group has gained or lost a manager.
    std::map<std::pair<int, int>, int> out;
    // ItemsAll is left out on purpose: it holds the waiting managers a second time, and adding it
    // would count each of them twice.
    for (auto* items : {&w.roster().ItemsSpeed, &w.roster().ItemsSpeedLoad, &w.roster().ItemsPrice})
        for (const auto& card : *items)
            ++out[{static_cast<int>(card->config.type), static_cast<int>(card->config.skillType)}];
    for (Manager* m : w.Figures())
        if (m->type != ManagerType::Empty)
            ++out[{static_cast<int>(m->type), static_cast<int>(m->skillType)}];
    return out;
}

// Three hundred random steps, repeatable through the fixed seeds. No step may hire or dismiss, so
// the staff before and after must match, whichever mix of assigning, sending back and playing came
// up.
TEST(Roster, SwapsAndSendBacksKeepEveryManagerExactlyOnce) {
    engine::ScopedLogCapture log;  // a card of the wrong kind would be logged
    RosterWorld w(false, 11);
    std::vector<Manager*> figures = w.Figures();
    w.Open(*figures[0]);
    for (int i = 0; i < 9; ++i) w.HirePaid();  // one onto the bank, eight onto the pages
    engine::Random pick(5);
    for (int step = 0; step < 300; ++step) {
        // Range leaves out its upper bound, so this picks index 0 to 2: the bank, the warehouse or
        // the first floor. The figures stay put while their managers change, which keeps the
        // pointers collected at the start valid.
        Manager& figure = *figures[static_cast<std::size_t>(pick.Range(0, 3))];
        w.Open(figure);
        const auto before = Staff(w);
        const int op = pick.Range(0, 4);
        auto* page = w.roster().CollectionOf(static_cast<ManagerType>(pick.Range(0, 3)));
        // Numbers 0 and 1 assign a random card, 2 sends the current manager back and 3 plays. An
        // assignment drawn for an empty page falls through to the last branch, so it may play
        // instead, or do nothing if the figure is empty or locked.
        if (op < 2 && page->Count() > 0)
            (*page)[static_cast<std::size_t>(pick.Range(0, static_cast<int>(page->Count())))]
                ->Use();
        else if (op == 2)
            w.roster().Remove();
        else if (figure.type != ManagerType::Empty && figure.isPlay())
            figure.Play();
        w.menu().Back();
        ASSERT_EQ(Staff(w), before) << "step " << step;
        // Each waiting manager once on his page and once in ItemsAll.
        auto pages = Ids(w.roster().ItemsSpeed), speedLoad = Ids(w.roster().ItemsSpeedLoad),
             price = Ids(w.roster().ItemsPrice), all = Ids(w.roster().ItemsAll);
        pages.insert(pages.end(), speedLoad.begin(), speedLoad.end());
        pages.insert(pages.end(), price.begin(), price.end());
        std::sort(pages.begin(), pages.end());
        std::sort(all.begin(), all.end());
        ASSERT_EQ(pages, all) << "step " << step;
        int staffed = 0;
        for (Manager* m : figures) staffed += m->type != ManagerType::Empty;
        // Everyone ever hired is either waiting or on a building, so the two numbers must add up
        // to the nine hires. This catches a loss that a before and after comparison could miss if
        // it came from opening the window.
        ASSERT_EQ(static_cast<int>(pages.size()) + staffed, Manager::Count) << "step " << step;
        ASSERT_EQ(w.roster().Count.Get(), static_cast<int>(pages.size()));
        // Every seventh step moves time on by 37 s, 43 times in all, so later steps meet managers
        // in the middle of a play, at rest and free again.
        if (step % 7 == 0) w.Advance(37);  // plays end, rests run out
    }
    EXPECT_EQ(log.sink().Count(engine::LogLevel::Error, "OnChangeItems"), 0u);
}

TEST(Roster, APageSortsBestGradeFirstKeepingTheOrderOfEqualGrades) {
    RosterWorld w;
    auto& page = w.roster().ItemsSpeed;
    // Junior, Senior (Hooligan), Experienced, Senior again: told apart by their rest.
    const int ids[] = {2, 4, 3, 4};
    // The rests are 10, 20, 30 and 40 s, so the two Seniors carry 20 and 40. After sorting, the 20
    // s one must still come first, which shows that equal grades keep their order.
    for (int i = 0; i < 4; ++i) {
        ConfigBuff c = Manager::GetConfigById(ids[i]);
        c.unlockTime = engine::AddSeconds(w.roster().Now(), 10.0 * (i + 1));
        auto card = std::make_shared<game::ManagerItemContext>();
        card->Init(c);
        page.Add(card);
    }
    auto* first = page[0].get();
    ManagerWindowContext::Sort(page);
    EXPECT_EQ(Ids(page), (std::vector<int>{4, 4, 3, 2}));
    EXPECT_EQ(page[0]->config.unlockTime, engine::AddSeconds(w.roster().Now(), 20.0));
    EXPECT_EQ(page[1]->config.unlockTime, engine::AddSeconds(w.roster().Now(), 40.0));
    EXPECT_EQ(page[0].get(), first);  // the cards stay, their contents move
    // The first card held the Junior before the sort. Its name must follow the contents moved into
    // it, or the window would show the old text over a new manager.
    EXPECT_EQ(page[0]->Name.Get(), "Senior");
}

TEST(Roster, SendingBackLeavesTheBuildingEmptyAndTheCardLast) {
    RosterWorld w;
    game::Floor& floor = w.floor(1);
    w.Open(*floor.manager);
    // The first hire fills the floor and the other two wait on pages, so ItemsAll isn't empty when
    // the manager is sent back and being last in it means something.
    for (int i = 0; i < 3; ++i) w.HirePaid();
    // Saved before Remove, which resets the figure's type to Empty; the page checks below need the
    // kind he had.
    const ManagerType kind = floor.manager->type;
    floor.manager->Play();
    ASSERT_NE(floor.UseBuffconfig, std::nullopt);
    w.roster().Remove();
    EXPECT_EQ(floor.manager->type, ManagerType::Empty);
    EXPECT_FALSE(floor.IsManagerPresence());
    EXPECT_EQ(floor.UseBuffconfig, std::nullopt);
    EXPECT_EQ(floor.buffPrice, 1.0f);
    EXPECT_EQ(w.roster().CurrentItem.Get(), nullptr);
    EXPECT_EQ(w.control().ShownPage(), kind);
    EXPECT_EQ(w.roster().SelectPageType.Get(), static_cast<int>(kind));
    // Played, so he rests a whole duration; at the end of ItemsAll.
    const auto& last = *w.roster().ItemsAll[w.roster().ItemsAll.Count() - 1];
    EXPECT_EQ(last.config.type, kind);
    EXPECT_NEAR(engine::SecondsBetween(w.roster().Now(), last.config.unlockTime),
                last.config.durationBuff, 1e-3);
}

TEST(Roster, AssigningOneOfTwoCopiesTakesTheTappedOne) {
    for (const bool staffed : {false, true}) {
        SCOPED_TRACE(staffed ? "a swap" : "onto an empty building");
        RosterWorld w;
        Manager& figure = *w.floor(1).manager;
        if (staffed) figure.Init(Manager::GetConfigById(5));
        w.Open(figure);
        // Two Doctors wait: the first rests a minute, the second is free.
        auto& page = w.roster().ItemsSpeed;
        for (double rest : {60.0, 0.0}) {
            ConfigBuff c = Manager::GetConfigById(3);
            c.unlockTime = engine::AddSeconds(w.roster().Now(), rest);
            auto card = std::make_shared<game::ManagerItemContext>();
            card->Init(c);
            page.Add(card);
            // The page and ItemsAll get separate card objects with equal contents, so removing the
            // used card from ItemsAll can't rely on comparing pointers. The two Doctors share id 3
            // and differ only in their unlock time.
            auto copy = std::make_shared<game::ManagerItemContext>();
            copy->Init(c);
            w.roster().ItemsAll.Add(copy);
        }
        page[1]->Use();  // the free one
        EXPECT_TRUE(figure.isPlay()) << "he came free";
        ASSERT_EQ(page.Count(), 1u);
        EXPECT_GT(page[0]->config.unlockTime, w.roster().Now()) << "the resting one still waits";
        // One Doctor must be left here as well. Taking out every card with id 3 would give 0, and
        // missing the used one would give 2.
        EXPECT_EQ(std::count_if(w.roster().ItemsAll.begin(), w.roster().ItemsAll.end(),
                                [&](const auto& c) { return c->config.id == 3; }),
                  1);
        // The current card is no page's.
        for (const auto& card : page) EXPECT_NE(card.get(), w.roster().CurrentItem.Get());
    }
}

// The rest starts at the swap and lasts the Doctor's full 300 s, although he had played for only
// 100. The bar shows the share already rested: 60 s gives 60 / 300 = 0.2 and 150 s gives 0.5.
TEST(Roster, ALockedCardCountsItsRestDownAndFillsItsBar) {
    RosterWorld w;
    game::Floor& floor = w.floor(1);
    floor.manager->Init(Manager::GetConfigById(3));  // a Doctor: 300 s
    w.Open(*floor.manager);
    floor.manager->Play();
    w.Advance(100);  // 200 s of play left, forfeited by the swap
    ConfigBuff nerd = Manager::GetConfigById(6);
    auto card = std::make_shared<game::ManagerItemContext>();
    card->Init(nerd);
    w.roster().ItemsSpeedLoad.Add(card);
    w.roster().ItemsAll.Add(card);
    card->Use();
    ASSERT_EQ(w.roster().ItemsSpeed.Count(), 1u);
    // Holds a share of the card, so the same object is watched through every row while its texts
    // change.
    auto doctor = w.roster().ItemsSpeed[0];
    const struct {
        double after;  // seconds since the swap
        bool locked;
        const char* left;
        float pct;
    } rows[] = {{0, true, "5m ", 0.0f},
                {60, true, "4m ", 0.2f},
                {150, true, "2m 30s ", 0.5f},
                {299, true, "1s ", 0.99666667f},
                {301, false, nullptr, 0.0f}};
    double at = 0;
    for (const auto& r : rows) {
        // The times in the table count from the swap, so only the difference from the previous row
        // is advanced: from 60 to 150 that is 90 s.
        w.Advance(r.after - at);
        at = r.after;
        // Called by hand so that the card's texts belong to this exact moment before they are
        // read.
        w.roster().Update();
        EXPECT_EQ(doctor->IsVisibleLock.Get(), r.locked) << r.after;
        // Once the lock is gone its text and bar are hidden, so the last row checks only that the
        // lock has disappeared.
        if (!r.left) continue;
        EXPECT_EQ(doctor->TimeLock.Get(), r.left) << r.after;
        EXPECT_NEAR(doctor->UnlockPct.Get(), r.pct, 2e-4f) << r.after;
    }
}

TEST(Roster, ACardStillLockedGoesOnRestingOnTheBuilding) {
    RosterWorld w;
    Manager& figure = *w.city().Storage->manager;
    w.Open(figure);
    ConfigBuff nerd = Manager::GetConfigById(6);
    // The 90 s are set on the card before it is used, and the figure must take them over: its
    // label reads "1m 30s " straight after the assignment instead of offering the play button.
    nerd.unlockTime = engine::AddSeconds(w.roster().Now(), 90);
    auto card = std::make_shared<game::ManagerItemContext>();
    card->Init(nerd);
    w.roster().ItemsSpeedLoad.Add(card);
    w.roster().ItemsAll.Add(card);
    card->Use();
    EXPECT_FALSE(figure.isPlay());
    EXPECT_EQ(figure.lockTimeLbl->text, "1m 30s ");
    EXPECT_TRUE(figure.lockTimeLbl->gameObject().parent()->activeSelf());
    EXPECT_FALSE(figure.PlayBuffBtn->activeSelf());
    EXPECT_FALSE(w.roster().CurrentItem.Get()->IsVisiblePlay.Get());
    w.Advance(89);
    EXPECT_FALSE(figure.isPlay());
    // At 89 s one second of rest remained. This step reaches 91.5 s, past the end by more than a
    // second, so a timer that notices late has still fired.
    w.Advance(2.5);
    EXPECT_TRUE(figure.isPlay());
    EXPECT_TRUE(figure.PlayBuffBtn->activeSelf());
}

}  // namespace

namespace {

TEST(Roster, CardsFollowALanguageChange) {
    RosterWorld w;
    w.Open(*w.floor(1).manager);
    w.HirePaid();
    // The first hire goes onto the empty floor and becomes the current card, while the second
    // waits in ItemsAll. Both exist before the language changes, so their texts must be rewritten
    // and not merely built in German.
    w.HirePaid();
    auto localization = w.engine.scene()
                            .Find("GameContext")
                            ->GetComponent<game::GameContext>()
                            ->container()
                            .Get<engine::Localization>();
    ASSERT_TRUE(localization->SetLanguage("German"));
    const auto* current = w.roster().CurrentItem.Get();
    const auto& waiting = *w.roster().ItemsAll[0];
    for (const auto* card : {current, &waiting}) {
        EXPECT_EQ(card->Name.Get(),
                  localization->Get(game::manager_texts::SkillKey(card->config.skillType)));
        // A match at position 0 means that the text starts with the German word; the duration
        // after it depends on which manager was hired.
        EXPECT_EQ(card->DurationDesc.Get().rfind("Dauer: ", 0), 0u) << card->DurationDesc.Get();
    }
}

}  // namespace
