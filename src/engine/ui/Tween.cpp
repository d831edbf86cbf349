/*
 * Steps a progress factor between 0 and 1 and hands the curve's value to the subclass through
 * OnSample. Play enables the component, and reaching the end disables it.
 */
#include "engine/ui/Tween.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

void Tween::ResetToBeginning() {
    factor_ = direction_ < 0 ? 1.0f : 0.0f;
    Sample(factor_);
}

void Tween::Play(int direction) {
    direction_ = direction;
    playing_ = true;
    SetEnabled(true);
}

void Tween::Sample(float factor) { OnSample(animationCurve.Evaluate(factor)); }

void Tween::Finish() {
    // Forward again, so a later ResetToBeginning returns to 0.
    direction_ = 1;
    factor_ = 1.0f;
    Sample(factor_);
    playing_ = false;
    SetEnabled(false);
}

void Tween::Advance(float seconds) {
    if (!playing_) return;
    // A zero (or broken) duration ends at the first step.
    float delta = duration > 0.0f ? seconds / duration : 1.0f;
    // With a duration of 2, half a second adds or takes 0.25.
    factor_ += delta * static_cast<float>(direction_);
    bool finished = false;
    if (factor_ >= 1.0f) {
        factor_ = 1.0f;
        // Only the end being travelled towards finishes the tween; the other just clamps.
        finished = direction_ > 0;
    } else if (factor_ <= 0.0f) {
        factor_ = 0.0f;
        finished = direction_ < 0;
    }
    Sample(factor_);
    if (finished) {
        playing_ = false;
        SetEnabled(false);
    }
}

void Tween::FixedUpdate() {
    const Time* time = scene().time();
    Advance(time ? time->fixedDeltaTime() : Time{}.fixedDeltaTime());
}

}  // namespace engine
