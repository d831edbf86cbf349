#include "game/core/CooldownItem.h"

#include "engine/util/Event.h"
#include "game/core/CooldownManager.h"

namespace game {

CooldownItem::CooldownItem(int id, float duration, CooldownCallback onTick, CooldownCallback onEnd,
                           float elapsedTime, float tickInterval)
    : id_(id),
      duration_(duration),
      elapsedTime_(elapsedTime),
      onTick_(std::move(onTick)),
      onEnd_(std::move(onEnd)),
      tickInterval_(tickInterval) {}

// Division by zero is intended here: it yields inf or NaN, which the callers expect.
float CooldownItem::GetPCT() const { return elapsedTime_ / duration_; }

float CooldownItem::GetTimeLeft() const { return duration_ - elapsedTime_; }

void CooldownItem::AddDuration(float delta) { duration_ += delta; }

void CooldownItem::SetTickInterval(float v) {
    tickInterval_ = v;
    if (owner_.manager) owner_.manager->OnTickIntervalChanged(*this);
}

void CooldownItem::Tick(float deltaTime) {
    elapsedTime_ += deltaTime;
    engine::TryCall(onTick_);
}

bool CooldownItem::ChackEnd() {
    // NaN compares false, so 0/0 stays running; x/0 with x > 0 is +inf and ends.
    if (elapsedTime_ / duration_ >= 1.0f) {
        engine::TryCall(onEnd_);
        return true;
    }
    return false;
}

}  // namespace game
