#pragma once
// A vehicle: the warehouse's truck (collects the floors' piles, unloads at the warehouse)
// or one of the bank's armoured cars (warehouse to bank).
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "game/buildings/BaseCharacter.h"
#include "game/config/ConfigLevel.h"

namespace game {

class Storage;

class CarController : public BaseCharacter {
  public:
    CarController();

    double capacity = 0.0;  // coins on board
    double maxCapacity = 10.0;
    bool isBank = false;

    // 2D view: one sprite per driving diagonal, one coin group per diagonal.
    engine::SpriteRenderer* renderer = nullptr;
    std::string rU, rD, lU, lD;
    engine::GameObject* CoinsPoint1 = nullptr;
    engine::GameObject* CoinsPoint2 = nullptr;
    engine::GameObject* CoinsPoint3 = nullptr;
    engine::GameObject* CoinsPoint4 = nullptr;
    std::vector<engine::SpriteRenderer*> coins1, coins2, coins3, coins4;
    engine::GameObject* center = nullptr;  // the body; turned to the driving direction in 3D
    // 3D view: the coin models under `coins`.
    engine::GameObject* coins = nullptr;
    std::vector<engine::GameObject*> coins3d;
    engine::Label* CoinCountLbl = nullptr;

    // Heads for the point at currentId, collects the coin displays, shows the load.
    void Init();
    void SetConfig(const ConfigLevel& config);
    void UpdateProgress();
    // Vehicles sort their track by x in both modes.
    void AddNewPoint(PointInformer* point) override;

    // Track indexes of the armoured car's two turning stops.
    static constexpr int kBankStopIndex = 0;
    static int StorageStopIndex(bool is3d) { return is3d ? 4 : 5; }

  protected:
    void OnStartIdelState() override;
    void OnEndIdelState() override;
    void UpdateView(engine::Vec3 own, engine::Vec3 targetPosition) override;

  private:
    double Loading() const { return LoadingSpeed * BuffLoadingSpeed; }
    // The city's warehouse, or the one a chain without a city named on the bank.
    Storage* FindStorage();
    void TruckStart();
    void TruckEnd();
    void BankStart();
    void BankEnd();

    int view_ = -1;  // the facing last applied, so unchanged frames touch nothing
};

}  // namespace game
