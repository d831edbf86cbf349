#pragma once
// Runs the routines of one scene: resumes them at the frame's routine pass and at its end.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Takes the routine over and runs it up to its first suspension.
    void Start(Component& owner, Routine routine);
    // Ends every routine of the owner; a routine that is running right now ends at its next
    // co_await.
    void StopAll(const Component& owner);
    void StopEverything();

    // The frame number and game time that the awaiters measure against.
    void SetFrame(std::uint64_t frame, double gameTime) {
        frame_ = frame;
        now_ = gameTime;
    }
    // NextFrame and WaitSeconds routines that are due.
    void ResumeFramePass();
    // EndOfFrame routines suspended before this pass began.
    void ResumeEndOfFramePass();

    std::size_t Count() const;
    std::size_t CountFor(const Component& owner) const;

    // Used by the awaiters.
    void Park(RoutineState& state, RoutineWait wait, double seconds);

  private:
    struct Entry {
        ENGINE_POOLED_NEW
        Routine::HandleType handle{};
        Component* owner = nullptr;
        bool counted = false;  // still in its owner's routineCount_
        bool running = false;
        bool stopRequested = false;
    };
    void Resume(Entry& e);
    void Kill(Entry& e);
    template <typename Due>
    void RunPass(Due due);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    // The entries each pass walks, copied since resuming may start routines; one per nesting
    // depth, kept with their capacity.
    std::vector<std::vector<Entry*>> snapshots_;
    std::uint64_t frame_ = 0;
    double now_ = 0.0;
    std::uint64_t pass_ = 0;
    int depth_ = 0;  // >0 while a pass or a start is resuming routines
};

}  // namespace engine
