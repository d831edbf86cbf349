#pragma once
// The bank: its armoured cars bring the warehouse's coins, and every unload credits the
// wallet times the multiplier of the boost chips running on the bank.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "game/buildings/Building.h"
#include "game/config/ConfigChips.h"
#include "game/config/ConfigLevel.h"
#include "game/ui/IGuiPoolManager.h"

namespace game {

class CarController;
class PointInformer;
class Storage;

class BankBuilding : public Building {
  public:
    // The bank of the scene, set by Init.
    inline static BankBuilding* instance = nullptr;

    ~BankBuilding() override;

    std::shared_ptr<IGuiPoolManager> GuiPoolManager;
    int countWorker = 0;               // cars created or being created
    std::vector<CarController*> cars;  // they live as long as the bank
    // Index 0 is the bank's stop; index 5 in 2D, 4 in 3D the warehouse's.
    std::vector<PointInformer*> CarTrackPoints;
    std::string CarPrefub;
    engine::GameObject* pointSpawnLbl = nullptr;
    std::vector<ConfigChips> Boost;  // active chips, in order of activation
    std::vector<std::shared_ptr<ICooldownItem>> BoostCooldowns;  // entry i times Boost entry i
    std::shared_ptr<ICooldownItem> mincooldown;                  // the chip timer ending first
    std::shared_ptr<ICooldownItem> cooldown2x;                   // the running doubling chip
    int buster = 1;                                              // the multiplier
    engine::Label* boostSpeed = nullptr;
    engine::Label* boostTime = nullptr;
    std::vector<engine::SpriteRenderer*> BoostIcons;  // the first one's parent is the panel
    // The warehouse the armoured cars load from when the scene has no city (a chain put
    // together by hand, as tests do). With a city its warehouse is always the one.
    engine::Handle<Storage> warehouseWithoutCity;

    void Inject(engine::Container& container) override;

    // Set-up by the city with level 1.
    void Init(int lvl);
    // An armoured car unloads count coins: they go to the wallet, times the multiplier.
    void AddCoins(double count) override;
    // Activates a chip; duration 0 means the chip's own. A second doubling chip lengthens
    // the running one instead.
    void AddBoost(const ConfigChips& boost, float duration);
    // Ends every chip at once, without their end handling.
    void ClearAllBoost();
    void RecalculateBoost();

    BuildingKind Kind() const override { return BuildingKind::Bank; }
    std::string GetTitle() override;
    std::string GetName() override { return "UpBank"; }

    void Play() override;
    int GetDirForward() override { return 1; }

  protected:
    void FixedUpdate() override;
    void ApplyConfig() override;
    void BuffWalkers(const ConfigBuff& configBuff) override;
    void StopWalkers() override;

  private:
    engine::Routine CarRoutine(int n);
    void OnBoostEnd(int timerId, int chipId);
    void FindMinCooldown();
    void ShowTimeLeft();

    int shownSeconds_ = -1;  // the time-left text last written
};

}  // namespace game
