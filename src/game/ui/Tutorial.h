#pragma once
// The first-run guide: one arrow walks a new player through the chain (tap the restaurant,
// the warehouse, the bank), then to hiring a manager for each kind of building, then to the
// restaurant's upgrade. Meanwhile the vehicles' bodies and the manager figures appear step by
// step, and the video button stays hidden until the guide is over. The buildings, the roster
// and the upgrade window notify it; each notification acts only in its own step.
//
// Nothing of the guide is kept on disk: OnLoad works the step out from the city (its floors,
// levels and Manager::Count) at the end of every load. `currentState` is the one field that
// holds the step.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "game/config/BuildingKind.h"

namespace engine {
class GameObject;
}

namespace game {

class DragableCamera3d;
class IAnalytics;
class IBuilding;
class PlayBtn;

class Tutorial : public engine::Component, public engine::Injectable {
  public:
    enum class State : std::int32_t {
        clickFloor = 0,
        clickStorage = 1,
        clickBank = 2,
        buyManager = 3,
        finish = 4,
    };
    static const char* StateName(State state);

    // The event logged once the guide is over.
    static constexpr const char* kEndEvent = "END_Tutorial";
    // How far above the restaurant's upgrade button the arrow stands (world units).
    static constexpr float kUpgradeRaise2d = 50.0f;
    static constexpr float kUpgradeRaise3d = 2.0f;
    // The arrow points at a manager figure from over its head.
    static constexpr float kFigureRaise2d = 80.0f;
    static constexpr float kFigureRaise3d = 2.5f;

    // The scene's guide, set when it is created; null while there is none.
    inline static Tutorial* Instance = nullptr;

    ~Tutorial() override;

    // ---- scene values ----
    engine::GameObject* Arrow = nullptr;  // hidden when the guide is created
    bool is3d = true;                     // the 2D scene sets false; 3D also moves the camera
    game::DragableCamera3d* DragableCamera3d = nullptr;

    // ---- run time ----
    State currentState = State::finish;
    // The buildings' play buttons as the last load found them: the bank, the warehouse, then
    // the floors by id.
    std::vector<PlayBtn*> playBtns;
    std::shared_ptr<IAnalytics> Analytics;  // optional

    void Inject(engine::Container& container) override;
    void OnInject() override {}
    bool HasFrameHooks() const override { return false; }

    // Coins reached a pile or the wallet.
    virtual void OnFloorSetCoins();
    virtual void OnStorageSetCoins();
    virtual void OnBankSetCoins();
    // The player tapped a building that had no manager.
    virtual void OnFloorClick();
    virtual void OnStorageClick();
    virtual void OnBankClick();
    // The roster tried a hire, paid or not.
    virtual void OnBuyManager();
    // The player upgraded a floor in the upgrade window.
    virtual void OnUpagrapeFloor();
    // The end of a load (also of a start without a saved game): works out the step from the
    // city and sets the arrow, the figures, the bodies and the video button accordingly.
    virtual void OnLoad();

    // Ends the guide at once, as a player past it would find the city: no arrow, the manager
    // figures, the vehicles' bodies and the video button shown (for scripts and tests).
    void Skip();

    // Whether the arrow shows now, and where it stands.
    bool IsArrowShown() const;
    engine::Vec3 ArrowPosition() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Shows or hides the manager figures of the first n kinds in the order floors, warehouse,
    // bank, moving the 3D camera to each on the way unless told not to.
    void SetManagersVisible(int n, bool visible, bool moveCamera = true);
    void SetVehicleBodiesVisible(bool truck, bool bankCars, bool visible);
    void CollectPlayBtns();
    // The first play button whose building is of that kind, or null.
    PlayBtn* FirstOf(BuildingKind kind) const;
    engine::GameObject* FigureOf(const PlayBtn& btn) const;
    engine::GameObject* UpgradeButtonOf(const PlayBtn& btn) const;
    void PlaceArrow(engine::Vec3 at);
    void PlaceArrowAt(engine::GameObject* target, engine::Vec3 raise = {});
    void PlaceArrowAtFigure(const PlayBtn& btn);
    void HideArrow();
    void ShowFloor();
    void ShowDown();
    void SetVideoButtonShown(bool shown);
    static void BackToRoot();
    static bool IsNewGame();
    // The arrow and figures for what comes after the hires so far (Manager::Count 1 to 3);
    // false for any other count, which has no such step.
    bool ShowStepAfterHires();
};

}  // namespace game
