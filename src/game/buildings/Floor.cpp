#include "game/buildings/Floor.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/buildings/AliveCallback.h"
#include "game/buildings/BuildingText.h"
#include "game/buildings/PileView.h"
#include "game/buildings/PointInformer.h"
#include "game/buildings/PriceBuff.h"
#include "game/buildings/UnitController.h"
#include "game/config/Configs.h"
#include "game/economy/NumberFormatter.h"
#include "game/economy/PlayerComtext.h"
#include "game/managers/Manager.h"
#include "game/ui/Tutorial.h"

namespace game {
namespace {

void CollectSprites(engine::GameObject& root, std::vector<engine::SpriteRenderer*>& out) {
    for (auto* s : root.GetComponents<engine::SpriteRenderer>()) out.push_back(s);
    for (engine::Transform* child : root.transform().children()) CollectSprites(child->gameObject(), out);
}

}  // namespace

void Floor::Inject(engine::Container& container) {
    container.Fill(CooldownManager);
    container.Fill(time);
    container.Fill(random);
    if (container.IsBound<engine::Localization>()) container.Fill(Localization);
}

int Floor::Frame() const { return time ? static_cast<int>(time->frameCount()) : 0; }

void Floor::SetLevelText() {
    if (LevelStr) LevelStr->text = FormatKey(Localization.get(), "Level {0}", level);
}

void Floor::Init(int newId, int lvl) {
    RequestInjection();
    if (!Configs::instance) {
        engine::Log::Error("Floor.Init: no Configs in the scene; create the balance object first");
        return;
    }
    id = newId;
    if (IdStr) IdStr->text = "#" + std::to_string(id);

    config = Configs::instance->GetFloor(id, lvl);
    countWorker = config.WorkerCount;
    level = config.Level;
    SetLevelText();

    coins = PileView::Collect(parantCoin, is3d);

    // Largest coordinate first: workers pick up their coin there and load at the other end.
    std::stable_sort(WorkerPoints.begin(), WorkerPoints.end(), [this](PointInformer* a, PointInformer* b) {
        const engine::Vec3 pa = a->transform().position();
        const engine::Vec3 pb = b->transform().position();
        return (is3d ? pa.z : pa.x) < (is3d ? pb.z : pb.x);
    });
    std::reverse(WorkerPoints.begin(), WorkerPoints.end());

    StartRoutine(WorkerRoutine(countWorker));
    StartRoutine(ClientRoutine());

    RefreshPile();

    for (auto* up : LevelUp) up->SetActive(false);
    StartRoutine(LevelUpRoutine());

    if (ManagerSpawnPoint && !ManagerPrefub.empty()) {
        engine::GameObject* figure = scene().Instantiate(
            ManagerPrefub, ManagerSpawnPoint->transform().position(), engine::Quat{}, ManagerSpawnPoint);
        manager = figure ? figure->GetComponent<Manager>() : nullptr;
        if (manager) manager->Init(ManagerType::Empty, ManagerSkillType::good, this, nullptr);
    }

    if (PlayerComtext::instance) PlayerComtext::instance->ChangePassiveIncome();
    if (Localization)
        Localization->OnLanguageChanged.Subscribe(AliveCallback(this, [](Floor& f) { f.SetLevelText(); }));
    maxCapacity = config.MaxCapacity;
}

engine::Routine Floor::WorkerRoutine(int n) {
    for (int i = 0; i < n; ++i) {
        CreateWorker();
        if (i + 1 < n) co_await engine::WaitSeconds(0.5f);
    }
}

void Floor::CreateWorker() {
    const engine::Vec3 at = WorkerSpawnPoint ? WorkerSpawnPoint->transform().position() : transform().position();
    engine::GameObject* go = scene().Instantiate(UnitPrefub, at, engine::Quat{}, gameObject().parent());
    auto* worker = go ? go->GetComponent<UnitController>() : nullptr;
    if (!worker) return;
    worker->SetTrackPoints(WorkerPoints);
    worker->CreateWorker();
    worker->SetBuilding(this);
    worker->floor = this;
    worker->id = static_cast<int>(workers.size());
    workers.push_back(worker);
    worker->SetConfig(config);
    if (UseBuffconfig)
        worker->SetBuff(UseBuffconfig->buffLoadSpeed, UseBuffconfig->buffSpeed, UseBuffconfig->durationBuff);
}

engine::Routine Floor::ClientRoutine() {
    for (;;) {
        co_await engine::WaitSeconds(0.5f);
        if (countClient < static_cast<int>(ClientStopPoints.size())) CreateClient();
    }
}

void Floor::CreateClient() {
    // The stop is always taken mod 4, however many stops there are.
    const auto stop = static_cast<std::size_t>(countAllClient % 4);
    if (ClientStartPoints.empty() || ClientEndPoints.empty() || stop >= ClientStopPoints.size() || !random)
        return;
    std::vector<PointInformer*> track;
    const Tracks& in = ClientStartPoints[static_cast<std::size_t>(random->Range(0, static_cast<int>(ClientStartPoints.size())))];
    track.insert(track.end(), in.points.begin(), in.points.end());
    track.push_back(ClientStopPoints[stop]);
    const Tracks& out = ClientEndPoints[static_cast<std::size_t>(random->Range(0, static_cast<int>(ClientEndPoints.size())))];
    track.insert(track.end(), out.points.begin(), out.points.end());

    engine::GameObject* go =
        scene().Instantiate(UnitPrefub, track.front()->transform().position(), engine::Quat{}, gameObject().parent());
    auto* client = go ? go->GetComponent<UnitController>() : nullptr;
    if (!client) return;
    client->SetTrackPoints(track);
    client->CreateClient();
    client->floor = this;

    const float s = client->Speed;
    client->Speed = is3d ? s + random->Range(5.0f - s, 5.0f) : s + random->Range(-200.0f, -100.0f);

    ++countClient;
    ++countAllClient;

    if (!is3d) {
        std::vector<engine::SpriteRenderer*> sprites;
        CollectSprites(*go, sprites);
        for (auto* sprite : sprites) sprite->sortingOrder = 12;
    }
}

engine::Routine Floor::LevelUpRoutine() {
    co_await engine::WaitSeconds(0.5f);
    if (PlayerComtext* wallet = PlayerComtext::instance)
        wallet->OnChangeCoin.Subscribe(AliveCallback(this, [](Floor& f) { f.UpdateLevelUp(); }));
}

void Floor::UpdateLevelUp() {
    if (!Configs::instance || !PlayerComtext::instance) return;
    const int k = Configs::instance->GetCountLevelUpFloor(id, level, PlayerComtext::instance->CoinsCount, buffPrice);
    for (std::size_t i = 0; i < LevelUp.size(); ++i) LevelUp[i]->SetActive(static_cast<int>(i) < k);
}

void Floor::SetLvl(int lvl) {
    if (lvl <= level) return;
    Upgrade(lvl - level);
    maxCapacity = config.MaxCapacity;
}

void Floor::SetManager(const ConfigBuff& entry) {
    if (manager) manager->Init(entry);
}

void Floor::AddCoins(double count) {
    capacity += count;
    delivered += count;
    RefreshPile();
    if (Tutorial::Instance) Tutorial::Instance->OnFloorSetCoins();
}

double Floor::GetCoins(double max) {
    const double taken = std::min(capacity, max);
    if (max >= capacity)
        capacity = 0.0;
    else
        capacity -= taken;
    RefreshPile();
    return taken;
}

double Floor::GetLoadingCoins(double max) const { return std::min(capacity, max); }

void Floor::RefreshPile() {
    PileView::Refresh(coins, capacity, maxCapacity, is3d, static_cast<double>(countWorker) * 4.0, random.get());
    if (CoinCountLbl) CoinCountLbl->text = NumberFormatter::Minify(capacity);
}

void Floor::Upgrade(int count) {
    if (!Configs::instance) return;
    config = Configs::instance->GetFloor(id, config.Level + count);
    for (auto* worker : workers) worker->SetConfig(config);
    if (config.WorkerCount != countWorker) {
        StartRoutine(WorkerRoutine(config.WorkerCount - countWorker));
        countWorker = config.WorkerCount;
    }
    level = config.Level;
    SetLevelText();
    if (PlayerComtext::instance) PlayerComtext::instance->ChangePassiveIncome();
    maxCapacity = config.MaxCapacity;
}

std::string Floor::GetTitle() { return FormatKey(Localization.get(), "Бургерная {0}", id); }

std::string Floor::GetId() { return std::to_string(id); }

std::string Floor::GetName() { return "UpFloor#" + std::to_string(id); }

ConfigLevel Floor::GetDeltaConfig(int deltaLvl) {
    if (!Configs::instance) return ConfigLevel{};
    const Configs& c = *Configs::instance;
    ConfigLevel d = LevelGrowth(config, c.GetFloor(id, config.Level + deltaLvl));
    d.Price = c.GetCostUpgradeFloor(id, config.Level, deltaLvl) * buffPrice;
    d.Bonus = c.GetFloorBonusStr(id, config.Level, deltaLvl);
    d.BonusPct = c.GetFloorForcePct(id, config.Level, config.Level);
    d.BonusNextPct = c.GetFloorForcePct(id, config.Level + deltaLvl, config.Level);
    d.NextBoost = c.GetNextBoostFloor(id, config.Level);
    return d;
}

int Floor::GetMaxCountUpgrade(double res) {
    return Configs::instance ? Configs::instance->GetMaxCountUpgradeFloor(id, level, res, buffPrice) : 0;
}

int Floor::GetBonus(int delta) {
    return Configs::instance ? Configs::instance->GetFloorBonus(id, config.Level, delta) : 0;
}

bool Floor::IsManagerPresence() {
    return Frame() < PlayFrame || (manager && manager->config.type != ManagerType::Empty);
}

void Floor::Play() {
    const int frame = Frame();
    if (frame < PlayFrame) return;  // a tap in force is not extended
    float dt = time ? time->deltaTime() : 0.0f;
    if (!(dt > 0.0f)) dt = 1.0f / 30.0f;  // a frame without time would make the tap endless
    PlayFrame = frame + static_cast<int>(static_cast<float>(2 * config.WorkerCount) / dt);
}

void Floor::UseBuff(const ConfigBuff& configBuff) {
    if (configBuff.buffSpeed != 1.0f || configBuff.buffLoadSpeed != 1.0f)
        for (auto* worker : workers) worker->SetBuff(configBuff.buffLoadSpeed, configBuff.buffSpeed, configBuff.durationBuff);
    price_buff::Start(*this, configBuff);
    UseBuffconfig = configBuff;
}

void Floor::StopBuff() {
    for (auto* worker : workers) worker->StopBuff();
    price_buff::Stop(*this);
    UseBuffconfig.reset();
}

}  // namespace game
