/*
 * Checks curve evaluation and tweens that animate a label's alpha and an object's scale. A tween
 * writes its value to its target on reset and on the engine's fixed steps while it plays, then
 * disables itself at the end, so the test alternates between RunFrame and reading the target.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Label.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"

namespace {

TEST(AnimationCurve, InterpolatesBetweenKeysAndHoldsOutside) {
    engine::AnimationCurve curve{{1.0f, 4.0f}, {0.0f, 0.0f}, {0.5f, 0.0f}};  // unsorted on purpose
    struct Case {
        float t, v;
    };
    // At 0.75 the curve is halfway between key 0.5 with value 0 and key 1 with value 4, which
    // gives 2. Times before the first or after the last key take that key's value.
    for (Case c : {Case{-1, 0}, Case{0.25f, 0}, Case{0.75f, 2}, Case{1, 4}, Case{3, 4}})
        EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.v) << c.t;
    EXPECT_EQ(engine::AnimationCurve{}.Evaluate(0.5f), 0.0f);
}

TEST(Tween, AdvancesByFixedStepsAppliesItsValueAndStopsAtTheEnd) {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    auto* obj = engine.scene().CreateGameObject("label");
    auto* text = obj->AddComponent<engine::Label>();
    auto* alpha = obj->AddComponent<engine::TweenAlpha>();
    auto* scale = obj->AddComponent<engine::TweenScale>();
    alpha->duration = 0.1f;
    scale->duration = 0.1f;
    scale->to = {3, 3, 3};

    text->color.a = 0.3f;
    alpha->ResetToBeginning();
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);  // the start value is applied at once
    engine.RunFrame(0.04);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);  // not played yet

    alpha->PlayForward();
    scale->PlayForward();
    engine.RunFrame(0.06);  // three fixed steps
    // Three steps of 0.02 s are 0.6 of the duration: alpha goes from 1 to 0 and reaches 0.4, scale
    // goes from 1 to 3 and reaches 2.2.
    EXPECT_NEAR(alpha->value, 0.4f, 1e-5f);
    EXPECT_NEAR(text->color.a, 0.4f, 1e-5f);
    EXPECT_NEAR(obj->transform().localScale.value().x, 2.2f, 1e-5f);

    engine.RunFrame(0.1);
    EXPECT_FLOAT_EQ(alpha->value, 0.0f);
    EXPECT_FALSE(alpha->isPlaying());
    EXPECT_FALSE(alpha->enabled());
    EXPECT_EQ(obj->transform().localScale, (engine::Vec3{3, 3, 3}));

    alpha->ResetToBeginning();
    alpha->PlayForward();
    EXPECT_TRUE(alpha->enabled());
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
}

}  // namespace
