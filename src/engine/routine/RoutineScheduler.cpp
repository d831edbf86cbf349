/*
 * Runs components' coroutines in steps. A co_await parks the routine by writing its wait kind,
 * wake time, frame and pass into the promise's state, and a later pass tests these against the
 * current frame and time and resumes what is due. Stopping destroys the coroutine and empties its
 * handle, but the Entry stays in entries_ until a Sweep at depth zero, so the raw pointers a pass
 * or a start holds stay valid.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrows the exception being handled so that the catch clauses can sort it by type; it
        // ends in the log and does not reach the pass that resumed the routine.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown exception");
    }
}

void WaitSeconds::await_suspend(Routine::HandleType h) const noexcept {
    auto& st = h.promise().state;
    st.scheduler->Park(st, RoutineWait::Seconds, seconds);
}

void NextFrame::await_suspend(Routine::HandleType h) const noexcept {
    auto& st = h.promise().state;
    st.scheduler->Park(st, RoutineWait::NextFrame, 0.0);
}

void EndOfFrame::await_suspend(Routine::HandleType h) const noexcept {
    auto& st = h.promise().state;
    st.scheduler->Park(st, RoutineWait::EndOfFrame, 0.0);
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

void RoutineScheduler::Park(RoutineState& state, RoutineWait wait, double seconds) {
    state.wait = wait;
    state.wakeTime = now_ + seconds;
    state.yieldFrame = frame_;
    state.yieldPass = pass_;
}

void RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return;
    auto entry = std::make_unique<Entry>();
    entry->handle = routine.Release();
    entry->owner = &owner;
    entry->counted = true;
    ++owner.routineCount_;
    // Must be set before the first resume: the routine's first co_await already calls Park through
    // it.
    entry->handle.promise().state.scheduler = this;
    // Stays valid when nested starts grow entries_, since that moves the unique_ptrs and not the
    // Entry.
    Entry* e = entry.get();
    entries_.push_back(std::move(entry));
    // Holds off the Sweep of a nested StopAll or Start, which could otherwise free this Entry
    // while Resume still uses it.
    ++depth_;
    Resume(*e);
    --depth_;
    Sweep();
}

void RoutineScheduler::Resume(Entry& e) {
    e.handle.promise().state.wait = RoutineWait::None;
    e.running = true;
    e.handle.resume();
    e.running = false;
    // running is cleared first, or Kill would only set stopRequested again and leave the coroutine
    // alive.
    if (e.handle.done() || e.stopRequested) Kill(e);
}

void RoutineScheduler::Kill(Entry& e) {
    if (!e.handle) return;
    // Uncounted at the first stop, even one that has to wait for the routine's co_await: its
    // owner may be gone by then.
    if (e.counted) {
        e.counted = false;
        --e.owner->routineCount_;
    }
    if (e.running) {
        e.stopRequested =
            true;  // destroying a running frame is not allowed; finish at its co_await
        return;
    }
    e.handle.destroy();
    e.handle = {};
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& e : entries_)
        if (e->owner == &owner) Kill(*e);
    Sweep();
}

void RoutineScheduler::StopEverything() {
    // At scene end the owners may be gone already: nothing is uncounted here.
    for (auto& e : entries_) {
        e->counted = false;
        Kill(*e);
    }
    Sweep();
}

template <typename Due>
void RoutineScheduler::RunPass(Due due) {
    std::uint64_t pass = ++pass_;
    std::vector<Entry*> snapshot;
    // Takes a spare buffer if there is one; a nested pass finds this one gone and uses another.
    if (!snapshots_.empty()) {
        snapshot.swap(snapshots_.back());
        snapshots_.pop_back();
    }
    snapshot.reserve(entries_.size());
    for (auto& e : entries_) snapshot.push_back(e.get());
    ++depth_;
    for (Entry* e : snapshot) {
        if (!e->handle || e->running || e->stopRequested) continue;
        if (e->owner->IsDestroying()) continue;  // its component goes at the end of this frame
        const RoutineState& st = e->handle.promise().state;
        // Matters when passes nest: if pass 7 triggers pass 8 and a routine parks in it, its
        // yieldPass is 8, so pass 7 skips it on reaching it (8 >= 7).
        if (st.yieldPass >= pass) continue;  // suspended during this pass: the next one
        if (due(st)) Resume(*e);
    }
    --depth_;
    snapshot.clear();
    snapshots_.push_back(std::move(snapshot));
    Sweep();
}

void RoutineScheduler::ResumeFramePass() {
    RunPass([this](const RoutineState& st) {
        switch (st.wait) {
            case RoutineWait::NextFrame:
                return st.yieldFrame < frame_;
            case RoutineWait::Seconds:
                // WaitSeconds of 0.5 parked at time 10.0 wakes at 10.5: a frame at 10.3 leaves it,
                // one at 10.6 resumes it. The frame test makes even a wait of zero last until a
                // later frame.
                return st.yieldFrame < frame_ && now_ >= st.wakeTime;
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFramePass() {
    RunPass([](const RoutineState& st) { return st.wait == RoutineWait::EndOfFrame; });
}

void RoutineScheduler::Sweep() {
    if (depth_ > 0) return;  // a pass is walking the entries
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->handle; });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const auto& e) { return e->handle && !e->stopRequested; }));
}

std::size_t RoutineScheduler::CountFor(const Component& owner) const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(),
        [&](const auto& e) { return e->owner == &owner && e->handle && !e->stopRequested; }));
}

}  // namespace engine
