#pragma once
// View-model of the offline-income window: the coins the city earned while the game was away,
// the time away, and the link of the production chain that held the income back, so the
// player knows what to upgrade next. The coins are credited once per offer.
#include <memory>
#include <string>

#include "engine/binding/Property.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Localization.h"
#include "game/economy/PlayerComtext.h"

namespace game {

class PassiveIncomeContext : public engine::Context, public engine::Injectable {
  public:
    // The localised texts naming the weakest link.
    static constexpr const char* kLimitFloors = "Медленнее всех: рестораны";
    static constexpr const char* kLimitStorage = "Медленнее всех: грузовик склада";
    static constexpr const char* kLimitBank = "Медленнее всех: инкассаторы банка";

    PassiveIncomeContext();

    void Inject(engine::Container& container) override;
    void OnInject() override {}

    // Fills the window for deltaTime seconds away at the wallet's rate, as a new offer.
    void Init(double deltaTime);
    // Take: closes the window, the coin burst, the coins; then the rating window on a later
    // start while the player has not rated the game (where the menu has that window).
    void GetOnClick();
    // Take twice as much; never asks for a rating.
    void Get2XOnClick();

    double Add = 0.0;
    engine::Property<std::string> CoinView;
    engine::Property<std::string> Time;
    // The weakest link's text, in the language of the moment of the offer (the window's label
    // follows the language by LimitKey).
    engine::Property<std::string> Limit;
    PlayerComtext::ChainLink LimitLink = PlayerComtext::ChainLink::Bank;
    // The key of Limit's text.
    const char* LimitKey() const;
    // True from Init until the coins are taken.
    bool IsPending() const { return pending_; }

  private:
    // Closes the window and credits factor x Add once; false when the offer was already taken.
    bool Take(double factor);

    std::shared_ptr<engine::SettingsStore> settings_;
    std::shared_ptr<engine::Localization> localization_;
    bool pending_ = false;
};

}  // namespace game
