// What the floor, the warehouse and the bank do alike: level-up markers, the passive income
// after an upgrade, the level text in the player's language, the price buff's safety.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ChainWorld.h"
#include "engine/log/Log.h"
#include "engine/ui/Localization.h"
#include "game/city/CityController.h"
#include "game/scenes/CityScene.h"

namespace {
using namespace chaintest;

struct Kind {
    const char* name;
    std::function<game::Building*(ChainWorld&)> make;
    // The coins that pay exactly for n upgrades from level 1.
    std::function<double(int n)> costFromOne;
};

const Kind kKinds[] = {
    {"floor", [](ChainWorld& w) -> game::Building* { return w.AddFloor(1); },
     [](int n) { return game::Configs::instance->GetCostUpgradeFloor(1, 1, n); }},
    {"warehouse", [](ChainWorld& w) -> game::Building* { return w.AddStorage(w.Road(-100, 100)); },
     [](int n) { return game::Configs::instance->GetCostUpgradeStorage(1, n); }},
    {"bank", [](ChainWorld& w) -> game::Building* { return w.AddBank(); },
     [](int n) { return game::Configs::instance->GetCostUpgradeBank(1, n); }},
};

int MarkersShown(const game::Building& b) {
    int shown = 0;
    for (auto* up : b.LevelUp) shown += up->activeSelf() ? 1 : 0;
    return shown;
}

TEST(BuildingShared, LevelUpMarkersFollowTheCoinsHalfASecondAfterSetUp) {
    const struct {
        int affordable;  // levels the balance pays for exactly
        int markers;
    } cases[] = {{0, 0}, {1, 1}, {19, 1}, {20, 2}, {29, 2}, {30, 3}};
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ChainWorld w;
        game::Building* b = kind.make(w);
        ASSERT_GE(b->LevelUp.size(), 3u);
        // Before the half second the markers do not listen yet.
        w.wallet().SetCoins(kind.costFromOne(30));
        EXPECT_EQ(MarkersShown(*b), 0);
        w.Run(0.6);
        for (const auto& c : cases) {
            // A coin short of the next level keeps the count where it is.
            const double coins =
                c.affordable == 0 ? kind.costFromOne(1) * 0.999 : kind.costFromOne(c.affordable);
            w.wallet().SetCoins(coins);
            EXPECT_EQ(MarkersShown(*b), c.markers) << c.affordable << " levels";
        }
    }
}

TEST(BuildingShared, PriceBuffWithoutTimersIsNotAppliedAndSaysWhy) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ChainWorld w;
        game::Building* b = kind.make(w);
        b->CooldownManager = nullptr;
        engine::ScopedLogCapture log;
        game::ConfigBuff buff;
        buff.buffPrice = 0.5f;
        buff.durationBuff = 10;
        b->UseBuff(buff);
        EXPECT_EQ(b->buffPrice, 1.0f);
        EXPECT_EQ(b->GetDeltaConfig(1).Price, kind.costFromOne(1));
        EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Warning, "no timer service"));
        b->StopBuff();
        EXPECT_EQ(b->buffPrice, 1.0f);
    }
}

TEST(BuildingShared, LevelTextFollowsTheLanguage) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ChainWorld w;
        game::Building* b = kind.make(w);
        auto localization = w.context->container().Get<engine::Localization>();
        ASSERT_TRUE(localization && b->LevelStr);
        b->Upgrade(6);
        ASSERT_TRUE(localization->SetLanguage("German"));
        EXPECT_EQ(b->LevelStr->text, "Stufe 7");
        ASSERT_TRUE(localization->SetLanguage("Japanese"));
        EXPECT_EQ(b->LevelStr->text, "レベル 7");
    }
}

// In the city the wallet's rate is the weakest link's; an upgrade of that link changes it at
// once, whichever kind of building it is.
TEST(BuildingShared, AnUpgradeOfTheWeakestLinkRecomputesThePassiveIncome) {
    using Pick = game::Building* (*)(game::CityController&);
    const struct {
        const char* name;
        Pick weakest;
        Pick others[2];
    } cases[] = {
        {"floor",
         [](game::CityController& c) -> game::Building* { return c.Floors.at(0); },
         {[](game::CityController& c) -> game::Building* { return c.Storage; },
          [](game::CityController& c) -> game::Building* { return c.Bank; }}},
        {"warehouse",
         [](game::CityController& c) -> game::Building* { return c.Storage; },
         {[](game::CityController& c) -> game::Building* { return c.Floors.at(0); },
          [](game::CityController& c) -> game::Building* { return c.Bank; }}},
        {"bank",
         [](game::CityController& c) -> game::Building* { return c.Bank; },
         {[](game::CityController& c) -> game::Building* { return c.Floors.at(0); },
          [](game::CityController& c) -> game::Building* { return c.Storage; }}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChainWorld w;
        w.scene().Instantiate(game::CityScene::kCity);
        game::CityController& city = *game::CityController::instance;
        // The wallet reads the city already while the first floor is set up, before any frame.
        EXPECT_DOUBLE_EQ(w.wallet().PassiveIncome, city.Floors.at(0)->config.PassiveIncome / 10);
        game::Building* weakest = c.weakest(city);
        // The others far ahead, so that this one is the weakest before and after its upgrade.
        for (Pick pick : c.others) pick(city)->Upgrade(599);
        weakest->Upgrade(1);
        EXPECT_DOUBLE_EQ(w.wallet().PassiveIncome, weakest->config.PassiveIncome / 10);
        for (Pick pick : c.others)
            EXPECT_GT(pick(city)->config.PassiveIncome, weakest->config.PassiveIncome);
    }
}

}  // namespace
