/*
 * Tests how an Animation blends, wraps and advances its clips. Play and CrossFade set up the
 * states, and Advance moves their times and weights, either called directly or driven by the
 * engine's frames. The first two tests step the component by hand with exact times, while the last
 * runs it inside an Engine to check the effect of the time scale.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

namespace {

using engine::Animation;

// Gives 0 for a clip that has no state, so a faded clip passes the same check whether it is still
// listed or already dropped.
float WeightOf(const Animation& a, const std::string& name) {
    for (const auto& s : a.states())
        if (s.name == name) return s.weight;
    return 0.0f;
}

TEST(AnimationTest, CrossFadeMovesTheWeightsOverTheFadeAndDropsTheFadedClip) {
    Animation a;
    a.Play("idle");
    a.CrossFade("walk", 0.5f);
    EXPECT_FLOAT_EQ(WeightOf(a, "idle"), 1.0f);
    EXPECT_FLOAT_EQ(WeightOf(a, "walk"), 0.0f);
    EXPECT_EQ(a.current(), "walk");
    // A quarter of the 0.5 second fade has passed, so a quarter of the weight has moved.
    a.Advance(0.125f);
    EXPECT_FLOAT_EQ(WeightOf(a, "idle"), 0.75f);
    EXPECT_FLOAT_EQ(WeightOf(a, "walk"), 0.25f);
    // A new fade half way through takes over from where the weights stand.
    a.CrossFade("carry", 0.25f);
    // A 0.25 second fade moves each weight by 4 per second, here by 0.5. Idle goes from 0.75 to
    // 0.25, carry from 0 to 0.5, and walk, with only 0.25 left, stops at 0.
    a.Advance(0.125f);
    EXPECT_FLOAT_EQ(WeightOf(a, "idle"), 0.25f);
    EXPECT_FLOAT_EQ(WeightOf(a, "carry"), 0.5f);
    EXPECT_FLOAT_EQ(WeightOf(a, "walk"), 0.0f);
    a.Advance(1.0f);
    ASSERT_EQ(a.states().size(), 1u);
    EXPECT_EQ(a.states()[0].name, "carry");
    EXPECT_FLOAT_EQ(a.states()[0].weight, 1.0f);
    // Fading to the clip that already plays neither restarts it nor adds a copy.
    const float t = a.states()[0].time;
    a.CrossFade("carry", 0.25f);
    EXPECT_EQ(a.states().size(), 1u);
    EXPECT_FLOAT_EQ(a.states()[0].time, t);
}

TEST(AnimationTest, LoopsWrapAndClipsPlayedOnceHoldTheirLastPose) {
    struct Case {
        Animation::Wrap wrap;
        float advance, sampled;
        bool playing;
    };
    // The clip is 2 seconds long. At 4.5 a loop has gone round twice and samples 0.5, while a clip
    // played once stays at 2.0 and no longer counts as playing.
    const Case cases[] = {
        {Animation::Wrap::Loop, 0.5f, 0.5f, true},
        {Animation::Wrap::Loop, 4.5f, 0.5f, true},
        {Animation::Wrap::Once, 0.5f, 0.5f, true},
        {Animation::Wrap::Once, 4.5f, 2.0f, false},
    };
    for (const Case& c : cases) {
        Animation a;
        a.SetClipLength("wave", 2.0f);
        a.Play("wave", c.wrap);
        a.Advance(c.advance);
        ASSERT_EQ(a.states().size(), 1u);
        EXPECT_FLOAT_EQ(Animation::SampleTime(a.states()[0], a.ClipLength("wave")), c.sampled)
            << c.advance;
        EXPECT_EQ(a.IsPlaying("wave"), c.playing) << c.advance;
    }
    // A clip played once starts over when faded to again after its end.
    Animation a;
    a.SetClipLength("wave", 2.0f);
    a.Play("wave", Animation::Wrap::Once);
    a.Advance(3.0f);
    // This differs from fading to a clip that is still running, which leaves its time alone. Here
    // the clip had ended, so its time goes back to 0.
    a.CrossFade("wave", 0.1f, Animation::Wrap::Once);
    EXPECT_TRUE(a.IsPlaying("wave"));
    EXPECT_FLOAT_EQ(a.states()[0].time, 0.0f);
}

TEST(AnimationTest, RunsOnTheScaledFrameTimeAndATimeScaleOfZeroFreezesClipsAndFades) {
    // The engine is built on the clock, so the clock is declared first and destroyed last.
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    auto* anim = engine.scene().CreateGameObject("figure")->AddComponent<Animation>();
    anim->clip = "idle";
    anim->speed = 2.0f;
    engine.AdvanceVirtual(0.1, 10.0);  // the first frame starts it
    ASSERT_EQ(anim->current(), "idle");
    anim->CrossFade("walk", 1.0f);
    // Taken after the first frame, which may already have moved the clip, so the checks below
    // compare against this value rather than 0.
    const float before = anim->states()[0].time;
    engine.time().SetTimeScale(0.0f);
    for (int i = 0; i < 5; ++i) engine.AdvanceVirtual(0.1, 10.0);
    EXPECT_FLOAT_EQ(anim->states()[0].time, before);
    EXPECT_FLOAT_EQ(WeightOf(*anim, "idle"), 1.0f);
    EXPECT_FLOAT_EQ(WeightOf(*anim, "walk"), 0.0f);
    engine.time().SetTimeScale(0.5f);
    // The frame of 0.1 is scaled to 0.05. The clip runs at speed 2 and gains 0.1, while the
    // one-second fade ignores the clip speed and gains 0.05.
    engine.AdvanceVirtual(0.1, 10.0);
    // Half speed time, twice the clip speed: the clip moved a frame's time; the fade half that.
    EXPECT_NEAR(anim->states()[0].time - before, 0.1f, 1e-5f);
    EXPECT_NEAR(WeightOf(*anim, "walk"), 0.05f, 1e-5f);
}

}  // namespace
