#include "game/buildings/Storage.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/buildings/AliveCallback.h"
#include "game/buildings/BuildingText.h"
#include "game/buildings/CarController.h"
#include "game/buildings/PileView.h"
#include "game/buildings/PointInformer.h"
#include "game/buildings/PriceBuff.h"
#include "game/config/Configs.h"
#include "game/economy/NumberFormatter.h"
#include "game/economy/PlayerComtext.h"
#include "game/managers/Manager.h"
#include "game/ui/Tutorial.h"

namespace game {
void Storage::Inject(engine::Container& container) {
    container.Fill(CooldownManager);
    container.Fill(time);
    container.Fill(random);
    if (container.IsBound<engine::Localization>()) container.Fill(Localization);
}

int Storage::Frame() const { return time ? static_cast<int>(time->frameCount()) : 0; }

void Storage::SetLevelText() {
    if (LevelStr) LevelStr->text = FormatKey(Localization.get(), "Level {0}", level);
}

void Storage::Init(int lvl, const std::vector<PointInformer*>& treck) {
    RequestInjection();
    if (!Configs::instance) {
        engine::Log::Error("Storage.Init: no Configs in the scene; create the balance object first");
        return;
    }
    config = Configs::instance->GetStorage(lvl);
    CarTrackPoints = treck;
    level = config.Level;

    CreateCar();
    if (car) {
        if (StopPoint) car->AddNewPoint(StopPoint);
        if (IdleManagerPoint) car->AddNewPoint(IdleManagerPoint);
    }

    SetLevelText();
    coins = PileView::Collect(CoinsPoint, is3d);
    RefreshPile();

    for (auto* up : LevelUp) up->SetActive(false);
    StartRoutine(LevelUpRoutine());

    if (ManagerSpawnPoint && !ManagerPrefub.empty()) {
        engine::GameObject* figure = scene().Instantiate(
            ManagerPrefub, ManagerSpawnPoint->transform().position(), engine::Quat{}, ManagerSpawnPoint);
        manager = figure ? figure->GetComponent<Manager>() : nullptr;
        if (manager) manager->Init(ManagerType::Empty, ManagerSkillType::good, this, nullptr);
    }

    if (Localization)
        Localization->OnLanguageChanged.Subscribe(AliveCallback(this, [](Storage& s) { s.SetLevelText(); }));
    maxCapacity = config.MaxCapacity;
}

void Storage::CreateCar() {
    if (CarTrackPoints.empty()) {
        engine::Log::Warning("Storage.Init: the road has no points; the truck was not created");
        return;
    }
    engine::GameObject* go = scene().Instantiate(CarPrefub, CarTrackPoints.front()->transform().position(),
                                                 engine::Quat{}, gameObject().parent());
    car = go ? go->GetComponent<CarController>() : nullptr;
    if (!car) return;
    car->SetTrackPoints(CarTrackPoints);
    car->Init();
    car->SetBuilding(this);
    car->SetConfig(config);
    if (UseBuffconfig) car->SetBuff(UseBuffconfig->buffLoadSpeed, UseBuffconfig->buffSpeed, UseBuffconfig->durationBuff);
}

engine::Routine Storage::LevelUpRoutine() {
    co_await engine::WaitSeconds(0.5f);
    if (PlayerComtext* wallet = PlayerComtext::instance)
        wallet->OnChangeCoin.Subscribe(AliveCallback(this, [](Storage& s) { s.UpdateLevelUp(); }));
}

void Storage::UpdateLevelUp() {
    if (!Configs::instance || !PlayerComtext::instance) return;
    const int k = Configs::instance->GetCountLevelUpStorage(level, PlayerComtext::instance->CoinsCount, buffPrice);
    for (std::size_t i = 0; i < LevelUp.size(); ++i) LevelUp[i]->SetActive(static_cast<int>(i) < k);
}

void Storage::SetLvl(int lvl) {
    if (lvl > level) Upgrade(lvl - level);
    maxCapacity = config.MaxCapacity;
}

void Storage::SetManager(const ConfigBuff& entry) {
    if (manager) manager->Init(entry);
}

void Storage::AddCoins(double count) {
    capacity += count;
    RefreshPile();
    if (Tutorial::Instance) Tutorial::Instance->OnStorageSetCoins();
}

double Storage::GetCoins(double max) {
    const double taken = std::min(capacity, max);
    if (max >= capacity)
        capacity = 0.0;
    else
        capacity -= taken;
    RefreshPile();
    return taken;
}

double Storage::GetLoadingCoins(double max) const { return std::min(capacity, max); }

void Storage::RefreshPile() {
    PileView::Refresh(coins, capacity, maxCapacity, is3d, 3.0, random.get());
    if (CoinCountLbl) CoinCountLbl->text = NumberFormatter::Minify(capacity);
}

void Storage::Upgrade(int count) {
    if (!Configs::instance) return;
    config = Configs::instance->GetStorage(config.Level + count);
    if (car) car->SetConfig(config);
    level = config.Level;
    SetLevelText();
    if (PlayerComtext::instance) PlayerComtext::instance->ChangePassiveIncome();
    maxCapacity = config.MaxCapacity;
}

// The key has no placeholder: the level shows only where a translation asks for it.
std::string Storage::GetTitle() { return FormatKey(Localization.get(), "Склад", level); }

ConfigLevel Storage::GetDeltaConfig(int deltaLvl) {
    if (!Configs::instance) return ConfigLevel{};
    const Configs& c = *Configs::instance;
    ConfigLevel d = LevelGrowth(config, c.GetStorage(config.Level + deltaLvl));
    d.Price = c.GetCostUpgradeStorage(config.Level, deltaLvl) * buffPrice;
    d.Bonus = c.GetStorageBonusStr(config.Level, deltaLvl);
    d.BonusPct = c.GetStorageForcePct(config.Level, config.Level);
    d.BonusNextPct = c.GetStorageForcePct(config.Level + deltaLvl, config.Level);
    d.NextBoost = c.GetNextBoostStorage(config.Level);
    return d;
}

int Storage::GetMaxCountUpgrade(double res) {
    return Configs::instance ? Configs::instance->GetMaxCountUpgradeStorage(level, res, buffPrice) : 0;
}

int Storage::GetBonus(int delta) {
    return Configs::instance ? Configs::instance->GetStorageBonus(config.Level, delta) : 0;
}

bool Storage::IsManagerPresence() {
    return Frame() < PlayFrame || (manager && manager->config.type != ManagerType::Empty);
}

void Storage::Play() { PlayFrame = Frame() + 10; }

void Storage::UseBuff(const ConfigBuff& configBuff) {
    if ((configBuff.buffSpeed != 1.0f || configBuff.buffLoadSpeed != 1.0f) && car)
        car->SetBuff(configBuff.buffLoadSpeed, configBuff.buffSpeed, configBuff.durationBuff);
    price_buff::Start(*this, configBuff);
    UseBuffconfig = configBuff;
}

void Storage::StopBuff() {
    if (car) car->StopBuff();
    price_buff::Stop(*this);
    UseBuffconfig.reset();
}

}  // namespace game
