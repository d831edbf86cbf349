#pragma once
// Frame time as the game reads it. The Engine advances it; game code only reads it
// (and may set timeScale, fixedDeltaTime and maximumDeltaTime).
#include <cstdint>

namespace engine {

class Time {
  public:
    // Frames begun so far: 1 during the first frame.
    std::uint64_t frameCount() const { return frameCount_; }
    // Scaled seconds of this frame; inside a fixed step, the fixed-step length.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    // Game time in seconds (scaled); inside a fixed step, the time of that step.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double fixedTime() const { return fixedTime_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Negative scales are refused (kept at 0).
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // Fixed-step length in seconds (default 0.02); non-positive values are ignored.
    void SetFixedDeltaTime(float seconds) {
        if (seconds > 0.0f) fixedDeltaTime_ = seconds;
    }
    // A frame longer than this (a hiccup, a debugger stop) counts as this long (default 0.25 s).
    void SetMaximumDeltaTime(float seconds) {
        if (seconds > 0.0f) maximumDeltaTime_ = seconds;
    }

    // ---- driven by the Engine ----
    void BeginFrame(double realDeltaSeconds);
    // True while another fixed step is due; advances fixedTime and enters the step.
    bool BeginFixedStep();
    void EndFixedSteps() { inFixedStep_ = false; }
    // Drops fixed steps that are due but beyond the per-frame cap.
    void SkipDueFixedSteps();

  private:
    std::uint64_t frameCount_ = 0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = 0.25f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double unscaledTime_ = 0.0;
    bool inFixedStep_ = false;
};

}  // namespace engine
