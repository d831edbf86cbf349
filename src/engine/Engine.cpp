/*
 * Drives scene, time, input and backends one frame at a time. Frame measures the delta on the
 * clock and AdvanceVirtual derives it from a frame rate; both pass it to RunFrame, which does the
 * work. The backend pointers are never null, as a null or in-memory object stands in, so frames
 * use them unchecked. Set the backends before BindServices, which hands over the settings, audio
 * and clipboard held at that moment.
 */
#include "engine/Engine.h"

#include <cmath>

#include "engine/di/Container.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// A shared_ptr that does not own: for engine members handed to the container.
template <typename T>
std::shared_ptr<T> Borrow(T& object) {
    // The aliasing constructor with an empty owner: the pointer is usable but counts and deletes
    // nothing, so the object must outlive its users.
    return std::shared_ptr<T>(std::shared_ptr<void>{}, &object);
}
}  // namespace

Engine::Engine(Clock& clock)
    : clock_(clock),
      settings_(std::make_shared<SettingsStore>()),
      renderer_(std::make_shared<NullRenderer>()),
      audio_(std::make_shared<NullAudioDevice>()),
      inputSource_(std::make_shared<NullInputSource>()),
      clipboard_(std::make_shared<Clipboard>()),
      lastMonotonic_(clock.MonotonicSeconds()) {
    scene_.SetTime(&time_);
}

Engine::~Engine() { scene_.Clear(); }

void Engine::SetSettingsStore(std::shared_ptr<SettingsStore> store) {
    // Null keeps the present store, while the other setters go back to a default object.
    if (store) settings_ = std::move(store);
}
void Engine::SetRenderer(std::shared_ptr<Renderer> renderer) {
    renderer_ = renderer ? std::move(renderer) : std::make_shared<NullRenderer>();
}
void Engine::SetAudioDevice(std::shared_ptr<AudioDevice> audio) {
    audio_ = audio ? std::move(audio) : std::make_shared<NullAudioDevice>();
}
void Engine::SetInputSource(std::shared_ptr<InputSource> source) {
    inputSource_ = source ? std::move(source) : std::make_shared<NullInputSource>();
}
void Engine::SetClipboard(std::shared_ptr<Clipboard> clipboard) {
    clipboard_ = clipboard ? std::move(clipboard) : std::make_shared<Clipboard>();
}

void Engine::BindServices(Container& container) {
    container.BindInstance<Clock>(Borrow(clock_));
    container.BindInstance<Time>(Borrow(time_));
    container.BindInstance<Random>(Borrow(random_));
    container.BindInstance<Input>(Borrow(input_));
    container.BindInstance<SettingsStore>(settings_);
    container.BindInstance<AudioDevice>(audio_);
    container.BindInstance<Clipboard>(clipboard_);
    container.BindInstance<Scene>(Borrow(scene_));
}

void Engine::Frame() {
    double now = clock_.MonotonicSeconds();
    double delta = now - lastMonotonic_;
    lastMonotonic_ = now;
    RunFrame(delta);
}

void Engine::RunFrame(double realDeltaSeconds) {
    time_.BeginFrame(realDeltaSeconds);
    auto& routines = scene_.routines();
    routines.SetFrame(time_.frameCount(), time_.time());

    inputSource_->Sample(input_);
    input_.BeginFrame();

    int steps = 0;
    // The cap is tested first, so no step is begun that would not be run.
    while (steps < maxFixedSteps_ && time_.BeginFixedStep()) {
        ++steps;
        routines.SetFrame(time_.frameCount(), time_.time());
        scene_.RunPendingStarts();
        scene_.FixedUpdate();
        TryCall(OnFixedStepEnd);
    }
    time_.EndFixedSteps();
    if (steps == maxFixedSteps_) {
        double before = time_.fixedTime();
        time_.SkipDueFixedSteps();
        // Steps are counted from the fixed time skipped: 0.1 s at 0.02 s a step adds 5. Rounding
        // absorbs floating-point error in the division.
        droppedFixedSteps_ += static_cast<std::uint64_t>(std::llround(
            (time_.fixedTime() - before) / static_cast<double>(time_.fixedDeltaTime())));
    }
    routines.SetFrame(time_.frameCount(), time_.time());

    // Run again for objects made during the fixed steps, and for frames that had no fixed step.
    scene_.RunPendingStarts();
    scene_.Update();
    routines.ResumeFramePass();
    renderer_->Render(scene_);
    audio_->Pump(time_.unscaledDeltaTime());
    routines.ResumeEndOfFramePass();
    scene_.FlushDestroyed();
}

int Engine::AdvanceVirtual(double seconds, double fps) {
    auto* virtualClock = dynamic_cast<VirtualClock*>(&clock_);
    if (!virtualClock) {
        Log::Error(
            "Engine.AdvanceVirtual needs a VirtualClock; with a real clock call Frame() instead");
        return 0;
    }
    // Written as negated comparisons so that NaN is refused too.
    if (!(fps > 0.0) || !(seconds > 0.0)) return 0;
    auto frames = static_cast<int>(std::llround(seconds * fps));
    double step = 1.0 / fps;
    for (int i = 0; i < frames; ++i) {
        virtualClock->Advance(step);
        // Keeps a later Frame() from counting the virtual time a second time.
        lastMonotonic_ = virtualClock->MonotonicSeconds();
        RunFrame(step);
    }
    return frames;
}

void Engine::SetPaused(bool paused) {
    paused_ = paused;
    // Sent before the save, so settings that components change on pause are stored as well.
    scene_.BroadcastApplicationPause(paused);
    if (paused) settings_->Save();
}

}  // namespace engine
