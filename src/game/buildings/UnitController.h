#pragma once
// A walking figure: a floor worker (carries coins to the pile), a floor client (comes,
// waits with a thought bubble, goes) or a city pedestrian (both roles false).
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/buildings/BaseCharacter.h"
#include "game/config/ConfigLevel.h"

namespace game {

class Floor;

class UnitController : public BaseCharacter {
  public:
    // Sprite parts of the figure and the alternatives a customised figure picks from.
    engine::SpriteRenderer* Hair = nullptr;
    engine::SpriteRenderer* Dress = nullptr;
    engine::PooledVector<std::string> castomerHair;
    engine::PooledVector<std::string> castomerDress;
    engine::PooledVector<engine::Color> castomerHairColor;
    engine::PooledVector<engine::Color> castomerDressColor;
    engine::SpriteRenderer* hat = nullptr;
    engine::SpriteRenderer* coin = nullptr;  // the coin a worker carries

    bool isWorker = false;
    bool isClient = false;
    Floor* floor = nullptr;  // the floor outlives its workers and clients

    engine::GameObject* Dream = nullptr;  // a client's thought bubble
    engine::SpriteRenderer* DreamSR = nullptr;
    engine::PooledVector<std::string> DreamItem;

    double capacity = 0.0;          // coins delivered per trip
    bool IgnoreUpdateView = false;  // facing frozen while a client waits

    // A pedestrian: customised look, heading for the point at currentId.
    void Init();
    // A worker keeps the template's look.
    void CreateWorker();
    void CreateClient();
    // Per-trip amount, loading speed and walking speed (slower by 0.5 per sibling before it).
    void SetConfig(const ConfigLevel& config);
    void ShowDream();
    void HideDream();

  protected:
    void OnStartIdelState() override;
    void OnEndIdelState() override;
    void UpdateView(engine::Vec3 own, engine::Vec3 targetPosition) override;

  private:
    void Customise();
    static void Show(engine::SpriteRenderer* part, bool visible);
    void SetFacing(bool positive);
};

}  // namespace game
