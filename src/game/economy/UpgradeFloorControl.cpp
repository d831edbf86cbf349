/*
 * Turns one building's config and the coin balance into the window's texts, bars and icons, and
 * carries out the purchase on offer. Init and SetSpeed change what is pending and call Bind; coin
 * and language events call the same Bind. Bind and the press both take the price from
 * PendingUpgrade, so the price shown and the price charged come from one calculation. A press that
 * can be paid gives the dollar bonus, upgrades the building and then takes the coins.
 */
#include "game/economy/UpgradeFloorControl.h"

#include <cmath>

#include "engine/di/Container.h"
#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "game/buildings/BaseUpgradeObj.h"
#include "game/buildings/BuildingText.h"
#include "game/economy/NumberFormatter.h"
#include "game/economy/PlayerComtext.h"
#include "game/services/IAnalytics.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/OpeningTweens.h"
#include "game/ui/PlayerSettings.h"
#include "game/ui/SoundManager.h"
#include "game/ui/Tutorial.h"

namespace game {
namespace {

// Writes only on a difference, so the rebind on each coin change leaves unchanged labels alone. A
// null label is skipped.
void SetText(engine::LabelWidget* label, std::string text) {
    if (label && label->text != text) label->text = std::move(text);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

UpgradeFloorControl::~UpgradeFloorControl() = default;

// A service the container does not bind stays null, and the code below copes without it. injected_
// is set even then, so Show does not ask again.
void UpgradeFloorControl::Inject(engine::Container& container) {
    if (container.IsBound<engine::Localization>()) container.Fill(Localization);
    if (container.IsBound<IAnalytics>()) container.Fill(Analytics);
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
    injected_ = true;
}

void UpgradeFloorControl::Awake() {
    // Must come before the language subscription below, which needs Localization filled.
    RequestInjection();
    if (PlayerComtext* wallet = PlayerComtext::instance) {
        wallet->OnChangeCoin.Subscribe(
            engine::AliveCallback(this, [](UpgradeFloorControl& w) { w.Bind(); }));
    }
    if (Localization)
        Localization->OnLanguageChanged.Subscribe(
            engine::AliveCallback(this, [](UpgradeFloorControl& w) { w.Bind(); }));
    Bind();
}

BaseUpgradeObj* UpgradeFloorControl::building() const { return scene().Resolve(upgradeObj); }

void UpgradeFloorControl::Init(BaseUpgradeObj* b) {
    // Opened before its first activation, the window still shows localised texts at once.
    if (!Localization) RequestInjection();
    upgradeObj = engine::HandleOf(b);
    Bind();
}

void UpgradeFloorControl::SetSpeed(int speed) {
    // -1 is stored as it is and turned into a count only in PendingUpgrade, so that count follows
    // the coins instead of being fixed at the press of the step button.
    deltaUpgrade = speed;
    Bind();
}

std::pair<int, ConfigLevel> UpgradeFloorControl::PendingUpgrade(double coins) const {
    BaseUpgradeObj* b = building();
    if (!b) return {0, ConfigLevel{}};
    // A fixed step comes back as chosen, whether or not the coins cover it; the callers compare
    // the price themselves.
    if (deltaUpgrade != -1) return {deltaUpgrade, b->GetDeltaConfig(deltaUpgrade)};
    // The count walks the prices level by level, the shown price is one sum times the price
    // factor: at the exact boundary the sum can come out a hair above the coins. The step then
    // offers one level less rather than a red price for levels it called affordable.
    int n = b->GetMaxCountUpgrade(coins);
    ConfigLevel d = b->GetDeltaConfig(n);
    // With 1000 coins, a count of 5 priced at 1000.0001 drops to 4, and the record is fetched
    // again so that count and price stay a pair. The loop stops at 1, so one level can come back
    // at a price above the coins.
    while (n > 1 && coins < d.Price) {
        --n;
        d = b->GetDeltaConfig(n);
    }
    return {n, d};
}

void UpgradeFloorControl::Bind() {
    BaseUpgradeObj* b = building();
    // Awake and the events can call this before Init has given a building; the widgets then keep
    // what they have.
    if (!b) return;
    // Without a wallet the balance counts as 0, so any price above zero shows red.
    const double coins = PlayerComtext::instance ? PlayerComtext::instance->CoinsCount : 0.0;
    const engine::Localization* loc = Localization.get();

    SetText(Title, b->GetTitle());
    const ConfigLevel c = b->GetConfig();
    // c holds the values at the present level, d what the pending levels change. Plain labels read
    // c; the Delta labels, price, bonus, bars and next boost read d.
    const ConfigLevel d = PendingUpgrade(coins).second;

    SetText(WorkerCount, NumberFormatter::Pattern(static_cast<float>(c.WorkerCount), "#.##"));
    SetText(DeltaWorkerCount, "+" + std::to_string(d.WorkerCount));
    SetText(LoadingSpeed, NumberFormatter::Minify(c.LoadingSpeed) + " /s");
    SetText(DeltaLoadingSpeed, "+" + NumberFormatter::Minify(d.LoadingSpeed));
    SetText(MaxCapacity, NumberFormatter::Minify(c.MaxCapacity));
    SetText(DeltaMaxCapacity, "+" + NumberFormatter::Minify(d.MaxCapacity));
    if (BonusPct) BonusPct->value = d.BonusPct;
    if (BonusNextPct) BonusNextPct->value = d.BonusNextPct;
    SetText(Bonus, "+" + std::to_string(d.Bonus));
    SetText(WorkerSpeed, NumberFormatter::Pattern(c.WorkerSpeed, "#.##"));
    // A floor's workers slow down with each level, yet the change reads as a gain.
    const float speedChange = std::fabs(d.WorkerSpeed);
    // fabs has dropped the sign, so the fixed plus fits a slowdown too: a change of -0.4 is passed
    // on as 0.4 with the pattern "0.##", one of -1.5 as 1.5 with "#.##".
    SetText(DeltaWorkerSpeed,
            "+" + NumberFormatter::Pattern(speedChange, speedChange < 1.0f ? "0.##" : "#.##"));
    SetText(Price, NumberFormatter::Minify(d.Price));
    // A price equal to the balance counts as affordable, matching the press, which refuses only
    // when the coins are below the price.
    priceAffordable_ = coins >= d.Price;
    if (Price) Price->color = priceAffordable_ ? kPriceWhite : kPriceRed;
    SetText(PassiveIncome, NumberFormatter::Minify(c.PassiveIncome) + " /s");
    SetText(DeltaPassiveIncome, "+" + NumberFormatter::Minify(d.PassiveIncome));

    // The caption counts the levels the press really adds, which near a table's top is fewer
    // than the chosen step (and none at the top).
    SetText(UpgradeLbl, FormatKey(loc, "Улучшить", d.Level));
    SetText(lvlLbl, FormatKey(loc, "Level {0}", c.Level));

    SetShown(iconBurger, b->Kind() == BuildingKind::Floor);
    SetShown(iconStorage, b->Kind() == BuildingKind::Storage);
    SetShown(iconBank, b->Kind() == BuildingKind::Bank);

    SetText(NextBoost, FormatKey(loc, "NextBoost", d.NextBoost));
}

void UpgradeFloorControl::OnClickUpgrateBtn() {
    BaseUpgradeObj* b = building();
    PlayerComtext* wallet = PlayerComtext::instance;
    if (!b || !wallet) return;
    // Worked out afresh from the balance at the press, not read back from the labels. d is held by
    // value, so its price stays the same when the building changes below.
    const auto [n, d] = PendingUpgrade(wallet->CoinsCount);
    // The refusal comes before any change: a step that is too dear is not cut down to what the
    // coins would buy, and no bonus is paid.
    if (wallet->CoinsCount < d.Price) {
        if (MainMenuController::Instance) MainMenuController::Instance->ShowMessage();
        return;
    }
    // Asked for before Upgrade, while the building still stands at the level d was worked out
    // from.
    if (const int bonus = b->GetBonus(n); bonus != 0) {
        wallet->ChangeDollar(bonus);
        if (MainMenuController::Instance)
            MainMenuController::Instance->BoomDollar(
                fromBoom ? fromBoom->transform().position() : transform().position(), bonus);
    }
    // The building must change before the coins do. This method has no Bind of its own; the redraw
    // comes from the wallet's coin event, which has to find the new level in place.
    b->Upgrade(n);
    if (Analytics) Analytics->LogEvent(b->GetName(), IAnalytics::kLevel, b->GetConfig().Level);
    // The price of the moment before the upgrade, price factor included.
    wallet->ChangeCoins(-d.Price);
    if (SoundManager::instance) SoundManager::instance->Play(SoundType::Upgrade);
    if (b->Kind() == BuildingKind::Floor && Tutorial::Instance)
        Tutorial::Instance->OnUpagrapeFloor();
}

// Only plays the opening. The texts need no Bind here, since Init, SetSpeed and the coin and
// language events keep them current.
void UpgradeFloorControl::Show() {
    // The menu shows a window before it first wakes: its services are asked for here then.
    if (!injected_) RequestInjection();
    PlayOpening({tweenAlpha, tweenScale}, PlayerSettings::ReducedMotion(settings_.get()));
}

std::vector<std::pair<std::string, const engine::LabelWidget*>> UpgradeFloorControl::NamedLabels()
    const {
    return {{"Title", Title},
            {"lvlLbl", lvlLbl},
            {"WorkerCount", WorkerCount},
            {"DeltaWorkerCount", DeltaWorkerCount},
            {"LoadingSpeed", LoadingSpeed},
            {"DeltaLoadingSpeed", DeltaLoadingSpeed},
            {"MaxCapacity", MaxCapacity},
            {"DeltaMaxCapacity", DeltaMaxCapacity},
            {"WorkerSpeed", WorkerSpeed},
            {"DeltaWorkerSpeed", DeltaWorkerSpeed},
            {"PassiveIncome", PassiveIncome},
            {"DeltaPassiveIncome", DeltaPassiveIncome},
            {"Price", Price},
            {"UpgradeLbl", UpgradeLbl},
            {"Bonus", Bonus},
            {"NextBoost", NextBoost}};
}

std::vector<std::pair<std::string, const engine::ProgressBar*>> UpgradeFloorControl::NamedBars()
    const {
    return {{"BonusPct", BonusPct}, {"BonusNextPct", BonusNextPct}};
}

std::vector<std::pair<std::string, const engine::GameObject*>> UpgradeFloorControl::NamedImages()
    const {
    return {{"iconBurger", iconBurger}, {"iconStorage", iconStorage}, {"iconBank", iconBank}};
}

// Gives the result of the last Bind that had a building, not the label's colour; before the first
// such Bind it reads "red".
std::optional<std::string> UpgradeFloorControl::PriceColor() const {
    return priceAffordable_ ? "white" : "red";
}

}  // namespace game
