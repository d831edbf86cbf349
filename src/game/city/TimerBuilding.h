#pragma once
// The construction site of the next floor: a countdown on the timer service, the elapsed part
// on a slider, and the dollars that finishing now costs (BuildNowBtn). When the time is up,
// or once paid, the city builds the floor, which replaces the site.
#include <cstdint>
#include <memory>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class CityController;
class ICooldownItem;
class ICooldownManager;
class WorldProgressBar;

class TimerBuilding : public engine::Component, public engine::Injectable {
  public:
    std::shared_ptr<ICooldownManager> CooldownManager;
    // The construction timer; none after the build.
    std::shared_ptr<ICooldownItem> cooldownItem;
    CityController* city = nullptr;
    // The number of floors the city had when the site was placed (the new floor's id - 1).
    int id = 0;
    // What Init was given: 0 for a new purchase, else the time left of a saved site.
    float duration = 0.0f;
    engine::Label* timer = nullptr;
    engine::Label* price = nullptr;
    WorldProgressBar* slider = nullptr;
    engine::Label* txt = nullptr;  // the caption, localised by its own LocalizedLabel

    ~TimerBuilding() override;

    void Inject(engine::Container& container) override;
    void OnInject() override {}

    // floorId: the id of the floor under construction; d: seconds to run, 0 for the table's
    // construction time of that floor.
    void Init(CityController* city, int floorId, float d);
    // Finish at once for dollars; the not-enough-dollars window when they are short.
    void BuildNow();
    // The end of construction, also the timer's end.
    void Build();
    void OnTick();

    // Whole seconds left (0 without a timer) and the dollars finishing now costs.
    int SecondsLeft() const;
    int FinishNowPrice() const;

    bool HasFrameHooks() const override { return false; }

  protected:
    void OnDestroy() override;
};

}  // namespace game
