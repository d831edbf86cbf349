/*
 * Sells a day of passive income for dollars. The label and the purchase share one calculation, so
 * the figure shown and the coins credited differ only if the income has changed since the last
 * Refresh.
 */
#include "game/ui/BuyCoins.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/economy/NumberFormatter.h"
#include "game/economy/PlayerComtext.h"
#include "game/ui/MainMenuController.h"

namespace game {

double BuyCoins::DayOfIncome() {
    // At 2 coins a second this gives 2 * 86400 = 172800; with no wallet it is 0.
    return PlayerComtext::instance ? PlayerComtext::instance->PassiveIncome * kDay : 0.0;
}

void BuyCoins::Refresh() {
    if (countLbl) countLbl->text = NumberFormatter::Minify(DayOfIncome());
}

void BuyCoins::OnClick() {
    PlayerComtext* wallet = PlayerComtext::instance;
    MainMenuController* menu = MainMenuController::Instance;
    if (!wallet) return;
    if (wallet->DollarCount >= price) {
        wallet->ChangeDollar(-price);
        if (menu)
            menu->BoomCoin(fromBoom ? fromBoom->transform().position() : transform().position());
        wallet->ChangeCoins(DayOfIncome());
        return;
    }
    if (menu) menu->ChangeState(MainMenuState::NotEnoughDollars, true, false);
}

}  // namespace game
