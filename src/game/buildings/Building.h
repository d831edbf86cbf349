#pragma once
// What the floor, the warehouse and the bank have in common: their services, level and level
// text, the upgrade, the level-up markers over them, the manager figure in their slot, the
// price buff of a playing manager, the difference record the upgrade window shows, the coin
// pile and the making of vehicles. Each building keeps its own rules (walkers or vehicles,
// boosts) in its own file, names its balance table through its Kind and TableId, and answers
// the hooks below.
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
#include "game/config/Configs.h"
#include "game/core/ICooldownManager.h"
#include "game/managers/ConfigBuff.h"

namespace engine {
class GameObject;
}

namespace game {

class CarController;
class Manager;
class PointInformer;

// Raises the wallet's coin event, if there is a wallet: price texts and level-up markers then
// read a changed price.
void RaiseCoinChanged();

class Building : public BaseUpgradeObj, public IBuilding, public engine::Injectable {
  public:
    std::shared_ptr<ICooldownManager> CooldownManager;
    std::shared_ptr<ICooldownItem> cooldownItem;  // the running price buff
    int level = 0;
    ConfigLevel config;
    engine::Label* LevelStr = nullptr;
    std::vector<engine::GameObject*> LevelUp;  // the markers, shown one per ten affordable levels
    engine::GameObject* ManagerSpawnPoint = nullptr;
    std::string ManagerPrefub;
    Manager* manager = nullptr;
    float buffPrice = 1.0f;                   // price factor of the upgrades
    std::optional<ConfigBuff> UseBuffconfig;  // also applied to walkers created later
    bool is3d = false;
    int PlayFrame = 0;  // a tap keeps the building running until this frame

    // The coin pile of a floor or the warehouse: walkers and the truck bring coins to it, the
    // truck and the armoured cars take them. The bank keeps none.
    double capacity = 0.0;                   // no upper limit
    double maxCapacity = 0.0;                // scales the pile display only
    std::vector<engine::GameObject*> coins;  // the pile's coins, in display order
    engine::Label* CoinCountLbl = nullptr;

    std::shared_ptr<engine::Time> time;
    std::shared_ptr<engine::Random> random;
    std::shared_ptr<engine::Localization> Localization;  // optional

    // What the upgrade window and the tap button know the building by.
    BuildingKind Kind() const override = 0;

    void Inject(engine::Container& container) override;
    void OnInject() override {}

    // Raises the level by count levels: the row of the new level reaches the building's walkers
    // or vehicles (ApplyConfig), then the level text and the passive income follow.
    void Upgrade(int count) override;
    // Raises to a saved level; never lowers.
    void SetLvl(int lvl);

    // Coins arrive: onto the pile (the bank credits the wallet instead).
    virtual void AddCoins(double count);
    // Takes up to max coins from the pile: all of it when max covers it.
    double GetCoins(double max);
    // What GetCoins would give, taking nothing.
    double GetLoadingCoins(double max) const;
    // Shows the pile's coins and count.
    void RefreshPile();

    void SetManager(const ConfigBuff& entry);
    // Shows as many level-up markers as the wallet's coins buy.
    void UpdateLevelUp();

    ConfigLevel GetDeltaConfig(int deltaLvl) override;
    ConfigLevel GetConfig() override { return config; }
    int GetMaxCountUpgrade(double res) override;
    int GetBonus(int delta) override;

    bool IsManagerPresence() override;
    void UseBuff(const ConfigBuff& configBuff) override;
    void StopBuff() override;

  protected:
    // Which balance table of its kind this building reads: for a floor its id.
    virtual int TableId() const { return 0; }
    // The row of a new level was just set in config: the walkers or vehicles take it, and more
    // of them start where the row has more.
    virtual void ApplyConfig() = 0;
    // Coins were put on the pile.
    virtual void OnCoinsAdded(double /*count*/) {}
    // How large a 3D pile grows by its coins before it grows by scaling (PileView::Refresh):
    // the warehouse's 3.
    virtual double PileScale() const { return 3.0; }
    // A playing manager's walking and loading factors reach the walkers or vehicles, and leave.
    virtual void BuffWalkers(const ConfigBuff& configBuff) = 0;
    virtual void StopWalkers() = 0;

    // The set-up every building runs in its Init: false (logged) without balance tables.
    bool BeginInit(const char* who);
    // The level-up markers hidden, then subscribed to the wallet's coin event half a second on,
    // when the buildings of the first frame are all set up.
    void StartLevelUp();
    // The figure in the manager slot, with the empty manager.
    void CreateManagerFigure();
    // A vehicle of this building from the template `prefub`, at the start of its track and
    // beside the building: it drives the track, waits for this building's manager, loads at
    // this level's row and takes a playing manager's buff. Null (logged) without track points.
    CarController* CreateCar(const std::string& prefub, const std::vector<PointInformer*>& track,
                             int carId);
    // The level text follows the language from now on.
    void FollowLanguage();
    void SetLevelText();
    int Frame() const;

  private:
    engine::Routine LevelUpRoutine();
    void StartPriceBuff(const ConfigBuff& buff);
    void StopPriceBuff();
};

}  // namespace game
