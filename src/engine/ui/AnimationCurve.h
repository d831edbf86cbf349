#pragma once
// A curve of keyframes (time, value), straight lines between them, flat before the first and
// after the last. Tweens map their progress 0..1 through it.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are sorted by time; two keys at one time make a jump.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // From (0, 0) to (1, 1): progress unchanged.
    static AnimationCurve Linear() { return AnimationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}}; }
    static AnimationCurve Constant(float value) { return AnimationCurve{{0.0f, value}}; }

    // An empty curve gives 0.
    float Evaluate(float time) const;
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
