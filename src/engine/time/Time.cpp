#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounding slack when comparing accumulated step times with game time, so that e.g. five
// steps of 0.02 fit exactly into 0.1 s of frames.
constexpr double kStepSlack = 1e-9;
}  // namespace

void Time::BeginFrame(double realDeltaSeconds) {
    ++frameCount_;
    // A clock that went back (or a broken reading) counts as no time at all.
    double real = realDeltaSeconds >= 0.0 ? realDeltaSeconds : 0.0;
    real = std::min(real, static_cast<double>(maximumDeltaTime_));
    unscaledDeltaTime_ = static_cast<float>(real);
    double scaled = real * static_cast<double>(timeScale_);
    deltaTime_ = static_cast<float>(scaled);
    unscaledTime_ += real;
    time_ += scaled;
    inFixedStep_ = false;
}

bool Time::BeginFixedStep() {
    double step = static_cast<double>(fixedDeltaTime_);
    if (fixedTime_ + step > time_ + kStepSlack) return false;
    fixedTime_ += step;
    inFixedStep_ = true;
    return true;
}

void Time::SkipDueFixedSteps() {
    double step = static_cast<double>(fixedDeltaTime_);
    double due = std::floor((time_ + kStepSlack - fixedTime_) / step);
    if (due > 0.0) fixedTime_ += due * step;
}

}  // namespace engine
