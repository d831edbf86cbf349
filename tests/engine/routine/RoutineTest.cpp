#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"

namespace {

struct World {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
};

class Host : public engine::Component {};

engine::Routine WaitThenMark(engine::Time& time, float seconds,
                             std::vector<std::uint64_t>& frames) {
    frames.push_back(time.frameCount());
    co_await engine::WaitSeconds(seconds);
    frames.push_back(time.frameCount());
}

TEST(Routines, WaitSecondsResumesAtTheFirstFrameThatReachesTheTime) {
    World w;
    auto* host = w.engine.scene().CreateGameObject("h")->AddComponent<Host>();
    std::vector<std::uint64_t> frames;
    w.engine.RunFrame(1.0 / 30);  // frame 1
    host->StartRoutine(WaitThenMark(w.engine.time(), 0.49f, frames));
    ASSERT_EQ(frames, (std::vector<std::uint64_t>{1}));  // ran synchronously to its first wait
    // Started at game time 1/30: due at 1/30 + 0.49, between frame 15 (0.5) and frame 16.
    w.engine.AdvanceVirtual(14.0 / 30);
    EXPECT_EQ(frames.size(), 1u);
    w.engine.AdvanceVirtual(1.0 / 30);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 16}));
    EXPECT_EQ(w.engine.scene().routines().Count(), 0u);  // finished routines go
}

engine::Routine Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await engine::NextFrame();
    log.push_back("next");
    co_await engine::EndOfFrame();
    log.push_back("end");
    co_await engine::WaitSeconds(0.0f);
    log.push_back("zero");
}

class UpdateLogger : public engine::Component {
  public:
    std::vector<std::string>* log = nullptr;

  protected:
    void Update() override { log->push_back("update"); }
};

TEST(Routines, NextFrameAndEndOfFrameKeepTheFrameOrder) {
    World w;
    std::vector<std::string> log;
    auto* host = w.engine.scene().CreateGameObject("h")->AddComponent<UpdateLogger>();
    host->log = &log;
    host->StartRoutine(Steps(log));
    w.engine.RunFrame(0.0);
    w.engine.RunFrame(0.0);
    // Frame 1: update, then the routine pass resumes "next" (it was started before the frame),
    // then the end-of-frame pass; frame 2: update, then WaitSeconds(0) comes due.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "next", "end", "update", "zero"}));
}

engine::Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

TEST(Routines, EndWithTheirComponentOrObjectAndNeverResumeAfter) {
    World w;
    auto& scene = w.engine.scene();
    int a = 0, b = 0, c = 0;
    auto* hostA = scene.CreateGameObject("a")->AddComponent<Host>();
    auto* objB = scene.CreateGameObject("b");
    auto* hostB = objB->AddComponent<Host>();
    auto* hostC = scene.CreateGameObject("c")->AddComponent<Host>();
    hostA->StartRoutine(Forever(a));
    hostB->StartRoutine(Forever(b));
    hostC->StartRoutine(Forever(c));
    w.engine.RunFrame(0.0);
    EXPECT_EQ(a, 2);

    scene.Destroy(hostA);    // component destroyed
    objB->SetActive(false);  // object deactivated
    hostC->StopAllRoutines();
    w.engine.RunFrame(0.0);
    w.engine.RunFrame(0.0);
    EXPECT_EQ(a, 2);  // a component being destroyed runs no more routine steps
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(scene.routines().Count(), 0u);

    engine::ScopedLogCapture log;
    hostB->StartRoutine(Forever(b));
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Warning, "inactive"));
}

class SelfStopper : public engine::Component {
  public:
    int after = 0;
    engine::Routine Run() {
        StopAllRoutines();  // from inside: ends at the next co_await
        ++after;
        co_await engine::NextFrame();
        ++after;
    }
};

TEST(Routines, StoppingFromInsideEndsAtTheNextSuspension) {
    World w;
    auto* s = w.engine.scene().CreateGameObject("s")->AddComponent<SelfStopper>();
    s->StartRoutine(s->Run());
    w.engine.RunFrame(0.0);
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(w.engine.scene().routines().Count(), 0u);
}

// A routine that stops its component's routines and then starts a new one: the new one is
// still that component's, so the next stop (here: deactivation) ends it.
class Restarter : public engine::Component {
  public:
    int ticks = 0;
    engine::Routine Tick() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
    engine::Routine Restart() {
        StopAllRoutines();
        StartRoutine(Tick());
        co_await engine::NextFrame();
    }
};

TEST(Routines, ARoutineStartedAfterAStopFromInsideIsStoppedByTheNextStop) {
    World w;
    engine::Scene& scene = w.engine.scene();
    auto* r = scene.CreateGameObject("r")->AddComponent<Restarter>();
    r->StartRoutine(r->Tick());
    r->StartRoutine(r->Restart());
    EXPECT_EQ(scene.routines().CountFor(*r), 1u);  // the new Tick
    w.engine.RunFrame(1.0 / 30);
    const int ticks = r->ticks;
    r->gameObject().SetActive(false);
    EXPECT_EQ(scene.routines().CountFor(*r), 0u);
    w.engine.RunFrame(1.0 / 30);
    EXPECT_EQ(r->ticks, ticks);
}

}  // namespace
