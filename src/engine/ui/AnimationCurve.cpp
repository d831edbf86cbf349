/*
 * Keeps keyframes sorted by time as they are added, and evaluates by binary search and linear
 * interpolation between the two neighbours.
 */
#include "engine/ui/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

// A key goes after those with the same time, so at a jump the key added last sets the value from
// that time on.
void AnimationCurve::AddKey(Keyframe key) {
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(it, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written as a negation so that a NaN time also ends here.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave a time strictly between the first and last key, so both next and
    // next - 1 exist.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // Between (0, 0) and (2, 10), time 0.5 gives 0 + 10 * 0.25 = 2.5.
    return a.value + (b.value - a.value) * ((time - a.time) / span);
}

}  // namespace engine
