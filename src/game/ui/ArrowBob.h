#pragma once
// Keeps a pointing arrow moving so that the eye finds it: its object rises and falls by
// `height` and back every `period` seconds of game time, above the place its parent marks.
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace game {

class ArrowBob : public engine::Component, public engine::Injectable {
  public:
    float height = 20.0f;  // world units
    float period = 0.8f;   // seconds

    void Inject(engine::Container& container) override { container.Fill(time_); }
    void OnInject() override {}

  protected:
    void Awake() override { RequestInjection(); }
    void Update() override;

  private:
    std::shared_ptr<engine::Time> time_;
};

}  // namespace game
