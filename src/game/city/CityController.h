#pragma once
// The city: collects the road from the quarters, then creates the pedestrians, the bank, the
// warehouse, the floors one by one, and the unlock button or construction site of the next.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace game {

class BankBuilding;
class Floor;
class PointInformer;
class QuarterInformer;
class Storage;
class UnitController;

class CityController : public engine::Component, public engine::Injectable {
  public:
    static constexpr int kMaxFloors = 34;
    // Floors the player can buy: as many as the balance has level tables for (30), within
    // kMaxFloors. No lot is offered after the last.
    int MaxPurchasableFloors() const;
    static constexpr int kPedestrians = 10;

    inline static CityController* instance = nullptr;

    // The road, sorted by x.
    std::vector<PointInformer*> CarTrackPoints;

    // Registered template names.
    std::string UnitPrefub;
    std::string FloorPrefub;
    std::string StoragePrefub;
    std::string BankPrefub;
    std::string UnlockBtnPrefub;
    std::string TimerBuildingPrefub;

    // The current unlock button and construction site; none when absent. Handles, because
    // both are destroyed during a run.
    engine::Handle<engine::GameObject> UnlockBtn;
    engine::Handle<engine::GameObject> TimerBuilding;

    QuarterInformer* BankQuarter = nullptr;
    QuarterInformer* StorageQuarter = nullptr;
    game::Storage* Storage = nullptr;
    BankBuilding* Bank = nullptr;
    // Entry k is the floor with id k + 1.
    std::vector<Floor*> Floors;
    // The road quarters in scene order; entry n is the site of floor n, entry 0 never has one.
    std::vector<QuarterInformer*> CenterQuarters;
    std::vector<UnitController*> Pedestrians;
    bool is3d = false;

    void Inject(engine::Container& container) override;
    void OnInject() override {}
    bool HasFrameHooks() const override { return false; }

    void CreateFloor();
    void CreateUnlockBtn();
    void CreateTimerBuilding(float duration);
    // The object of the newest floor, or null before the first.
    engine::GameObject* GetMaxFloor();

    // The live unlock button / construction site objects, or null.
    engine::GameObject* UnlockBtnObject() const;
    engine::GameObject* TimerBuildingObject() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void CollectQuarters();
    // The placed object, or null (logged) when the site or the template is missing.
    engine::GameObject* PlaceOnSite(const std::string& templateName, int site);
    void DestroyTracked(engine::Handle<engine::GameObject>& handle);
    // Tells the camera how far the city in use reaches now.
    void UpdateCameraEnd();
    engine::Routine FirstPassiveIncome();

    std::shared_ptr<engine::Random> random_;
};

}  // namespace game
