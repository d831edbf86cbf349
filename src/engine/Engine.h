#pragma once
// The frame loop and the things every frame needs: scene, time, clock, randomness, input,
// settings, and the backend hooks (input source, renderer, audio device).
//
// One frame (RunFrame):
//   1. Time advances (the real delta is clamped to Time::maximumDeltaTime, then scaled)
//   2. input is sampled from the InputSource
//   3. as many fixed steps as the accumulated game time asks for, at most
//      maxFixedStepsPerFrame (16 by default; due steps beyond that are dropped so a slow
//      machine cannot spiral); each: pending Starts, FixedUpdate in creation order, then
//      OnFixedStepEnd (fixed-step tweens)
//   4. pending Starts, then Update in creation order
//   5. routines waiting for the next frame or for seconds of game time
//   6. Renderer::Render
//   7. routines waiting for the end of the frame
//   8. deferred destruction
#include <cstdint>
#include <memory>

#include "engine/app/Clipboard.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/util/Event.h"

namespace engine {

class Container;

class Engine {
  public:
    // The clock must outlive the engine. Starts with null backends and in-memory settings.
    explicit Engine(Clock& clock);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Scene& scene() { return scene_; }
    Time& time() { return time_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    SettingsStore& settings() { return *settings_; }
    Renderer& renderer() { return *renderer_; }
    AudioDevice& audio() { return *audio_; }
    Clipboard& clipboard() { return *clipboard_; }

    void SetSettingsStore(std::shared_ptr<SettingsStore> store);
    void SetRenderer(std::shared_ptr<Renderer> renderer);
    void SetAudioDevice(std::shared_ptr<AudioDevice> audio);
    void SetInputSource(std::shared_ptr<InputSource> source);
    // Null: the in-memory clipboard.
    void SetClipboard(std::shared_ptr<Clipboard> clipboard);

    // Binds Clock, Time, Random, Input, SettingsStore, AudioDevice, Clipboard and Scene as ready
    // instances (owned by the engine; the container must not outlive it).
    void BindServices(Container& container);

    // One frame, timed by the clock's monotonic reading since the previous frame.
    void Frame();
    // One frame of the given real length in seconds.
    void RunFrame(double realDeltaSeconds);
    // For tests and headless runs: round(seconds * fps) frames of 1/fps each, moving the
    // VirtualClock along with them. Returns the frames run (0, logged, for a real clock).
    int AdvanceVirtual(double seconds, double fps = 30.0);

    // App to the background (true) and back (false): OnApplicationPause to every active
    // component; going to the background also saves the settings.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    void SetMaxFixedStepsPerFrame(int n) { maxFixedSteps_ = n < 1 ? 1 : n; }
    int maxFixedStepsPerFrame() const { return maxFixedSteps_; }
    // Fixed steps dropped by the cap since the start.
    std::uint64_t droppedFixedSteps() const { return droppedFixedSteps_; }

    // Raised after FixedUpdate at every fixed step (the fixed-step tweens hook in here).
    Event<> OnFixedStepEnd;

  private:
    Clock& clock_;
    Time time_;
    Random random_;
    Input input_;
    std::shared_ptr<SettingsStore> settings_;
    std::shared_ptr<Renderer> renderer_;
    std::shared_ptr<AudioDevice> audio_;
    std::shared_ptr<InputSource> inputSource_;
    std::shared_ptr<Clipboard> clipboard_;
    double lastMonotonic_;
    bool paused_ = false;
    int maxFixedSteps_ = 16;
    std::uint64_t droppedFixedSteps_ = 0;
    Scene scene_;  // last, so it ends first while everything above still exists
};

}  // namespace engine
