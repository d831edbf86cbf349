#pragma once
// Routines: coroutines that run over several frames, owned by a component.
//
//   engine::Routine Blink() {
//       co_await engine::WaitSeconds(0.5f);   // game time
//       co_await engine::NextFrame();
//       co_await engine::EndOfFrame();        // after rendering, before destruction
//   }
//   component.StartRoutine(Blink());
//
// A routine runs synchronously up to its first co_await inside StartRoutine. It is destroyed,
// never resumed again, when its component is destroyed, its object is deactivated, or
// StopAllRoutines is called. Do not capture raw pointers to other objects that may die
// meanwhile; keep a Handle and resolve it after each co_await.
#include <cstdint>
#include <utility>

#include "engine/routine/CoroutineShim.h"
#include "engine/util/BlockPool.h"

namespace engine {

class RoutineScheduler;

enum class RoutineWait { None, NextFrame, Seconds, EndOfFrame };

// What a suspended routine waits for; kept in its promise.
struct RoutineState {
    RoutineWait wait = RoutineWait::None;
    double wakeTime = 0.0;         // game time, for Seconds
    std::uint64_t yieldFrame = 0;  // frame in which it suspended
    std::uint64_t yieldPass = 0;   // scheduler pass counter at suspension
    RoutineScheduler* scheduler = nullptr;
};

class Routine {
  public:
    struct promise_type {
        // Frames of routines that objects start as they are made come back from the pool.
        ENGINE_POOLED_NEW
        RoutineState state;
        Routine get_return_object() {
            return Routine{coro::coroutine_handle<promise_type>::from_promise(*this)};
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Logs the exception; the routine then counts as finished.
        void unhandled_exception() noexcept;
    };
    using HandleType = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(h_); }
    // Hands the coroutine frame over (to the scheduler).
    HandleType Release() { return std::exchange(h_, {}); }

  private:
    explicit Routine(HandleType h) : h_(h) {}
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    HandleType h_{};
};

// Resumes at the first routine pass whose game time reaches now + seconds (at least one frame on).
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the routine pass of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the end of the frame (after rendering); when awaited at the end of a frame, the next
// one's.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
