/*
 * Exercises the wallet alone, without a scene or an engine: its two balances, the texts bound to
 * them, the events raised on a change and the passive income figure. A test changes a balance
 * through the wallet's methods, then reads the bound text and the event counters, so one call is
 * checked on both paths.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "game/economy/PlayerComtext.h"

namespace {

using game::PlayerComtext;

TEST(PlayerComtext, FreshWalletHoldsAHundredOfEachAndPublishesItself) {
    {
        PlayerComtext wallet;
        EXPECT_EQ(PlayerComtext::instance, &wallet);
        EXPECT_EQ(wallet.CoinsCount, 100.0);
        EXPECT_EQ(wallet.DollarCount, 100.0);
        auto* coins = wallet.FindAs<engine::Property<std::string>>("CoinView");
        auto* dollars = wallet.FindAs<engine::Property<std::string>>("DollarView");
        ASSERT_NE(coins, nullptr);
        ASSERT_NE(dollars, nullptr);
        EXPECT_EQ(coins->Get(), "100");
        EXPECT_EQ(dollars->Get(), "100");
        EXPECT_NE(wallet.FindAs<engine::Property<std::string>>("PassiveIncomeView"), nullptr);
    }
    // The inner scope has just destroyed the wallet, and its destructor must clear the static
    // pointer, or later readers would follow it to a dead object.
    EXPECT_EQ(PlayerComtext::instance, nullptr);
}

TEST(PlayerComtext, EveryBalanceChangeUpdatesItsTextAndRaisesItsEvent) {
    PlayerComtext wallet;
    int coinEvents = 0, dollarEvents = 0;
    wallet.OnChangeCoin += [&] { ++coinEvents; };
    wallet.OnChangeDollar += [&] { ++dollarEvents; };

    wallet.ChangeCoins(-250);  // overspent by a careless caller
    EXPECT_EQ(wallet.CoinsCount, -150.0);
    EXPECT_EQ(wallet.CoinView.Get(), "0");
    EXPECT_EQ(coinEvents, 1);
    wallet.ChangeCoins(150);  // back to 0: the text stays "0", the event still comes
    EXPECT_EQ(coinEvents, 2);
    wallet.SetCoins(1.5e6);
    EXPECT_EQ(wallet.CoinView.Get(), "1.5M");
    EXPECT_EQ(coinEvents, 3);

    // Takes 100 down to -3. Dollars show the sign, whereas the coin text above turns -150 into
    // "0".
    wallet.ChangeDollar(-103);
    EXPECT_EQ(wallet.DollarView.Get(), "-3");
    wallet.SetDollar(2.5);
    EXPECT_EQ(wallet.DollarView.Get(), "2.5");
    EXPECT_EQ(dollarEvents, 2);
    EXPECT_EQ(coinEvents, 3);
}

TEST(PlayerComtext, PassiveIncomeFigureIsTheStrictlyWeakestLink) {
    struct Case {
        double f, s, b, figure;
    };
    // A figure wins only if it is strictly below the others. With {1, 1, 3} neither 1 beats the
    // other, so the choice falls through to the bank's 3.
    const Case cases[] = {
        {1, 2, 3, 1}, {2, 1, 3, 1}, {3, 2, 1, 1},
        {1, 1, 3, 3},  // floors and storage tie below the bank: the bank's figure
        {2, 1, 1, 1}, {5, 5, 5, 5}, {0, 0, 7, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerComtext::PassiveIncomeFigure(c.f, c.s, c.b), c.figure)
            << c.f << " " << c.s << " " << c.b;
}

TEST(PlayerComtext, ChangePassiveIncomeReadsTheCityQuietly) {
    PlayerComtext wallet;
    int events = 0;
    wallet.OnPassiveIncome += [&] { ++events; };
    wallet.OnChangeCoin += [&] { ++events; };

    wallet.ChangePassiveIncome();  // no city yet
    EXPECT_EQ(wallet.PassiveIncome, 0.0);
    EXPECT_EQ(wallet.PassiveIncomeView.Get(), "0 /s");

    wallet.PassiveIncomeSource = [] {
        return PlayerComtext::PassiveIncomeFigures{
            std::make_tuple(20.0 / 6, 37.5, 1000 / 17.985611510791365)};
    };
    wallet.ChangePassiveIncome();
    // The floors' 20 / 6 = 3.33 is the weakest of the three figures, and the wallet keeps a tenth
    // of it: 0.333, shown as "0.33 /s".
    EXPECT_DOUBLE_EQ(wallet.PassiveIncome, 20.0 / 6 / 10);
    EXPECT_EQ(wallet.PassiveIncomeView.Get(), "0.33 /s");

    // An empty result from the source must reset the earlier 0.33 to zero, not leave it standing.
    wallet.PassiveIncomeSource = [] { return PlayerComtext::PassiveIncomeFigures{}; };
    wallet.ChangePassiveIncome();
    EXPECT_EQ(wallet.PassiveIncomeView.Get(), "0 /s");
    EXPECT_EQ(events, 0);
}

}  // namespace
