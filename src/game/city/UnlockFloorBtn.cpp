/*
 * Shows the next floor's coin price and turns a click into a construction site. Init looks up the
 * price and subscribes to the wallet's coin changes, at once or, when there is no wallet yet,
 * after a one-second wait; each change then recolours the label. OnClick compares the coins with
 * the same stored Price, has the city create the site and then takes the coins.
 */
#include "game/city/UnlockFloorBtn.h"

#include "engine/render/Label.h"
#include "engine/scene/AliveCallback.h"
#include "engine/scene/Scene.h"
#include "game/city/CityController.h"
#include "game/config/Configs.h"
#include "game/economy/NumberFormatter.h"
#include "game/economy/PlayerComtext.h"
#include "game/ui/MainMenuController.h"

namespace game {

UnlockFloorBtn::~UnlockFloorBtn() = default;

void UnlockFloorBtn::Init(CityController* c, int id) {
    city = c;
    maxId = id;
    // Unlock prices are indexed from 0, so floor 3 reads entry 2.
    Price = Configs::instance ? Configs::instance->GetUnlockPrice(id - 1) : 0.0;
    if (unlockPriceLbl) unlockPriceLbl->text = NumberFormatter::Minify(Price);
    if (PlayerComtext::instance)
        Subscribe();
    else
        StartRoutine(SubscribeLater());
}

engine::Routine UnlockFloorBtn::SubscribeLater() {
    co_await engine::WaitSeconds(1.0f);
    if (PlayerComtext::instance) Subscribe();
}

void UnlockFloorBtn::Subscribe() {
    // A held token means the button already listens, so a second call adds no duplicate callback.
    if (coinToken_) return;
    coinToken_ = PlayerComtext::instance->OnChangeCoin.Subscribe(
        engine::AliveCallback(this, [](UnlockFloorBtn& b) { b.UpdatePriceColor(); }));
    // Colours the label now instead of waiting for the first coin change.
    UpdatePriceColor();
}

bool UnlockFloorBtn::IsAffordable() const {
    return PlayerComtext::instance && PlayerComtext::instance->CoinsCount >= Price;
}

void UnlockFloorBtn::UpdatePriceColor() {
    if (!PlayerComtext::instance || !unlockPriceLbl) return;
    unlockPriceLbl->color = IsAffordable() ? kWhite : kRed;
}

void UnlockFloorBtn::OnClick() {
    PlayerComtext* wallet = PlayerComtext::instance;
    if (wallet && wallet->CoinsCount >= Price && city) {
        // The city replaces this button by the site (this object goes at the frame's end).
        const double price = Price;
        city->CreateTimerBuilding(0.0f);
        wallet->ChangeCoins(-price);
        return;
    }
    if (MainMenuController::Instance) MainMenuController::Instance->ShowMessage();
}

void UnlockFloorBtn::OnDestroy() {
    if (PlayerComtext::instance && coinToken_)
        PlayerComtext::instance->OnChangeCoin.Unsubscribe(coinToken_);
}

}  // namespace game
