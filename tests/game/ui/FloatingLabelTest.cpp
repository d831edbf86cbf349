/*
 * Runs pooled text labels in a real engine on a virtual clock and checks what they show, when they
 * return to the pool and how labels of one kind affect each other. The fixture builds the pool and
 * the application object; a test then spawns a label through the application's pool service, calls
 * Init on it and advances time to just before and just after the end of its life. Counter labels
 * find each other by name in the static GuiLbl::CurrentVisible, which outlives a fixture, so the
 * counter tests end with their labels given back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "game/core/ApplicationManager.h"
#include "game/core/GameContext.h"
#include "game/scenes/LabelPoolTemplates.h"
#include "game/ui/GuiLbl.h"
#include "game/ui/GuiManagerLbl.h"
#include "game/ui/GuiPool.h"
#include "game/ui/GuiPoolManager.h"

namespace {

using engine::GameObject;
using game::GuiLbl;
using game::GuiManagerLbl;

// The start-up as the game has it: context, label pool, then the application object, which
// hands the pool to the service and advances the timers at every fixed step.
struct LabelWorld : ::testing::Test {
    // Order matters here: the engine is built from the clock and the scene reference comes from
    // the engine.
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.scene();
    game::ApplicationManager* app = nullptr;
    game::GuiPool* pool = nullptr;

    LabelWorld() {
        scene.CreateGameObject("GameContext")
            ->AddComponent<game::GameContext>(engine,
                                              std::make_shared<engine::ApplicationSettings>());
        pool = game::CreateLabelPool(scene);
        app =
            scene.CreateGameObject("ApplicationManager")->AddComponent<game::ApplicationManager>();
    }

    template <typename T>
    T* Spawn(engine::Vec3 at = {}) {
        GameObject* o = app->GuiPoolManager->Spawn<T>(at, {});
        return o ? o->GetComponent<T>() : nullptr;
    }
    engine::Label* Text(game::PoolLabel* l) { return scene.Resolve(l->label); }
    // A label counts as out only if its object is active and the pool's own record agrees. The
    // record gets an entry when a copy is spawned, so ask this only about a label that has been
    // handed out.
    bool Out(game::PoolLabel* l) {
        return l->gameObject().activeSelf() && pool->activeCachedObjects.at(l->gameObject().id());
    }
};

TEST_F(LabelWorld, AmountLabelShowsItsTextThenReturnsItselfWhenItsTimerEnds) {
    ASSERT_EQ(game::GuiPool::guiPool, pool);
    auto service = std::dynamic_pointer_cast<game::GuiPoolManager>(app->GuiPoolManager);
    ASSERT_EQ(service->GetPool(), pool);

    GuiLbl* lbl = Spawn<GuiLbl>({0, 40, 0});
    ASSERT_NE(lbl, nullptr);
    lbl->Init(lbl->AddManyColor, "+1.5K", 3.0f);
    EXPECT_EQ(Text(lbl)->text, "+1.5K");
    EXPECT_EQ(Text(lbl)->color.r, lbl->AddManyColor.r);
    EXPECT_EQ(Text(lbl)->effectColor, (engine::Color{0, 0, 0, 1}));
    ASSERT_TRUE(lbl->cooldown);
    EXPECT_EQ(lbl->cooldown->TickInterval(), engine.time().fixedDeltaTime());

    // 2.9 s is just short of the 3 s life; 0.2 s more makes 3.1 s, past the end with room for a
    // few fixed steps.
    engine.AdvanceVirtual(2.9);
    EXPECT_TRUE(Out(lbl));
    engine.AdvanceVirtual(0.2);
    EXPECT_FALSE(lbl->gameObject().activeSelf());
    EXPECT_FALSE(pool->activeCachedObjects.at(lbl->gameObject().id()));
    EXPECT_EQ(lbl->gameObject().transform().position(), pool->transform().position());
    EXPECT_FLOAT_EQ(scene.Resolve(lbl->tweenAlpha)->value, 0.0f);  // faded out with its life

    // Back in the pool: the next spawn takes it again before making anything new.
    const int copies = pool->caches[0].cacheSize;
    // The cursor may stand on any slot, so it can take up to one full lap of spawns to meet the
    // returned label.
    GuiLbl* again = nullptr;
    for (int i = 0; i < copies && again != lbl; ++i) again = Spawn<GuiLbl>();
    EXPECT_EQ(again, lbl);
    EXPECT_EQ(pool->caches[0].cacheSize, copies);
}

TEST_F(LabelWorld, CounterLabelOfTheSameNameTakesOverTheCountAndTheOldOneGoesAtOnce) {
    GuiManagerLbl* otherKind = Spawn<GuiManagerLbl>();
    otherKind->Init("X", 7);  // its own registry: untouched by GuiLbl counters
    GuiLbl* older = Spawn<GuiLbl>();
    older->Init("X", 2);
    // Puts the two labels one second apart, so the checks below can tell the newer label's timer
    // from the older one's.
    engine.AdvanceVirtual(1.0);

    GuiLbl* newer = Spawn<GuiLbl>();
    newer->Init("X", 3);
    EXPECT_FALSE(older->gameObject().activeSelf());
    EXPECT_FALSE(older->cooldown);
    // 2 from the older label plus its own 3. Had the 7 of the other kind been in the same
    // registry, the sum would be 12.
    EXPECT_EQ(newer->Count, 5);
    EXPECT_EQ(Text(newer)->text, "X :(5)");
    EXPECT_EQ(Text(newer)->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(GuiLbl::CurrentVisible.at("X").id, newer->id());
    EXPECT_EQ(otherKind->Count, 7);
    EXPECT_TRUE(Out(otherKind));

    engine.AdvanceVirtual(1.9);
    EXPECT_TRUE(Out(newer));
    engine.AdvanceVirtual(0.2);
    EXPECT_FALSE(newer->gameObject().activeSelf());
    EXPECT_EQ(GuiLbl::CurrentVisible.count("X"), 0u);
}

TEST_F(LabelWorld, CounterLabelPushesUpOthersLessThan25UnitsAboveIt) {
    struct Case {
        float above;
        float moved;
    };
    // With the fresh label at y 100, one at 110 ends at 135 and one slightly below, at 90, ends at
    // 115. The limit is strict: 24.9 moves, exactly 25 stays.
    const Case cases[] = {
        {10.0f, 25.0f}, {30.0f, 0.0f}, {-10.0f, 25.0f}, {24.9f, 25.0f}, {25.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.above);
        GuiLbl* other = Spawn<GuiLbl>({3, 100 + c.above, 0});
        other->Init("A", 1);
        GuiLbl* fresh = Spawn<GuiLbl>({3, 100, 0});
        fresh->Init("B", 1);
        EXPECT_FLOAT_EQ(other->transform().position().y, 100 + c.above + c.moved);
        EXPECT_FLOAT_EQ(fresh->transform().position().y, 100.0f);
        other->ForceUnSpawn();
        fresh->ForceUnSpawn();
        EXPECT_TRUE(GuiLbl::CurrentVisible.empty());
    }
}

TEST_F(LabelWorld, ALabelHandedOutAgainWhileShowingLivesItsNewLifeInFull) {
    // A full cache that may not grow hands out the copy just before the cursor, still showing.
    game::GOPool::ObjectCache& cache = pool->caches[0];
    cache.isDynamic = false;
    std::vector<GuiLbl*> out;
    for (int i = 0; i < cache.cacheSize; ++i) {
        out.push_back(Spawn<GuiLbl>());
        out.back()->Init(out.back()->AddManyColor, "+1", 3.0f);
    }
    engine.AdvanceVirtual(2.0);
    GuiLbl* reused = Spawn<GuiLbl>();
    ASSERT_NE(std::find(out.begin(), out.end(), reused), out.end());
    reused->Init(reused->AddManyColor, "+2", 3.0f);
    // 2.0 + 1.5 = 3.5 s since the first Init but only 1.5 s since the second, so a timer left from
    // the first life would show here. The 1.6 s below bring the second life to 3.1 s.
    engine.AdvanceVirtual(1.5);  // past the end of its first life
    EXPECT_TRUE(Out(reused));
    EXPECT_EQ(Text(reused)->text, "+2");
    engine.AdvanceVirtual(1.6);
    EXPECT_FALSE(reused->gameObject().activeSelf());
}

TEST_F(LabelWorld, ACounterLabelInitialisedAgainUnderItsOwnNameKeepsShowing) {
    GuiLbl* lbl = Spawn<GuiLbl>();
    lbl->Init("X", 2);
    // The registered holder of the name is this same label, so it must neither give itself back
    // nor add its old count: the result is 3, not 5.
    lbl->Init("X", 3);
    EXPECT_TRUE(Out(lbl));
    EXPECT_EQ(lbl->Count, 3);
    EXPECT_EQ(Text(lbl)->text, "X :(3)");
    EXPECT_EQ(GuiLbl::CurrentVisible.at("X").id, lbl->id());
    lbl->ForceUnSpawn();
}

}  // namespace
