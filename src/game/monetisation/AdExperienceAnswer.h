#pragma once
// What the ad-experience window's two buttons share: the answer's analytics event (its
// location is the event's own name), the answer stored under "AdExperience", one window back.
#include <memory>
#include <string_view>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"

namespace engine {
class SettingsStore;
}

namespace game {

class IAnalytics;

class AdExperienceAnswer : public engine::Component, public engine::Injectable {
  public:
    static constexpr std::string_view kKey = "AdExperience";

    void Inject(engine::Container& container) override;
    bool HasFrameHooks() const override { return false; }

  protected:
    void Awake() override { RequestInjection(); }
    // The event's name and the value stored.
    void Answer(std::string_view event, int value);

  private:
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<engine::SettingsStore> settings_;
};

class AdExperienceYes : public AdExperienceAnswer {
  public:
    static constexpr std::string_view kEvent = "AdExperienceYes";
    void OnClick() { Answer(kEvent, 1); }
};

class AdExperienceNo : public AdExperienceAnswer {
  public:
    static constexpr std::string_view kEvent = "AdExperienceNo";
    void OnClick() { Answer(kEvent, 2); }
};

}  // namespace game
