/*
 * Works out the coins earned during an absence, shows them and pays them out once. Init turns the
 * seconds away into Add, fills the bound texts and marks the amount as pending; both buttons pay
 * through Take, which clears that mark, so a second press brings nothing until Init runs again.
 */
#include "game/economy/PassiveIncomeContext.h"

#include <cmath>

#include "game/core/TimeHelper.h"
#include "game/economy/NumberFormatter.h"
#include "game/ui/MainMenuController.h"

namespace game {

PassiveIncomeContext::PassiveIncomeContext() {
    Register("CoinView", CoinView);
    Register("Time", Time);
    Register("Limit", Limit);
}

void PassiveIncomeContext::Inject(engine::Container& container) {
    // Both services are optional: one that is not bound is not filled in, and the code below tests
    // for it before use.
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
}

const char* PassiveIncomeContext::LimitKey() const {
    switch (LimitLink) {
        case PlayerComtext::ChainLink::Floors:
            return kLimitFloors;
        case PlayerComtext::ChainLink::Storage:
            return kLimitStorage;
        case PlayerComtext::ChainLink::Bank:
            break;
    }
    return kLimitBank;
}

void PassiveIncomeContext::Init(double deltaTime) {
    PlayerComtext* wallet = PlayerComtext::instance;
    const double rate = wallet ? wallet->PassiveIncome : 0.0;
    // A rate of 2 over 3600 s gives 7200 coins.
    Add = rate * deltaTime;
    CoinView.Set(NumberFormatter::Minify(Add));
    Time.Set(TimeHelper::GetTime(static_cast<int>(deltaTime), false, "{0}{1}{2}{3}"));
    // The same three figures the rate was computed from.
    LimitLink = PlayerComtext::ChainLink::Bank;
    if (wallet && wallet->PassiveIncomeSource)
        if (const auto figures = wallet->PassiveIncomeSource()) {
            const auto [f, s, b] = *figures;
            LimitLink = PlayerComtext::WeakestLink(f, s, b);
        }
    // Without a localization the key itself is shown.
    Limit.Set(localization_ ? localization_->Get(LimitKey()) : std::string(LimitKey()));
    pending_ = true;
}

bool PassiveIncomeContext::Take(double factor) {
    MainMenuController* menu = MainMenuController::Instance;
    // The menu goes back even when nothing is pending; only the payment depends on the mark.
    if (menu) menu->Back();
    if (!pending_) return false;
    pending_ = false;
    if (menu) menu->BoomCoin(engine::Vec3{});
    if (PlayerComtext::instance) PlayerComtext::instance->ChangeCoins(factor * Add);
    return true;
}

void PassiveIncomeContext::GetOnClick() {
    // Only a payment that went through can lead on to the rating window, and the doubling button
    // does not ask for it.
    if (!Take(1.0)) return;
    MainMenuController* menu = MainMenuController::Instance;
    if (settings_ && menu && settings_->GetInt("IsSetRaiting", 0) == 0 &&
        settings_->GetInt("countStart", 0) > 1 && menu->GetInformer(MainMenuState::SetRating))
        menu->ChangeState(MainMenuState::SetRating, true, false);
}

void PassiveIncomeContext::Get2XOnClick() { Take(2.0); }

}  // namespace game
