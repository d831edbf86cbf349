#pragma once
// The upgrade window: one building (a floor, the warehouse or the bank), what the pending
// upgrade changes, its price and dollar bonus, and the press that performs it. The step
// buttons choose how many levels a press buys; -1 is as many as the coins pay for.
//
// The window rebinds on every change of the coin balance while it exists, shown or not, so
// the price turns white or red as the coins move.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/render/Color.h"
#include "engine/scene/Handle.h"
#include "game/config/ConfigLevel.h"
#include "game/ui/BaseControlInformer.h"

namespace engine {
class GameObject;
class LabelWidget;
class Localization;
class ProgressBar;
class SettingsStore;
class TweenAlpha;
class TweenScale;
}  // namespace engine

namespace game {

class BaseUpgradeObj;
class IAnalytics;

class UpgradeFloorControl : public BaseControlInformer, public engine::Injectable {
  public:
    static constexpr engine::Color kPriceWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kPriceRed{1.0f, 0.3f, 0.25f, 1.0f};

    // The building shown; buildings live as long as the city, the handle covers the scene's end.
    engine::Handle<BaseUpgradeObj> upgradeObj;
    // Levels per press: 1 at start; -1 for as many as the coins pay for.
    int deltaUpgrade = 1;

    // ---- scene values ----
    engine::LabelWidget* Title = nullptr;
    engine::LabelWidget* lvlLbl = nullptr;
    engine::LabelWidget* WorkerCount = nullptr;
    engine::LabelWidget* DeltaWorkerCount = nullptr;
    engine::LabelWidget* LoadingSpeed = nullptr;
    engine::LabelWidget* DeltaLoadingSpeed = nullptr;
    engine::LabelWidget* MaxCapacity = nullptr;
    engine::LabelWidget* DeltaMaxCapacity = nullptr;
    engine::LabelWidget* WorkerSpeed = nullptr;
    engine::LabelWidget* DeltaWorkerSpeed = nullptr;
    engine::LabelWidget* PassiveIncome = nullptr;
    engine::LabelWidget* DeltaPassiveIncome = nullptr;
    engine::LabelWidget* Price = nullptr;
    engine::LabelWidget* UpgradeLbl = nullptr;
    engine::LabelWidget* Bonus = nullptr;
    engine::LabelWidget* NextBoost = nullptr;
    engine::ProgressBar* BonusPct = nullptr;
    engine::ProgressBar* BonusNextPct = nullptr;
    engine::GameObject* iconBurger = nullptr;
    engine::GameObject* iconStorage = nullptr;
    engine::GameObject* iconBank = nullptr;
    engine::GameObject* fromBoom = nullptr;
    engine::TweenAlpha* tweenAlpha = nullptr;
    engine::TweenScale* tweenScale = nullptr;

    // ---- services ----
    std::shared_ptr<engine::Localization> Localization;  // optional: keys show as they are
    std::shared_ptr<IAnalytics> Analytics;               // optional

    ~UpgradeFloorControl() override;

    void Inject(engine::Container& container) override;
    void OnInject() override {}

    void Init(BaseUpgradeObj* building);
    void SetSpeed(int speed);
    // Fills every widget from the building and the coin balance.
    void Bind();
    // The upgrade button's press.
    void OnClickUpgrateBtn();

    void Show() override;
    void Hide() override {}

    std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const override;
    std::optional<std::string> PriceColor() const override;
    std::vector<std::pair<std::string, const engine::ProgressBar*>> NamedBars() const override;
    std::vector<std::pair<std::string, const engine::GameObject*>> NamedImages() const override;

    BaseUpgradeObj* building() const;
    // The levels one press buys now and their difference record. With -1 it is the largest
    // count whose shown price the coins cover (one level when none is affordable).
    std::pair<int, ConfigLevel> PendingUpgrade(double coins) const;
    bool priceAffordable() const { return priceAffordable_; }

  protected:
    void Awake() override;

  private:
    bool priceAffordable_ = false;
    std::shared_ptr<engine::SettingsStore> settings_;  // reduced motion
    bool injected_ = false;
};

}  // namespace game
