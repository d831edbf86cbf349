#pragma once
// The wallet: coins, dollars and the passive-income rate, with their display texts and
// change events. It does not check balances; a spending caller compares first.
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "engine/binding/Property.h"
#include "engine/di/Injectable.h"
#include "engine/util/Event.h"

namespace game {

class PlayerComtext : public engine::Context, public engine::Injectable {
  public:
    // The city's production figures (floors F, storage S, bank B), or none without a city.
    using PassiveIncomeFigures = std::optional<std::tuple<double, double, double>>;

    static PlayerComtext* instance;

    // Starts a new game's wallet: 100 coins and 100 dollars.
    PlayerComtext();
    ~PlayerComtext() override;
    PlayerComtext(const PlayerComtext&) = delete;
    PlayerComtext& operator=(const PlayerComtext&) = delete;

    void OnInject() override {}

    void SetCoins(double newVal);
    // A negative delta spends.
    void ChangeCoins(double delta);
    void SetDollar(double newVal);
    void ChangeDollar(double delta);
    // Recomputes the rate from the city's figures; raises no event.
    void ChangePassiveIncome();

    // The output of the weakest link of the chain. Comparisons are strict: with F equal to
    // S and both below B, the bank's figure wins.
    static double PassiveIncomeFigure(double floorsF, double storageS, double bankB);
    // Which link that figure is: the floors, the warehouse's truck or the bank's cars.
    enum class ChainLink { Floors, Storage, Bank };
    static ChainLink WeakestLink(double floorsF, double storageS, double bankB);

    double CoinsCount = 0.0;
    double DollarCount = 0.0;
    // Coins per second.
    double PassiveIncome = 0.0;

    engine::Property<std::string> CoinView;
    engine::Property<std::string> DollarView;
    engine::Property<std::string> PassiveIncomeView;

    engine::Event<> OnChangeCoin;
    engine::Event<> OnChangeDollar;
    // Raised once after a saved game has been loaded.
    engine::Event<> OnPassiveIncome;

    // Set by the city once it exists; unset means there is no city and no income.
    std::function<PassiveIncomeFigures()> PassiveIncomeSource;
};

}  // namespace game
