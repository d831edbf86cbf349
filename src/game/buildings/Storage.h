#pragma once
// The warehouse: its truck collects the floors' piles along the road and unloads them onto
// the warehouse's pile, from which the bank's armoured cars take.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "game/buildings/Building.h"
#include "game/config/ConfigLevel.h"

namespace game {

class CarController;
class PointInformer;

class Storage : public Building {
  public:
    std::string CarPrefub;                       // the truck template
    std::vector<PointInformer*> CarTrackPoints;  // the city road
    PointInformer* StopPoint = nullptr;          // where the truck unloads
    PointInformer* IdleManagerPoint = nullptr;   // where the truck waits for the manager
    CarController* car = nullptr;
    engine::GameObject* CoinsPoint = nullptr;  // the pile's coins are its children

    // Set-up by the city with level 1 and the road.
    void Init(int lvl, const std::vector<PointInformer*>& treck);
    BuildingKind Kind() const override { return BuildingKind::Storage; }
    std::string GetTitle() override;
    std::string GetName() override { return "UpStorage"; }

    // Keeps the warehouse running for ten frames, every time.
    void Play() override;
    int GetDirForward() override { return 1; }

  protected:
    void ApplyConfig() override;
    void OnCoinsAdded(double count) override;
    void BuffWalkers(const ConfigBuff& configBuff) override;
    void StopWalkers() override;
};

}  // namespace game
