/*
 * Keeps a list of clip states, each with a time and a weight moving toward a target, for the
 * reader of states() to blend. Play and CrossFade set up that list; Advance, which Update feeds
 * with the frame time, moves it on and drops what has faded out. Clip lengths sit in a list of
 * their own, so they outlast Play and Stop.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

Animation::State* Animation::Find(const std::string& name) {
    for (State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animation::Play(const std::string& name, Wrap wrap) {
    states_.clear();
    State s;
    s.name = name;
    s.weight = s.targetWeight = 1.0f;
    s.wrap = wrap;
    states_.push_back(std::move(s));
}

void Animation::CrossFade(const std::string& name, float fadeLength, Wrap wrap) {
    if (fadeLength <= 0.0f) {
        Play(name, wrap);
        return;
    }
    const float rate = 1.0f / fadeLength;
    for (State& s : states_) {
        s.targetWeight = 0.0f;
        s.fadeRate = rate;
    }
    // Looked up after the loop has sent every state toward 0, so the target's values set below
    // win. A clip still fading out is reused at its present weight, not added twice.
    State* target = Find(name);
    if (!target) {
        State s;
        s.name = name;
        states_.push_back(std::move(s));
        target = &states_.back();
    } else if (target->wrap == Wrap::Once && !IsPlaying(name)) {
        target->time = 0.0f;  // a finished clip played once starts over
    }
    target->targetWeight = 1.0f;
    target->fadeRate = rate;
    target->wrap = wrap;
}

void Animation::Stop() { states_.clear(); }

bool Animation::IsPlaying(const std::string& name) const {
    for (const State& s : states_) {
        if (s.name != name || s.targetWeight <= 0.0f) continue;
        if (s.wrap == Wrap::Loop) return true;
        const float length = ClipLength(name);
        return length <= 0.0f || s.time < length;
    }
    return false;
}

// Target weight ranks first, so a cross-fade names the incoming clip even while its weight is
// still 0; present weight only breaks ties.
std::string Animation::current() const {
    const State* best = nullptr;
    for (const State& s : states_)
        if (!best || s.targetWeight > best->targetWeight ||
            (s.targetWeight == best->targetWeight && s.weight > best->weight))
            best = &s;
    return best && best->targetWeight > 0.0f ? best->name : std::string();
}

void Animation::SetClipLength(const std::string& name, float seconds) {
    for (auto& [n, len] : lengths_)
        if (n == name) {
            len = seconds;
            return;
        }
    lengths_.emplace_back(name, seconds);
}

float Animation::ClipLength(const std::string& name) const {
    for (const auto& [n, len] : lengths_)
        if (n == name) return len;
    return 0.0f;
}

float Animation::SampleTime(const State& state, float length) {
    if (length <= 0.0f) return state.time;
    if (state.wrap == Wrap::Once) return std::clamp(state.time, 0.0f, length);
    // fmod keeps the sign, and a negative speed can take time below zero: -0.5 in a 2-second clip
    // becomes 1.5.
    const float t = std::fmod(state.time, length);
    return t < 0.0f ? t + length : t;
}

void Animation::Advance(float seconds) {
    if (seconds <= 0.0f) return;
    const float dt = seconds * speed;
    for (State& s : states_) {
        s.time += dt;
        if (s.weight != s.targetWeight) {
            // Fades use seconds, not dt, so speed leaves them alone. A fade length of 0.25 gives
            // rate 4: steps of 0.1 s raise a new clip to 0.4, 0.8, then 1, capped by min.
            const float step = s.fadeRate > 0.0f ? s.fadeRate * seconds : 1.0f;
            s.weight = s.weight < s.targetWeight ? std::min(s.targetWeight, s.weight + step)
                                                 : std::max(s.targetWeight, s.weight - step);
        }
    }
    // Faded out: gone.
    std::erase_if(states_,
                  [](const State& s) { return s.weight <= 0.0f && s.targetWeight <= 0.0f; });
}

void Animation::Start() {
    if (!clip.empty() && states_.empty()) Play(clip);
}

void Animation::Update() {
    if (const Time* t = scene().time()) Advance(t->deltaTime());
}

}  // namespace engine
