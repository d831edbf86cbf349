#pragma once
// One burger restaurant: workers carry coins to its pile, clients come and go, the
// warehouse truck collects the pile. Its level is its row in the floor level table.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/random/Random.h"
#include "engine/render/Label.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "game/buildings/BaseUpgradeObj.h"
#include "game/buildings/IBuilding.h"
#include "game/buildings/Tracks.h"
#include "game/config/ConfigLevel.h"
#include "game/core/ICooldownManager.h"
#include "game/managers/ConfigBuff.h"

namespace game {

class Manager;
class PointInformer;
class UnitController;

class Floor : public BaseUpgradeObj, public IBuilding, public engine::Injectable {
public:
    std::shared_ptr<ICooldownManager> CooldownManager;
    std::shared_ptr<ICooldownItem> cooldownItem;  // the running price buff
    int id = 0;  // 1-based floor number
    int level = 0;
    int countWorker = 0;  // workers created or being created
    engine::Label* CoinCountLbl = nullptr;
    PointInformer* StopPoint = nullptr;  // the truck's stop for this floor
    std::vector<PointInformer*> WorkerPoints;
    engine::GameObject* WorkerSpawnPoint = nullptr;
    std::string UnitPrefub;  // walker template for workers and clients
    engine::GameObject* parantCoin = nullptr;
    std::vector<engine::GameObject*> coins;  // in display order
    std::vector<engine::GameObject*> LevelUp;
    std::vector<UnitController*> workers;  // in creation order; they live as long as the floor
    std::vector<PointInformer*> ClientStopPoints;
    std::vector<Tracks> ClientStartPoints;
    std::vector<Tracks> ClientEndPoints;
    engine::Label* LevelStr = nullptr;
    engine::Label* IdStr = nullptr;
    int countClient = 0;
    int countAllClient = 0;
    double capacity = 0.0;  // the pile; no upper limit
    // Everything the workers have delivered since the start; what the pile balances against.
    double delivered = 0.0;
    double maxCapacity = 30.0;  // scales the pile display only
    ConfigLevel config;
    engine::GameObject* ManagerSpawnPoint = nullptr;
    std::string ManagerPrefub;
    Manager* manager = nullptr;
    float buffPrice = 1.0f;
    bool is3d = false;
    std::optional<ConfigBuff> UseBuffconfig;  // also applied to workers created later
    int PlayFrame = 0;  // a tap keeps the floor running until this frame

    std::shared_ptr<engine::Time> time;
    std::shared_ptr<engine::Random> random;
    std::shared_ptr<engine::Localization> Localization;  // optional

    void Inject(engine::Container& container) override;
    void OnInject() override {}

    // Set-up by the city, once, right after creation.
    void Init(int id, int lvl);
    // Raises to a saved level; never lowers.
    void SetLvl(int lvl);
    void SetManager(const ConfigBuff& config);
    // A worker delivers.
    void AddCoins(double count);
    // The truck takes up to maxCapacity coins.
    double GetCoins(double maxCapacity);
    // What GetCoins would give, taking nothing.
    double GetLoadingCoins(double maxCapacity) const;
    void DestroyClient() { --countClient; }

    void Upgrade(int count) override;
    std::string GetTitle() override;
    std::string GetId() override;
    std::string GetName() override;
    ConfigLevel GetDeltaConfig(int deltaLvl) override;
    ConfigLevel GetConfig() override { return config; }
    int GetMaxCountUpgrade(double res) override;
    int GetBonus(int delta) override;

    bool IsManagerPresence() override;
    void UseBuff(const ConfigBuff& configBuff) override;
    void StopBuff() override;
    void Play() override;
    int GetDirForward() override { return 1; }

    // Shows as many level-up indicators as the wallet's coins buy.
    void UpdateLevelUp();
    void RefreshPile();

private:
    engine::Routine WorkerRoutine(int n);
    engine::Routine ClientRoutine();
    engine::Routine LevelUpRoutine();
    void CreateWorker();
    void CreateClient();
    void SetLevelText();
    int Frame() const;
};

}  // namespace game
