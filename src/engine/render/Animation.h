#pragma once
// Plays a model's animation clips by name, as plain data the backend samples: each playing
// clip has a time and a weight, and the backend blends the clips' poses by their weights.
//
// Play switches at once; CrossFade fades the new clip in and every other one out over the
// fade length. A looping clip wraps at its length, a clip played once holds its last pose.
// Time is the engine's scaled frame time times `speed`: a time scale of 0 freezes the clips
// and the fades alike.
//
// Clip lengths belong to the model file. Whoever loaded it tells them (the desktop renderer
// the first time it draws the model); until then a clip played once never ends.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/CloneByCopy.h"
#include "engine/scene/Component.h"

namespace engine {

class Animation : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    enum class Wrap { Loop, Once };
    struct State {
        std::string name;
        float time = 0.0f;
        float weight = 0.0f;
        float targetWeight = 0.0f;
        float fadeRate = 0.0f;  // weight change per second; 0 jumps
        Wrap wrap = Wrap::Loop;
    };

    // Played (looping) when the component starts, if set and nothing else plays yet.
    std::string clip;
    float speed = 1.0f;

    void Play(const std::string& name, Wrap wrap = Wrap::Loop);
    void CrossFade(const std::string& name, float fadeLength = 0.25f, Wrap wrap = Wrap::Loop);
    void Stop();
    // The clip is fading in or playing, and (played once) has not reached its end.
    bool IsPlaying(const std::string& name) const;
    // The clip with the most weight, empty when none plays.
    std::string current() const;

    void SetClipLength(const std::string& name, float seconds);
    float ClipLength(const std::string& name) const;  // 0: not known
    bool HasClipLengths() const { return !lengths_.empty(); }

    const PooledVector<State>& states() const { return states_; }
    // Where in a clip of this length a state stands: wrapped for a loop, held at the end for
    // a clip played once; the unwrapped time when the length is unknown.
    static float SampleTime(const State& state, float length);

    // Moves the clips and fades on by `seconds` of animation time.
    void Advance(float seconds);

  protected:
    void Start() override;
    void Update() override;

  private:
    State* Find(const std::string& name);
    PooledVector<State> states_;
    PooledVector<std::pair<std::string, float>> lengths_;
};

}  // namespace engine
