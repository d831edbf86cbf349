#pragma once
// The warehouse: its truck collects the floors' piles along the road and unloads them onto
// the warehouse's pile, from which the bank's armoured cars take.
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
#include "game/config/ConfigLevel.h"
#include "game/core/ICooldownManager.h"
#include "game/managers/ConfigBuff.h"

namespace game {

class CarController;
class Manager;
class PointInformer;

class Storage : public BaseUpgradeObj, public IBuilding, public engine::Injectable {
public:
    std::shared_ptr<ICooldownManager> CooldownManager;
    std::shared_ptr<ICooldownItem> cooldownItem;  // the running price buff
    int level = 0;
    ConfigLevel config;
    engine::Label* LevelStr = nullptr;
    std::string CarPrefub;  // the truck template
    std::vector<PointInformer*> CarTrackPoints;  // the city road
    PointInformer* StopPoint = nullptr;          // where the truck unloads
    PointInformer* IdleManagerPoint = nullptr;   // where the truck waits for the manager
    CarController* car = nullptr;
    double capacity = 0.0;  // the pile; no upper limit
    double maxCapacity = 0.0;
    engine::GameObject* CoinsPoint = nullptr;
    std::vector<engine::GameObject*> coins;
    engine::Label* CoinCountLbl = nullptr;
    std::vector<engine::GameObject*> LevelUp;
    engine::GameObject* ManagerSpawnPoint = nullptr;
    std::string ManagerPrefub;
    Manager* manager = nullptr;
    float buffPrice = 1.0f;
    std::optional<ConfigBuff> UseBuffconfig;
    bool is3d = false;
    int PlayFrame = 0;

    std::shared_ptr<engine::Time> time;
    std::shared_ptr<engine::Random> random;
    std::shared_ptr<engine::Localization> Localization;  // optional

    void Inject(engine::Container& container) override;
    void OnInject() override {}

    // Set-up by the city with level 1 and the road.
    void Init(int lvl, const std::vector<PointInformer*>& treck);
    // Raises to a saved level (never lowers) and refreshes maxCapacity.
    void SetLvl(int lvl);
    void SetManager(const ConfigBuff& config);
    // The truck unloads.
    void AddCoins(double count);
    double GetCoins(double maxCapacity);
    double GetLoadingCoins(double maxCapacity) const;

    void Upgrade(int count) override;
    std::string GetTitle() override;
    std::string GetName() override { return "UpStorage"; }
    ConfigLevel GetDeltaConfig(int deltaLvl) override;
    ConfigLevel GetConfig() override { return config; }
    int GetMaxCountUpgrade(double res) override;
    int GetBonus(int delta) override;

    bool IsManagerPresence() override;
    void UseBuff(const ConfigBuff& configBuff) override;
    void StopBuff() override;
    // Keeps the warehouse running for ten frames, every time.
    void Play() override;
    int GetDirForward() override { return 1; }

    void UpdateLevelUp();
    void RefreshPile();

private:
    engine::Routine LevelUpRoutine();
    void CreateCar();
    void SetLevelText();
    int Frame() const;
};

}  // namespace game
