/*
 * Holds the balances and the income rate and keeps the text shown for each in step with its
 * number. The methods that change coins or dollars work in one order, number, text, event, so a
 * listener finds both up to date. The rate does not follow the city by itself: it changes when
 * ChangePassiveIncome is called.
 */
#include "game/economy/PlayerComtext.h"

#include "engine/util/CompositeFormat.h"
#include "game/economy/NumberFormatter.h"

namespace game {

PlayerComtext* PlayerComtext::instance = nullptr;

PlayerComtext::PlayerComtext() {
    Register("CoinView", CoinView);
    Register("DollarView", DollarView);
    Register("PassiveIncomeView", PassiveIncomeView);
    instance = this;
    ChangeCoins(100);
    ChangeDollar(100);
}

PlayerComtext::~PlayerComtext() {
    // A wallet created later may have taken the place already; it is then left there.
    if (instance == this) instance = nullptr;
}

void PlayerComtext::SetCoins(double newVal) {
    CoinsCount = newVal;
    CoinView.Set(NumberFormatter::Minify(newVal));
    engine::TryCall(OnChangeCoin);
}

void PlayerComtext::ChangeCoins(double delta) {
    CoinsCount += delta;
    CoinView.Set(NumberFormatter::Minify(CoinsCount));
    engine::TryCall(OnChangeCoin);
}

void PlayerComtext::SetDollar(double newVal) {
    DollarCount = newVal;
    DollarView.Set(NumberFormatter::ToPlainText(newVal));
    engine::TryCall(OnChangeDollar);
}

void PlayerComtext::ChangeDollar(double delta) {
    DollarCount += delta;
    DollarView.Set(NumberFormatter::ToPlainText(DollarCount));
    engine::TryCall(OnChangeDollar);
}

double PlayerComtext::PassiveIncomeFigure(double floorsF, double storageS, double bankB) {
    if (floorsF < storageS && floorsF < bankB) return floorsF;
    if (storageS < floorsF && storageS < bankB) return storageS;
    return bankB;
}

void PlayerComtext::ChangePassiveIncome() {
    double figure = 0.0;
    if (PassiveIncomeSource) {
        if (const auto figures = PassiveIncomeSource()) {
            const auto [f, s, b] = *figures;
            figure = PassiveIncomeFigure(f, s, b);
        }
    }
    // A tenth of the figure: floors 30, storage 20 and bank 50 pick 20, which gives 2 coins per
    // second. Without a source or figures it is 0.
    PassiveIncome = figure / 10;
    PassiveIncomeView.Set(
        engine::CompositeFormat("{0} /s", {NumberFormatter::Minify(PassiveIncome)}));
}

}  // namespace game
