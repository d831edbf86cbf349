#pragma once
// One burger restaurant: workers carry coins to its pile, clients come and go, the
// warehouse truck collects the pile. Its level is its row in the floor level table.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "game/buildings/Building.h"
#include "game/buildings/Tracks.h"
#include "game/config/ConfigLevel.h"

namespace game {

class PointInformer;
class UnitController;

class Floor : public Building {
  public:
    int id = 0;                          // 1-based floor number
    int countWorker = 0;                 // workers created or being created
    PointInformer* StopPoint = nullptr;  // the truck's stop for this floor
    std::vector<PointInformer*> WorkerPoints;
    engine::GameObject* WorkerSpawnPoint = nullptr;
    std::string UnitPrefub;                    // walker template for workers and clients
    engine::GameObject* parantCoin = nullptr;  // the pile's coins are its children
    std::vector<UnitController*> workers;      // in creation order; they live as long as the floor
    std::vector<PointInformer*> ClientStopPoints;
    std::vector<Tracks> ClientStartPoints;
    std::vector<Tracks> ClientEndPoints;
    engine::Label* IdStr = nullptr;
    int countClient = 0;
    int countAllClient = 0;

    // Bookkeeping for the tools that check the chain (the coin ledger of `burgercity sim` and
    // the tests): everything this floor's workers have delivered since the start. No rule of
    // the game reads it.
    struct Ledger {
        double delivered = 0.0;
    } ledger;

    Floor() { maxCapacity = 30.0; }

    // Set-up by the city, once, right after creation.
    void Init(int id, int lvl);
    void DestroyClient() { --countClient; }

    BuildingKind Kind() const override { return BuildingKind::Floor; }
    std::string GetTitle() override;
    std::string GetId() override;
    std::string GetName() override;

    void Play() override;
    int GetDirForward() override { return 1; }

  protected:
    int TableId() const override { return id; }
    void ApplyConfig() override;
    void OnCoinsAdded(double count) override;
    // A 3D pile scales beyond four coins a worker.
    double PileScale() const override { return static_cast<double>(countWorker) * 4.0; }
    void BuffWalkers(const ConfigBuff& configBuff) override;
    void StopWalkers() override;

  private:
    engine::Routine WorkerRoutine(int n);
    engine::Routine ClientRoutine();
    void CreateWorker();
    void CreateClient();

    bool reportedFewStops_ = false;  // the template's short list of client stops, logged once
    std::vector<engine::SpriteRenderer*> clientSprites_;  // kept between clients (no allocation)
    std::vector<PointInformer*> clientTrack_;             // the same
};

}  // namespace game
