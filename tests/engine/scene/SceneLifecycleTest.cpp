#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/Engine.h"
#include "engine/scene/Recorder.h"

namespace {

using enginetest::Journal;
using enginetest::Recorder;

struct World {
    Journal journal;  // first: the scene's end still writes OnDestroy into it
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.scene();
};

// Journal entries of one tag, hooks only.
std::vector<std::string> Of(const Journal& j, const std::string& tag) {
    std::vector<std::string> out;
    for (auto& e : j)
        if (e.rfind(tag + ":", 0) == 0) out.push_back(e.substr(tag.size() + 1));
    return out;
}

TEST(SceneLifecycle, HooksRunInOrderFromCreationToDeferredDestroy) {
    World w;
    auto* obj = w.scene.CreateGameObject("a");
    auto* rec = obj->AddComponent<Recorder>(w.journal, "a");
    EXPECT_EQ(Of(w.journal, "a"), (std::vector<std::string>{"Awake", "OnEnable"}));

    w.engine.RunFrame(0.02);  // exactly one fixed step
    EXPECT_EQ(Of(w.journal, "a"),
              (std::vector<std::string>{"Awake", "OnEnable", "Start", "FixedUpdate", "Update"}));

    w.journal.clear();
    w.scene.Destroy(obj);
    EXPECT_NE(w.scene.Resolve(engine::HandleOf(rec)), nullptr);  // still there until the frame ends
    w.engine.RunFrame(0.0);
    // Destroyed objects are not ticked in the frame they were destroyed in.
    EXPECT_EQ(Of(w.journal, "a"), (std::vector<std::string>{"OnDisable", "OnDestroy"}));
    EXPECT_TRUE(w.scene.objects().empty());
}

TEST(SceneLifecycle, InactiveObjectsAreNotTickedAndWakeWhenActivated) {
    World w;
    auto* parent = w.scene.CreateGameObject("parent");
    parent->SetActive(false);
    auto* child = w.scene.CreateGameObject("child", parent);
    auto* rec = child->AddComponent<Recorder>(w.journal, "c");
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    w.engine.RunFrame(0.1);
    EXPECT_TRUE(w.journal.empty());  // not even Awake while inactive
    EXPECT_EQ(w.scene.tickedComponentCount(), 0u);

    parent->SetActive(true);
    w.engine.RunFrame(1.0 / 30);
    EXPECT_EQ(Of(w.journal, "c").front(), "Awake");
    EXPECT_EQ(rec->updates, 1);

    w.journal.clear();
    parent->SetActive(false);
    w.engine.RunFrame(1.0 / 30);
    EXPECT_EQ(Of(w.journal, "c"), (std::vector<std::string>{"OnDisable"}));
    EXPECT_EQ(rec->updates, 1);

    // A disabled component on an active object is not ticked either, and Start waits for it.
    w.engine.time().SetFixedDeltaTime(1000.0f);  // keep fixed steps out of this journal
    auto* other = w.scene.CreateGameObject("other");
    auto* off = other->AddComponent<Recorder>(w.journal, "off");
    off->SetEnabled(false);
    w.engine.RunFrame(1.0 / 30);
    EXPECT_EQ(Of(w.journal, "off"), (std::vector<std::string>{"Awake", "OnEnable", "OnDisable"}));
    off->SetEnabled(true);
    w.engine.RunFrame(1.0 / 30);
    EXPECT_EQ(Of(w.journal, "off"), (std::vector<std::string>{"Awake", "OnEnable", "OnDisable",
                                                              "OnEnable", "Start", "Update"}));
}

TEST(SceneLifecycle, FixedUpdateCountFollowsAccumulatedTime) {
    World w;
    auto* rec = w.scene.CreateGameObject("a")->AddComponent<Recorder>(w.journal, "a");
    // 30 fps frames with the default 0.02 s step: 3 frames = 0.1 s = 5 steps, 30 frames = 50.
    w.engine.AdvanceVirtual(1.0, 30.0);
    EXPECT_EQ(rec->fixedUpdates, 50);
    EXPECT_EQ(rec->updates, 30);
    EXPECT_NEAR(w.engine.time().time(), 1.0, 1e-9);

    w.engine.time().SetFixedDeltaTime(0.1f);
    w.engine.time().SetTimeScale(2.0f);
    int before = rec->fixedUpdates;
    w.engine.AdvanceVirtual(1.0, 30.0);  // 2 s of game time at 0.1 s steps
    EXPECT_NEAR(rec->fixedUpdates - before, 20, 1);
}

TEST(SceneLifecycle, LongFramesAreClampedAndFixedStepsCapped) {
    World w;
    auto* rec = w.scene.CreateGameObject("a")->AddComponent<Recorder>(w.journal, "a");
    w.engine.time().SetFixedDeltaTime(0.01f);
    w.engine.RunFrame(5.0);  // counts as 0.25 s: 25 steps due, 16 allowed
    EXPECT_FLOAT_EQ(w.engine.time().unscaledDeltaTime(), 0.25f);
    EXPECT_EQ(rec->fixedUpdates, 16);
    EXPECT_EQ(w.engine.droppedFixedSteps(), 9u);
    w.engine.RunFrame(0.0);  // the dropped backlog does not come back
    EXPECT_EQ(rec->fixedUpdates, 16);
}

// Creates an object from one of its hooks.
class Spawner : public engine::Component {
  public:
    std::function<void()> onUpdate;
    std::function<void()> onFixed;

  protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override {
        if (onFixed) onFixed();
    }
};

TEST(SceneLifecycle, ObjectsCreatedDuringAPassJoinTheNextPass) {
    World w;
    auto* spawner = w.scene.CreateGameObject("spawner")->AddComponent<Spawner>();
    Recorder* spawned = nullptr;
    spawner->onUpdate = [&] {
        if (!spawned)
            spawned = w.scene.CreateGameObject("new")->AddComponent<Recorder>(w.journal, "n");
    };
    w.engine.RunFrame(0.02);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(Of(w.journal, "n"), (std::vector<std::string>{"Awake", "OnEnable"}));
    w.engine.RunFrame(0.02);
    EXPECT_EQ(Of(w.journal, "n"),
              (std::vector<std::string>{"Awake", "OnEnable", "Start", "FixedUpdate", "Update"}));

    // Created in a fixed step: Start and Update follow within the same frame.
    Recorder* fromFixed = nullptr;
    spawner->onUpdate = nullptr;
    spawner->onFixed = [&] {
        if (!fromFixed)
            fromFixed = w.scene.CreateGameObject("f")->AddComponent<Recorder>(w.journal, "f");
    };
    w.engine.RunFrame(0.02);
    EXPECT_EQ(Of(w.journal, "f"),
              (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update"}));
}

TEST(SceneLifecycle, TicksRunInCreationOrderAndDestroyTakesChildren) {
    World w;
    auto* root = w.scene.CreateGameObject("root");
    auto* child = w.scene.CreateGameObject("child", root);
    auto* late = w.scene.CreateGameObject("late");
    child->AddComponent<Recorder>(w.journal, "child");
    late->AddComponent<Recorder>(w.journal, "late");
    root->AddComponent<Recorder>(w.journal, "root");
    w.engine.RunFrame(0.0);
    w.journal.clear();
    w.engine.RunFrame(0.0);
    EXPECT_EQ(w.journal, (Journal{"child:Update", "late:Update", "root:Update"}));

    auto childHandle = engine::HandleOf(child);
    w.scene.Destroy(root);
    EXPECT_TRUE(child->IsDestroying());
    w.engine.RunFrame(0.0);
    EXPECT_EQ(w.scene.Resolve(childHandle), nullptr);
    EXPECT_EQ(w.scene.objects().size(), 1u);
    EXPECT_EQ(w.scene.objects()[0]->name, "late");
}

TEST(SceneLifecycle, DestroyingOneComponentKeepsTheObject) {
    World w;
    auto* obj = w.scene.CreateGameObject("a");
    auto* keep = obj->AddComponent<Recorder>(w.journal, "keep");
    auto* drop = obj->AddComponent<Recorder>(w.journal, "drop");
    w.scene.Destroy(drop);
    w.engine.RunFrame(0.0);
    EXPECT_EQ(obj->GetComponents<Recorder>(), (std::vector<Recorder*>{keep}));
    EXPECT_EQ(Of(w.journal, "drop"),
              (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(keep->updates, 1);
}

TEST(SceneLifecycle, HandlesGoDeadAndSlotsAreNotConfused) {
    World w;
    auto* a = w.scene.CreateGameObject("a");
    auto ha = engine::HandleOf(a);
    EXPECT_EQ(w.scene.Resolve(ha), a);
    EXPECT_EQ(ha.Get(w.scene), a);
    w.scene.Destroy(a);
    w.scene.FlushDestroyed();
    EXPECT_EQ(w.scene.Resolve(ha), nullptr);
    // The freed slot is reused by the next object, but the old handle stays dead.
    auto* b = w.scene.CreateGameObject("b");
    EXPECT_EQ(b->id().index, ha.id.index);
    EXPECT_EQ(w.scene.Resolve(ha), nullptr);
    EXPECT_EQ(w.scene.Resolve(engine::HandleOf(b)), b);
    EXPECT_EQ(w.scene.Resolve(engine::Handle<engine::GameObject>{}), nullptr);
    // A handle of the wrong type resolves to nothing.
    engine::Handle<engine::Component> wrong{b->id()};
    EXPECT_EQ(w.scene.Resolve(wrong), nullptr);
}

TEST(SceneLifecycle, PauseReachesActiveComponentsAndSceneEndDestroysAll) {
    Journal journal;
    {
        engine::VirtualClock clock;
        engine::Engine eng(clock);
        eng.scene().CreateGameObject("on")->AddComponent<Recorder>(journal, "on");
        auto* off = eng.scene().CreateGameObject("off");
        off->AddComponent<Recorder>(journal, "off");
        off->SetActive(false);
        journal.clear();
        eng.SetPaused(true);
        eng.SetPaused(false);
        EXPECT_EQ(journal, (Journal{"on:Pause", "on:Resume"}));
        journal.clear();
        int unloaded = 0;
        eng.scene().OnUnloaded += [&] { ++unloaded; };
        eng.scene().Clear();
        EXPECT_EQ(unloaded, 1);
        // The inactive one had been awake, so it gets OnDestroy; OnDisable only if it was enabled.
        EXPECT_EQ(journal, (Journal{"on:OnDisable", "on:OnDestroy", "off:OnDestroy"}));
    }
}

// Deactivates its own object from OnEnable: the remaining components must not be enabled.
class SelfDeactivator : public engine::Component {
  protected:
    void OnEnable() override { gameObject().SetActive(false); }
};

TEST(SceneLifecycle, HookThatDeactivatesItsObjectLeavesConsistentState) {
    World w;
    auto* obj = w.scene.CreateGameObject("a");
    obj->SetActive(false);
    obj->AddComponent<SelfDeactivator>();
    auto* rec = obj->AddComponent<Recorder>(w.journal, "r");
    obj->SetActive(true);
    EXPECT_FALSE(obj->activeInHierarchy());
    EXPECT_FALSE(rec->isActiveAndEnabled());
    EXPECT_EQ(w.scene.tickedComponentCount(), 0u);
}

}  // namespace

// A data-only component: the frame passes skip it, every other hook still reaches it.
class QuietRecorder : public Recorder {
  public:
    using Recorder::Recorder;
    bool HasFrameHooks() const override { return false; }
};

TEST(SceneLifecycle, ComponentsWithoutFrameHooksAreLeftOutOfThePassesOnly) {
    World w;
    auto* obj = w.scene.CreateGameObject("quiet");
    auto* quiet = obj->AddComponent<QuietRecorder>(w.journal, "q");
    auto* loud = w.scene.CreateGameObject("loud")->AddComponent<Recorder>(w.journal, "l");
    w.engine.AdvanceVirtual(0.1, 10);
    EXPECT_EQ(Of(w.journal, "q"), (std::vector<std::string>{"Awake", "OnEnable", "Start"}));
    EXPECT_EQ(quiet->updates + quiet->fixedUpdates, 0);
    EXPECT_EQ(loud->updates, 1);
    EXPECT_EQ(loud->fixedUpdates, 5);
    // Disabling and enabling again keeps it out; pause and destruction still reach it.
    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    w.engine.SetPaused(true);
    w.scene.Destroy(obj);
    w.engine.AdvanceVirtual(0.1, 10);
    EXPECT_EQ(Of(w.journal, "q"),
              (std::vector<std::string>{"Awake", "OnEnable", "Start", "OnDisable", "OnEnable",
                                        "Pause", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(loud->updates, 2);
    EXPECT_EQ(w.scene.Find("quiet"), nullptr);
    EXPECT_NE(w.scene.Find("loud"), nullptr);
}

namespace {

// Overrides only Update; writes its name when ticked and runs a hook first.
class Ticker : public engine::Component {
  public:
    Ticker(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    Journal& journal;
    std::string name;
    std::function<void()> before;

  protected:
    void Update() override {
        if (before) before();
        journal.push_back(name);
    }
};
class FixedOnly : public engine::Component {
  protected:
    void FixedUpdate() override {}
};
class NoHooks : public engine::Component {};

}  // namespace

// A pass lists only the components overriding its hook, and what hooks change in the middle of
// a pass (disable, enable, destroy, create) shows as the old copied list showed it: the
// disabled and destroyed are skipped at once, the enabled and created join the next pass, and
// the order stays creation order.
TEST(SceneLifecycle, PassListsHoldTheOverridersAndChangeBetweenPasses) {
    World w;
    auto* a = w.scene.CreateGameObject("a")->AddComponent<Ticker>(w.journal, "a");
    auto* b = w.scene.CreateGameObject("b")->AddComponent<Ticker>(w.journal, "b");
    auto* c = w.scene.CreateGameObject("c")->AddComponent<Ticker>(w.journal, "c");
    auto* d = w.scene.CreateGameObject("d")->AddComponent<Ticker>(w.journal, "d");
    w.scene.CreateGameObject("f")->AddComponent<FixedOnly>();
    w.scene.CreateGameObject("n")->AddComponent<NoHooks>();
    EXPECT_EQ(w.scene.tickedComponentCount(), 6u);
    EXPECT_EQ(w.scene.updateListSize(), 4u);
    EXPECT_EQ(w.scene.fixedUpdateListSize(), 1u);

    d->SetEnabled(false);
    w.engine.RunFrame(0.0);
    EXPECT_EQ(w.journal, (Journal{"a", "b", "c"}));

    Ticker* e = nullptr;
    a->before = [&] {
        c->SetEnabled(false);  // later in this pass: skipped now
        d->SetEnabled(true);   // joins the next pass, in its place before e
        w.scene.Destroy(&b->gameObject());
        e = w.scene.CreateGameObject("e")->AddComponent<Ticker>(w.journal, "e");
        a->before = nullptr;
    };
    w.journal.clear();
    w.engine.RunFrame(0.0);
    EXPECT_EQ(w.journal, (Journal{"a"}));
    w.journal.clear();
    c->SetEnabled(true);  // back between passes, in its old place
    w.engine.RunFrame(0.0);
    EXPECT_EQ(w.journal, (Journal{"a", "c", "d", "e"}));
    EXPECT_EQ(w.scene.updateListSize(), 4u);

    // Disabled and enabled again within a pass: ticked once, listed once.
    w.journal.clear();
    a->before = [&] {
        d->SetEnabled(false);
        d->SetEnabled(true);
        a->before = nullptr;
    };
    w.engine.RunFrame(0.0);
    w.engine.RunFrame(0.0);
    EXPECT_EQ(w.journal, (Journal{"a", "c", "d", "e", "a", "c", "d", "e"}));
    ASSERT_NE(e, nullptr);
}

namespace {

struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
struct Plain : engine::Component {};
struct Other : engine::Component {};
struct Third : engine::Component {};
// The interface is not the first base, so a cross-cast moves the address.
struct PlainAndTagged : Plain, Tagged {};

// Lookups are remembered per object; every answer must still be what a walk over the
// component list gives now.
TEST(SceneLifecycle, GetComponentFollowsTheComponentList) {
    World w;
    auto* obj = w.scene.CreateGameObject("a");
    EXPECT_EQ(obj->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(obj->GetComponent<Tagged>(), nullptr);

    auto* both = obj->AddComponent<PlainAndTagged>();
    EXPECT_EQ(obj->GetComponent<Plain>(), both);  // a remembered "none" is forgotten
    ASSERT_EQ(obj->GetComponent<Tagged>(), static_cast<Tagged*>(both));
    EXPECT_EQ(obj->GetComponent<Tagged>()->tag, 7);

    // More types than the object remembers, asked in turn, each twice.
    auto* other = obj->AddComponent<Other>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(obj->GetComponent<Third>(), nullptr);
        EXPECT_EQ(obj->GetComponent<Other>(), other);
        EXPECT_EQ(obj->GetComponent<PlainAndTagged>(), both);
        EXPECT_EQ(obj->GetComponent<engine::Component>(), both);  // the first in the list
        EXPECT_EQ(obj->GetComponent<Tagged>(), static_cast<Tagged*>(both));
    }

    // Marked for destruction it is still on the object until the frame ends, then gone.
    w.scene.Destroy(both);
    EXPECT_EQ(obj->GetComponent<Plain>(), both);
    w.engine.RunFrame(0.0);
    EXPECT_EQ(obj->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(obj->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(obj->GetComponent<engine::Component>(), other);
    // Another object keeps its own answers.
    auto* second = w.scene.CreateGameObject("b");
    EXPECT_EQ(second->GetComponent<Other>(), nullptr);
    EXPECT_EQ(obj->GetComponent<Other>(), other);
}

}  // namespace
