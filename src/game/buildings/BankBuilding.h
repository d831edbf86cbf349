#pragma once
// The bank: its armoured cars bring the warehouse's coins, and every unload credits the
// wallet times the multiplier of the boost chips running on the bank.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/random/Random.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "game/buildings/BaseUpgradeObj.h"
#include "game/buildings/IBuilding.h"
#include "game/config/ConfigChips.h"
#include "game/config/ConfigLevel.h"
#include "game/core/ICooldownManager.h"
#include "game/managers/ConfigBuff.h"
#include "game/ui/IGuiPoolManager.h"

namespace game {

class CarController;
class Manager;
class PointInformer;

class BankBuilding : public BaseUpgradeObj, public IBuilding, public engine::Injectable {
public:
    // The bank of the scene, set by Init.
    inline static BankBuilding* instance = nullptr;

    ~BankBuilding() override;

    std::shared_ptr<IGuiPoolManager> GuiPoolManager;
    std::shared_ptr<ICooldownManager> CooldownManager;
    std::shared_ptr<ICooldownItem> cooldownItem;  // the running price buff
    int level = 0;
    ConfigLevel config;
    engine::Label* LevelStr = nullptr;
    int countWorker = 0;  // cars created or being created
    std::vector<CarController*> cars;  // they live as long as the bank
    // Index 0 is the bank's stop; index 5 in 2D, 4 in 3D the warehouse's.
    std::vector<PointInformer*> CarTrackPoints;
    std::string CarPrefub;
    engine::GameObject* pointSpawnLbl = nullptr;
    std::vector<engine::GameObject*> LevelUp;
    engine::GameObject* ManagerSpawnPoint = nullptr;
    std::string ManagerPrefub;
    Manager* manager = nullptr;
    float buffPrice = 1.0f;
    std::optional<ConfigBuff> UseBuffconfig;  // also applied to cars created later
    std::vector<ConfigChips> Boost;  // active chips, in order of activation
    std::vector<std::shared_ptr<ICooldownItem>> BoostCooldowns;  // entry i times Boost entry i
    std::shared_ptr<ICooldownItem> mincooldown;  // the chip timer ending first
    std::shared_ptr<ICooldownItem> cooldown2x;   // the running doubling chip
    int buster = 1;  // the multiplier
    engine::Label* boostSpeed = nullptr;
    engine::Label* boostTime = nullptr;
    std::vector<engine::SpriteRenderer*> BoostIcons;  // the first one's parent is the panel
    bool is3d = false;
    int PlayFrame = 0;

    std::shared_ptr<engine::Time> time;
    std::shared_ptr<engine::Random> random;
    std::shared_ptr<engine::Localization> Localization;  // optional

    void Inject(engine::Container& container) override;
    void OnInject() override {}

    // Set-up by the city with level 1.
    void Init(int lvl);
    void SetLvl(int lvl);
    void SetManager(const ConfigBuff& config);
    // An armoured car unloads count coins.
    void AddCoins(double count);
    // Activates a chip; duration 0 means the chip's own. A second doubling chip lengthens
    // the running one instead.
    void AddBoost(const ConfigChips& boost, float duration);
    // Ends every chip at once, without their end handling.
    void ClearAllBoost();
    void RecalculateBoost();

    void Upgrade(int count) override;
    std::string GetTitle() override;
    std::string GetName() override { return "UpBank"; }
    ConfigLevel GetDeltaConfig(int deltaLvl) override;
    ConfigLevel GetConfig() override { return config; }
    int GetMaxCountUpgrade(double res) override;
    int GetBonus(int delta) override;

    bool IsManagerPresence() override;
    void UseBuff(const ConfigBuff& configBuff) override;
    void StopBuff() override;
    void Play() override;
    int GetDirForward() override { return 1; }

    void UpdateLevelUp();

protected:
    void FixedUpdate() override;

private:
    engine::Routine CarRoutine(int n);
    engine::Routine LevelUpRoutine();
    void CreateCar();
    void SetLevelText();
    void OnBoostEnd(int timerId, int chipId);
    void FindMinCooldown();
    void ShowTimeLeft();
    int Frame() const;

    int shownSeconds_ = -1;  // the time-left text last written
};

}  // namespace game
