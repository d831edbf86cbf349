#pragma once
// One timer of the timer service. Callers keep the handle only to read it or to remove the
// timer early; the service owns its life.
#include <functional>

namespace game {

using CooldownCallback = std::function<void()>;

class ICooldownItem {
  public:
    virtual ~ICooldownItem() = default;

    virtual int Id() const = 0;
    virtual float Duration() const = 0;
    virtual float ElapsedTime() const = 0;
    virtual const CooldownCallback& OnTick() const = 0;
    virtual const CooldownCallback& OnEnd() const = 0;
    // The least wall-clock time between two ticks.
    virtual float TickInterval() const = 0;
    // ElapsedTime / Duration, not clamped: above 1 once over, NaN when both are 0.
    virtual float GetPCT() const = 0;
    // Duration - ElapsedTime; slightly negative until the end is noticed.
    virtual float GetTimeLeft() const = 0;
    // A negative delta shortens the timer.
    virtual void AddDuration(float delta) = 0;
    virtual float GetDuration() const = 0;
};

}  // namespace game
