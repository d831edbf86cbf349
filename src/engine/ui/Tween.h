#pragma once
// Base of the tweens: a value that moves from `from` to `to` over `duration` seconds, its
// progress mapped through a curve. Tweens advance one fixed step at a time (in FixedUpdate,
// by the scene's fixed-step length), the same clock the game's short timers use, so a fade
// and the timer that ends it agree. A tween that reached its end disables itself and costs
// nothing until it is played again.
#include "engine/scene/Component.h"
#include "engine/ui/AnimationCurve.h"

namespace engine {

class Tween : public Component {
  public:
    float duration = 1.0f;
    AnimationCurve animationCurve = AnimationCurve::Linear();

    // Progress 0..1 along the tween (before the curve).
    float tweenFactor() const { return factor_; }
    bool isPlaying() const { return playing_; }

    // Back to the start of the current direction, with the start value applied; does not play.
    void ResetToBeginning();
    // Plays from where it is toward `to` (enables the component).
    void PlayForward() { Play(1); }
    // Plays from where it is back toward `from`.
    void PlayReverse() { Play(-1); }
    // Moves the tween by `seconds`; FixedUpdate calls it with the fixed-step length.
    void Advance(float seconds);
    // Applies the value at this progress without changing the play state.
    void Sample(float factor);
    // Jumps to `to` at once and stops, as if it had played to its end.
    void Finish();

  protected:
    void FixedUpdate() override;
    // Takes the curve's value at the current progress (0 at `from`, 1 at `to`; may overshoot).
    virtual void OnSample(float curveValue) = 0;

  private:
    void Play(int direction);

    float factor_ = 0.0f;
    int direction_ = 1;
    bool playing_ = false;
};

}  // namespace engine
