/*
 * Exercises the object pool inside a real scene on a virtual clock: tests build a pool from a
 * template, spawn, give back or destroy copies, then read the caches' sizes, slots and cursor
 * directly. The fixture registers the templates that caches refer to by name, and a counting
 * component shows whether a copy was told of its spawn. Copies can be asked for by component kind
 * or by template name, and the two paths behave differently. Tests that destroy something run a
 * zero-length frame before they look at the result. The last tests cover the services that hold a
 * pool and forward to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "game/core/CooldownManager.h"
#include "game/ui/GOPool.h"
#include "game/ui/GuiPool.h"
#include "game/ui/GuiPoolManager.h"
#include "game/ui/PoolItem.h"

namespace {

using engine::GameObject;
using game::GOPool;
using game::GuiPool;

// A poolable component that counts its spawns.
struct Probe : engine::Component, game::IBasePoolObject {
    // Counted per copy, so it tells a first use (1) from a reuse (2), and shows 0 where a copy was
    // handed out without the OnSpawn call.
    int spawns = 0;
    void OnSpawn() override { ++spawns; }
};
// Another kind, to see that a spawn by kind picks the right cache.
struct OtherProbe : engine::Component, game::IBasePoolObject {
    void OnSpawn() override {}
};

// Member order matters: the engine takes the clock and the scene reference comes from the engine,
// so each must be built after what it uses. The container is declared before the engine and
// therefore outlives it, which the scene needs because it is given the container's address.
struct PoolWorld : ::testing::Test {
    engine::VirtualClock clock;
    engine::Container container;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.scene();

    PoolWorld() {
        engine.BindServices(container);
        container.Bind<game::ICooldownManager, game::CooldownManager>();
        container.Bind<game::IGuiPoolManager, game::GuiPoolManager>();
        // Must come before a pool is instantiated, since the scene uses this container to inject
        // the components it creates.
        scene.SetInjectionRoot(&container);
        scene.RegisterTemplate("Probe", [](GameObject& r) { r.AddComponent<Probe>(); });
        scene.RegisterTemplate("Other", [](GameObject& r) { r.AddComponent<OtherProbe>(); });
    }

    // A label pool at (0, 100) with these caches; `extra` adds scene content to it.
    GuiPool* MakePool(std::vector<GOPool::ObjectCache> caches,
                      std::function<void(GameObject&)> extra = {}) {
        // The lambda keeps its own copies of `caches` and `extra`, because the scene holds on to
        // it after this call returns. Calling MakePool again registers "Pool" anew, so a loop can
        // build a differently configured pool on each pass.
        scene.RegisterTemplate("Pool", [caches, extra](GameObject& root) {
            root.AddComponent<GuiPool>(caches);
            if (extra) extra(root);
        });
        // The position away from the origin lets a test see that a copy given back has moved to
        // the pool.
        return scene.Instantiate("Pool", {0, 100, 0})->GetComponent<GuiPool>();
    }
    GameObject* SpawnProbe(GOPool& pool, engine::Vec3 at = {}) { return pool.Spawn<Probe>(at, {}); }
    // Takes a handle because a raw pointer would dangle once the object is gone; a handle to a
    // destroyed object resolves to null.
    bool Alive(engine::Handle<GameObject> h) { return scene.Resolve(h) != nullptr; }
    // Carries out pending destruction without moving the clock on.
    void EndFrame() { engine.RunFrame(0.0); }
};

// Three spawns take slots 0, 1 and 2 and bring the cursor round to 0. The fourth finds nothing
// free in a whole lap: a dynamic cache appends slot 3, while a fixed one hands out slot 2, the
// last before the cursor's starting point.
TEST_F(PoolWorld, FullCacheGrowsByOneWhenDynamicElseReusesTheSlotBeforeTheCursorStart) {
    for (bool dynamic : {true, false}) {
        SCOPED_TRACE(dynamic ? "dynamic" : "fixed");
        auto* pool = MakePool({GOPool::ObjectCache("Probe", 3, dynamic)});
        auto& cache = pool->caches[0];
        std::vector<GameObject*> out;
        for (int i = 0; i < 3; ++i) out.push_back(SpawnProbe(*pool));
        EXPECT_EQ(out[0]->name, "Probe0");
        EXPECT_EQ(out[2]->name, "Probe2");

        GameObject* fourth = SpawnProbe(*pool, {5, 6, 0});
        ASSERT_NE(fourth, nullptr);
        EXPECT_TRUE(fourth->activeSelf());
        EXPECT_EQ(fourth->transform().position(), (engine::Vec3{5, 6, 0}));
        if (dynamic) {
            EXPECT_EQ(cache.cacheSize, 4);
            EXPECT_EQ(cache.objects.size(), 4u);
            EXPECT_EQ(fourth->name, "Probe3");
            for (auto* o : out) EXPECT_NE(fourth, o);
            EXPECT_EQ(cache.cacheIndex, 1);  // (0 + 1) mod 4 after the full lap
        } else {
            EXPECT_EQ(cache.cacheSize, 3);
            EXPECT_EQ(fourth, out[2]);  // still in use, handed out again
            // The copy was never given back, yet OnSpawn runs on it again, so a component must
            // cope with a second spawn without an Unspawn between.
            EXPECT_EQ(fourth->GetComponent<Probe>()->spawns, 2);
        }
        // The map is keyed by object id, and at() throws for an unknown id, so this checks that
        // the entry exists as well as its value.
        EXPECT_TRUE(pool->activeCachedObjects.at(fourth->id()));
        scene.Destroy(&pool->gameObject());
        EndFrame();
    }
}

// The cache is dynamic and could grow, but the search passes the busy slot 0 and finds `b` free in
// slot 1, so the size stays at 3.
TEST_F(PoolWorld, GivenBackCopyIsReusedBeforeAnyNewOne) {
    auto* pool = MakePool({GOPool::ObjectCache("Probe", 3, true)});
    GameObject* a = SpawnProbe(*pool);
    GameObject* b = SpawnProbe(*pool);
    SpawnProbe(*pool);
    pool->Unspawn(b);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->transform().position(), (engine::Vec3{0, 100, 0}));  // back at the pool

    EXPECT_EQ(SpawnProbe(*pool), b);
    EXPECT_EQ(pool->caches[0].cacheSize, 3);
    EXPECT_EQ(b->GetComponent<Probe>()->spawns, 2);
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(PoolWorld, SpawnByKindPicksTheCacheOfThatKindAndWarnsWhenThereIsNone) {
    // The Probe cache is listed second, so taking simply the first cache would return the wrong
    // kind.
    auto* pool =
        MakePool({GOPool::ObjectCache("Other", 2, true), GOPool::ObjectCache("Probe", 2, true)});
    GameObject* probe = SpawnProbe(*pool);
    ASSERT_NE(probe, nullptr);
    EXPECT_NE(probe->GetComponent<Probe>(), nullptr);

    struct Unpooled : engine::Component, game::IBasePoolObject {
        void OnSpawn() override {}
    };
    // Opened after the successful spawn, so the single entry expected below can only come from the
    // failing one.
    engine::ScopedLogCapture log;
    EXPECT_EQ(pool->Spawn<Unpooled>({}, {}), nullptr);
    ASSERT_EQ(log.sink().entries.size(), 1u);
    EXPECT_EQ(log.sink().entries[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.sink().entries[0].message.find("Unpooled"), std::string::npos);
}

TEST_F(PoolWorld, SpawnByKindStillFindsACacheWithoutALiveCopy) {
    // The kind belongs to the template, not to a copy: an empty cache, or one whose copies
    // were all destroyed, still grows by one.
    for (bool emptyFromTheStart : {true, false}) {
        SCOPED_TRACE(emptyFromTheStart ? "configured empty" : "copies destroyed");
        auto* pool = MakePool({GOPool::ObjectCache("Other", 1, true),
                               GOPool::ObjectCache("Probe", emptyFromTheStart ? 0 : 2, true)});
        auto& cache = pool->caches[1];
        if (!emptyFromTheStart) {
            // Walks a copy of the handle list, because a destroyed copy is taken out of
            // cache.objects and the list must not change under the loop.
            for (auto h : std::vector<engine::Handle<GameObject>>(cache.objects))
                scene.Destroy(scene.Resolve(h));
            EndFrame();
            ASSERT_EQ(cache.cacheSize, 0);
        }
        GameObject* probe = SpawnProbe(*pool, {1, 2, 0});
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->GetComponent<Probe>()->spawns, 1);
        EXPECT_TRUE(probe->activeSelf());
        EXPECT_EQ(cache.cacheSize, 1);
        EXPECT_EQ(probe->name, "Probe0");
        EXPECT_EQ(SpawnProbe(*pool)->name, "Probe1");  // no stray copy left behind
        // Counts the pool's children rather than the cache's slots, so a Probe created just to
        // find out the template's kind would show up as a third. Each comparison adds 0 or 1.
        int copies = 0;
        for (engine::Transform* child : pool->transform().children())
            copies += child->gameObject().GetComponent<Probe>() != nullptr;
        EXPECT_EQ(copies, 2);
        scene.Destroy(&pool->gameObject());
        EndFrame();
    }
}

TEST_F(PoolWorld, SpawnByTemplateNoCacheHoldsMakesADynamicCacheOfOne) {
    auto* pool = MakePool({GOPool::ObjectCache("Other", 2, true)});
    GameObject* first = pool->Spawn("Probe", {1, 2, 3}, {});
    ASSERT_EQ(pool->caches.size(), 2u);
    const auto& made = pool->caches[1];
    EXPECT_EQ(made.template_, "Probe");
    EXPECT_EQ(made.cacheSize, 1);
    EXPECT_TRUE(made.isDynamic);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().position(), (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(first->GetComponent<Probe>()->spawns, 0);  // not on this path

    // `first` is still in use and fills the only slot, so the cache made for it grows to two; no
    // third cache appears.
    GameObject* second = pool->Spawn("Probe", {}, {});
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->caches.size(), 2u);
    EXPECT_EQ(pool->caches[1].cacheSize, 2);
}

// A copy given back keeps its entry in activeCachedObjects, set to false, so a second Unspawn
// leaves it alone. An object the pool never handed out is destroyed instead.
TEST_F(PoolWorld, GivingBackTwiceKeepsTheCopyButAStrangerIsDestroyed) {
    auto* pool = MakePool({GOPool::ObjectCache("Probe", 2, true)});
    GameObject* copy = SpawnProbe(*pool);
    pool->Unspawn(copy);
    pool->Unspawn(copy);
    GameObject* stranger = scene.CreateGameObject("stranger", &pool->gameObject());
    std::vector<GameObject*> raised;
    // Subscribed only after both calls for `copy`, so the one event counted below belongs to the
    // stranger.
    pool->OnUnspawnGO.Subscribe([&](GameObject* o) { raised.push_back(o); });
    auto strangerHandle = engine::HandleOf(stranger);
    pool->Unspawn(stranger);
    EndFrame();

    EXPECT_TRUE(Alive(engine::HandleOf(copy)));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(pool->activeCachedObjects.at(copy->id()));
    EXPECT_FALSE(Alive(strangerHandle));
    EXPECT_EQ(raised.size(), 1u);  // raised for the stranger too, before it goes
}

TEST_F(PoolWorld, DestroyedCopyLeavesItsCacheAndAStaleSlotIsReplacedWithAWarning) {
    auto* pool = MakePool({GOPool::ObjectCache("Probe", 3, true)});
    auto& cache = pool->caches[0];
    GameObject* gone = scene.Resolve(cache.objects[1]);
    scene.Destroy(gone);
    EndFrame();
    EXPECT_EQ(cache.cacheSize, 2);
    EXPECT_EQ(cache.objects.size(), 2u);
    EXPECT_EQ(cache.cacheIndex, 1);  // (0 + 1) mod 2

    // A copy whose removal never happened stays listed as a dead slot.
    GameObject* stale = scene.Resolve(cache.objects[cache.cacheIndex]);
    // Clearing this action cuts the link by which a dying copy is taken out of its cache. The size
    // therefore stays at 2, with a handle in slot 1 that resolves to null.
    stale->GetComponent<game::PoolItem>()->onDestroyAction.Clear();
    scene.Destroy(stale);
    EndFrame();
    ASSERT_EQ(cache.cacheSize, 2);

    engine::ScopedLogCapture log;
    // The cursor stands on the dead slot, so this spawn meets it first and puts the replacement in
    // the same slot instead of growing the cache.
    GameObject* fresh = SpawnProbe(*pool);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(log.sink().Contains(
        engine::LogLevel::Warning,
        "Try spawn of Probe, but cached object is destroyed! Instantiate object."));
    EXPECT_EQ(fresh->name, "Probe");  // no slot number on a replacement
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(scene.Resolve(cache.objects[1]), fresh);
    EXPECT_EQ(cache.cacheSize, 2);
    EXPECT_EQ(fresh->GetComponent<Probe>()->spawns, 1);
}

TEST_F(PoolWorld, CreationFillsTheCachesAndDestroysActiveChildrenNeverHandedOut) {
    // One active and one inactive child: only the active one is swept away. The pool's own copies
    // wait inactive, so they survive the same sweep.
    auto* pool = MakePool({GOPool::ObjectCache("Probe", 2, true)}, [](GameObject& root) {
        root.scene().CreateGameObject("leftover", &root);
        root.scene().CreateGameObject("hidden", &root)->SetActive(false);
    });
    auto leftover = engine::HandleOf(pool->gameObject().FindChild("leftover"));
    auto hidden = engine::HandleOf(pool->gameObject().FindChild("hidden"));
    EndFrame();

    EXPECT_EQ(GuiPool::guiPool, pool);
    EXPECT_FALSE(Alive(leftover));
    EXPECT_TRUE(Alive(hidden));
    ASSERT_EQ(pool->caches[0].objects.size(), 2u);
    for (auto h : pool->caches[0].objects) {
        GameObject* copy = scene.Resolve(h);
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), &pool->gameObject());
    }
    EXPECT_TRUE(pool->activeCachedObjects.empty());

    scene.Destroy(&pool->gameObject());
    EndFrame();
    EXPECT_EQ(GuiPool::guiPool, nullptr);
}

// Records the pool handed to it; the game binds no such service, a pooled-effect feature would.
struct RecordingPoolService final : game::IGOPoolManager {
    // Static because the container creates the service from its type, leaving the test no instance
    // to ask. It outlasts a test, so it is reset before use.
    static GOPool* registered;
    void SetPool(GOPool* pool) override { registered = pool; }
    GameObject* SpawnOfKind(KindTest, engine::Vec3, engine::Quat) override { return nullptr; }
    void Unspawn(GameObject*) override {}
    void AddCache(const std::string&) override {}
    GameObject* SpawnItem(std::int16_t, engine::Vec3) override { return nullptr; }
};
GOPool* RecordingPoolService::registered = nullptr;

TEST_F(PoolWorld, PlainPoolIsInjectedRegistersItselfThenClearsItsActiveChildren) {
    // Bound before the pool is instantiated, so that the service is there when the pool is
    // injected.
    container.Bind<game::IGOPoolManager, RecordingPoolService>();
    RecordingPoolService::registered = nullptr;
    scene.RegisterTemplate("PlainPool", [](GameObject& root) {
        root.AddComponent<GOPool>(
            std::vector<GOPool::ObjectCache>{GOPool::ObjectCache("Probe", 2, true)});
        root.scene().CreateGameObject("leftover", &root);
    });
    GameObject* root = scene.Instantiate("PlainPool");
    auto* pool = root->GetComponent<GOPool>();
    auto leftover = engine::HandleOf(root->FindChild("leftover"));
    EndFrame();
    EXPECT_EQ(RecordingPoolService::registered, pool);
    EXPECT_FALSE(Alive(leftover));
    EXPECT_EQ(pool->caches[0].objects.size(), 2u);
    EXPECT_NE(GuiPool::guiPool, pool);
}

TEST_F(PoolWorld, ServiceSubscribesToThePoolAndForwardsToIt) {
    auto* pool = MakePool({GOPool::ObjectCache("Probe", 1, true)});
    auto service = container.Get<game::IGuiPoolManager>();
    {
        engine::ScopedLogCapture log;  // no pool yet: a warning, no object
        EXPECT_EQ(service->Spawn<Probe>({}, {}), nullptr);
        EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Warning, "Probe"));
    }
    // The pool may already have listeners, so the test compares the count with its earlier value
    // instead of expecting exactly one.
    const auto before = pool->OnUnspawnGO.Count();
    service->SetPool(pool);
    EXPECT_EQ(pool->OnUnspawnGO.Count(), before + 1);

    GameObject* copy = service->Spawn<Probe>({}, {});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Probe>()->spawns, 1);
    service->Unspawn(copy);
    EXPECT_FALSE(copy->activeSelf());

    // Only the template name is given; the new cache is dynamic and its ten copies are made at
    // once, not on first spawn.
    service->AddCache("Other");
    ASSERT_EQ(pool->caches.size(), 2u);
    EXPECT_EQ(pool->caches[1].cacheSize, 10);
    EXPECT_TRUE(pool->caches[1].isDynamic);
    EXPECT_EQ(pool->caches[1].objects.size(), 10u);
}

}  // namespace
