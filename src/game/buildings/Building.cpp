/*
 * Holds what buildings share: the coin pile, levels and their prices, the manager figure, cars and
 * buffs. The config row drives most of it: Upgrade fetches a new row, lets the subclass apply it
 * and then moves level along. The wallet's coin event refreshes the level-up marks, and since
 * these depend on buffPrice too, a change of that factor raises the same event. UseBuffconfig
 * remembers the running buff for cars created while it lasts.
 */
#include "game/buildings/Building.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/util/Event.h"
#include "game/buildings/BuildingText.h"
#include "game/buildings/CarController.h"
#include "game/buildings/PileView.h"
#include "game/buildings/PointInformer.h"
#include "game/config/Configs.h"
#include "game/economy/NumberFormatter.h"
#include "game/economy/PlayerComtext.h"
#include "game/managers/Manager.h"

namespace game {

void RaiseCoinChanged() {
    // Raised without any change in the coins, to make subscribers such as UpdateLevelUp work out
    // again what is affordable.
    if (PlayerComtext* wallet = PlayerComtext::instance) engine::TryCall(wallet->OnChangeCoin);
}

void Building::Inject(engine::Container& container) {
    container.Fill(CooldownManager);
    container.Fill(time);
    container.Fill(random);
    // Localisation is optional, so the field can stay null and its users have to allow for that.
    if (container.IsBound<engine::Localization>()) container.Fill(Localization);
}

int Building::Frame() const { return time ? static_cast<int>(time->frameCount()) : 0; }

void Building::SetLevelText() {
    if (LevelStr) LevelStr->text = FormatKey(Localization.get(), "Level {0}", level);
}

bool Building::BeginInit(const char* who) {
    // Requested before the Configs check, so the injection is asked for even when the result is
    // false. On false the caller must stop, because it goes on to use Configs::instance.
    RequestInjection();
    if (Configs::instance) return true;
    engine::Log::Error(std::string(who) +
                       ".Init: no Configs in the scene; create the balance object first");
    return false;
}

void Building::StartLevelUp() {
    for (auto* up : LevelUp) up->SetActive(false);
    StartRoutine(LevelUpRoutine());
}

engine::Routine Building::LevelUpRoutine() {
    // The building follows the wallet only from half a second after StartLevelUp, and not at all
    // if no wallet exists by then.
    co_await engine::WaitSeconds(0.5f);
    if (PlayerComtext* wallet = PlayerComtext::instance)
        wallet->OnChangeCoin.Subscribe(
            engine::AliveCallback(this, [](Building& b) { b.UpdateLevelUp(); }));
}

void Building::UpdateLevelUp() {
    if (!Configs::instance || !PlayerComtext::instance) return;
    const int k = Configs::instance->GetCountLevelUp(
        Kind(), TableId(), level, PlayerComtext::instance->CoinsCount, buffPrice);
    // With k = 2 and four marks, the first two are shown and the others hidden; k = 0 hides them
    // all.
    for (std::size_t i = 0; i < LevelUp.size(); ++i) LevelUp[i]->SetActive(static_cast<int>(i) < k);
}

void Building::CreateManagerFigure() {
    if (!ManagerSpawnPoint || ManagerPrefub.empty()) return;
    engine::GameObject* figure =
        scene().Instantiate(ManagerPrefub, ManagerSpawnPoint->transform().position(),
                            engine::Quat{}, ManagerSpawnPoint);
    manager = figure ? figure->GetComponent<Manager>() : nullptr;
    // Empty is the type that IsManagerPresence counts as no manager, so the figure can stand there
    // before anyone is hired.
    if (manager) manager->Init(ManagerType::Empty, ManagerSkillType::good, this, nullptr);
}

CarController* Building::CreateCar(const std::string& prefub,
                                   const std::vector<PointInformer*>& track, int carId) {
    // The car is placed on the track's first point, so an empty track leaves nowhere to put it.
    // Callers must expect null here and also when the prefab yields no CarController.
    if (track.empty()) {
        engine::Log::Warning(TypeName() + ": the car track has no points; no car was created");
        return nullptr;
    }
    // Parented to the building's own parent, which makes the car a sibling of the building and not
    // its child.
    engine::GameObject* go = scene().Instantiate(prefub, track.front()->transform().position(),
                                                 engine::Quat{}, gameObject().parent());
    auto* car = go ? go->GetComponent<CarController>() : nullptr;
    if (!car) return nullptr;
    // Track, building and id are set before Init so that it can use them; the level's values
    // follow after it.
    car->SetTrackPoints(track);
    car->SetBuilding(this);
    car->id = carId;
    car->Init();
    car->SetConfig(config);
    // A car created in the middle of a buff joins it here, as BuffWalkers reached only those
    // present when it began.
    if (UseBuffconfig)
        car->SetBuff(UseBuffconfig->buffLoadSpeed, UseBuffconfig->buffSpeed,
                     UseBuffconfig->durationBuff);
    return car;
}

void Building::FollowLanguage() {
    if (Localization)
        Localization->OnLanguageChanged.Subscribe(
            engine::AliveCallback(this, [](Building& b) { b.SetLevelText(); }));
}

void Building::Upgrade(int count) {
    if (!Configs::instance) return;
    config = Configs::instance->GetRow(Kind(), TableId(), config.Level + count);
    // Runs while level still holds the old value and config the new one. level is then copied from
    // the row, so it follows what GetRow returned: from level 4 a count of 3 asks for row 7.
    ApplyConfig();
    level = config.Level;
    SetLevelText();
    if (PlayerComtext::instance) PlayerComtext::instance->ChangePassiveIncome();
}

void Building::SetLvl(int lvl) {
    // Can only raise the level; on level 5 a request for 3 does nothing.
    if (lvl > level) Upgrade(lvl - level);
}

void Building::AddCoins(double count) {
    capacity += count;
    // Pile and label do not watch capacity, so each change to it needs this call. The hook comes
    // after it and finds them up to date.
    RefreshPile();
    OnCoinsAdded(count);
}

double Building::GetCoins(double max) {
    const double taken = PileView::Take(capacity, max);
    RefreshPile();
    return taken;
}

// Only a preview that takes nothing from the pile: with 30 coins and max 50 it answers 30.
double Building::GetLoadingCoins(double max) const { return std::min(capacity, max); }

void Building::RefreshPile() {
    PileView::Refresh(coins, capacity, maxCapacity, is3d, PileScale(), random.get());
    if (CoinCountLbl) CoinCountLbl->text = NumberFormatter::Minify(capacity);
}

void Building::SetManager(const ConfigBuff& entry) {
    if (manager) manager->Init(entry);
}

ConfigLevel Building::GetDeltaConfig(int deltaLvl) {
    if (!Configs::instance) return ConfigLevel{};
    const Configs& c = *Configs::instance;
    const Configs::Kind kind = Kind();
    const int id = TableId();
    const int from = config.Level;
    // The growth comes first because the lines below overwrite its price and bonus fields. Nothing
    // on the building changes.
    ConfigLevel d = LevelGrowth(config, c.GetRow(kind, id, from + deltaLvl));
    // The running price factor is included: a cost of 1000 at buffPrice 0.5 is shown as 500.
    d.Price = c.GetCostUpgrade(kind, id, from, deltaLvl) * buffPrice;
    d.Bonus = c.GetBonusStr(kind, id, from, deltaLvl);
    d.BonusPct = c.GetForcePct(kind, id, from, from);
    d.BonusNextPct = c.GetForcePct(kind, id, from + deltaLvl, from);
    d.NextBoost = c.GetNextBoost(kind, id, from);
    return d;
}

int Building::GetMaxCountUpgrade(double res) {
    // Given buffPrice as well, so that the count takes a running price buff into account.
    return Configs::instance
               ? Configs::instance->GetMaxCountUpgrade(Kind(), TableId(), level, res, buffPrice)
               : 0;
}

int Building::GetBonus(int delta) {
    return Configs::instance ? Configs::instance->GetBonus(Kind(), TableId(), config.Level, delta)
                             : 0;
}

bool Building::IsManagerPresence() {
    // Either reason is enough. If Play ran on frame 100 and set PlayFrame to 110, frames 100 to
    // 109 count as managed even with no manager hired.
    return Frame() < PlayFrame || (manager && manager->config.type != ManagerType::Empty);
}

void Building::UseBuff(const ConfigBuff& configBuff) {
    // Factors of 1 would change nothing, so a buff on the price alone leaves the walkers
    // untouched.
    if (configBuff.buffSpeed != 1.0f || configBuff.buffLoadSpeed != 1.0f) BuffWalkers(configBuff);
    StartPriceBuff(configBuff);
    UseBuffconfig = configBuff;
}

void Building::StopBuff() {
    StopWalkers();
    StopPriceBuff();
    // Without this, CreateCar would still give the ended buff to new cars.
    UseBuffconfig.reset();
}

// The price factor holds for the buff's duration on the timers, then goes back to 1. Without
// the timer service nothing could end it, so it is not applied at all.
void Building::StartPriceBuff(const ConfigBuff& buff) {
    if (buff.buffPrice == 1.0f) return;
    if (!CooldownManager) {
        engine::Log::Warning(
            "Building.UseBuff: no timer service; the price buff is not applied, as "
            "nothing would end it (bind ICooldownManager in the container)");
        return;
    }
    // Set before the event at the end, whose listeners calculate with it.
    buffPrice = buff.buffPrice;
    cooldownItem = CooldownManager->AddCooldown(buff.durationBuff, nullptr,
                                                engine::AliveCallback(this,
                                                                      [](Building& b) {
                                                                          // Dropped first, so that a later StopPriceBuff finds
                                                                          // nothing to undo.
                                                                          b.cooldownItem = nullptr;
                                                                          b.buffPrice = 1.0f;
                                                                          RaiseCoinChanged();
                                                                      }),
                                                0.0f, 1.0f);
    RaiseCoinChanged();
}

void Building::StopPriceBuff() {
    // A held timer is the sign of a running price buff; without one there is no factor to reset
    // and no event to raise.
    if (!cooldownItem) return;
    // Left running, the timer would fire later and set the price of a newer buff back to 1 too
    // early.
    if (CooldownManager) CooldownManager->RemoveCooldown(cooldownItem);
    cooldownItem = nullptr;
    buffPrice = 1.0f;
    RaiseCoinChanged();
}

}  // namespace game
