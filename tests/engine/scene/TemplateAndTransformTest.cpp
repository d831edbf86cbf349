#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Label.h"
#include "engine/scene/CloneByCopy.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

// Poses that went through a rotation carry sine and cosine rounding, so they are compared within
// 1e-4. Sums and products of small whole numbers are compared exactly instead.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Looks for its sibling-made child at Awake: proves the template was complete before waking.
class Body : public engine::Component {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return engine::CloneByCopy(*this); }
    bool sawWheelAtAwake = false;
    Vec3 positionAtAwake{};
    int value = 0;

  protected:
    void Awake() override {
        sawWheelAtAwake = gameObject().FindChild("wheel") != nullptr;
        positionAtAwake = transform().position();
    }
};
class Wheel : public engine::Component {};
// Does not override Clone, so a copied object comes out without it and a warning names the type.
class NotCopyable : public engine::Component {};

TEST(Templates, InstantiateBuildsCompleteObjectAtWorldPlaceUnderParent) {
    engine::Scene scene;
    scene.RegisterTemplate("cars/truck", [](GameObject& root) {
        root.AddComponent<Body>();
        auto* wheel = root.scene().CreateGameObject("wheel", &root);
        wheel->transform().localPosition = {1, 0, 0};
        wheel->AddComponent<Wheel>();
    });
    auto* road = scene.CreateGameObject("road");
    road->transform().localPosition = {10, 0, 0};
    road->transform().localScale = {2, 2, 2};

    // The place asked for is in world space and becomes local values under road: (12 - 10) / 2 = 1
    // and (4 - 0) / 2 = 2, the (1, 2, 0) expected below.
    auto* truck = scene.Instantiate("cars/truck", {12, 4, 0}, Quat::Euler(0, 0, 90), road);
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->parent(), road);
    EXPECT_EQ(truck->templateName(), "cars/truck");
    auto* body = truck->GetComponent<Body>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->sawWheelAtAwake);
    ExpectNear(body->positionAtAwake, {12, 4, 0});
    ExpectNear(truck->transform().localPosition, {1, 2, 0});
    // The wheel sits 1 unit along the truck's x, rotated 90 degrees about z and scaled by 2.
    ExpectNear(truck->FindChild("wheel")->transform().position(), {12, 6, 0});
    EXPECT_NE(truck->GetComponentInChildren<Wheel>(), nullptr);
    EXPECT_EQ(truck->FindChild("wheel")->GetComponentInParent<Body>(), body);

    engine::ScopedLogCapture log;
    EXPECT_EQ(scene.Instantiate("cars/missing"), nullptr);
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error, "cars/missing"));
}

TEST(Templates, InstantiateOfAnObjectCopiesItOrRerunsItsTemplate) {
    engine::Scene scene;
    int built = 0;
    scene.RegisterTemplate("label", [&](GameObject& root) {
        ++built;
        root.AddComponent<Body>()->value = 7;
    });
    auto* fromTemplate = scene.Instantiate("label");
    fromTemplate->name = "label-1";
    fromTemplate->SetActive(false);
    auto* again = scene.Instantiate(*fromTemplate, {3, 0, 0}, Quat::Identity());
    EXPECT_EQ(built, 2);
    EXPECT_EQ(again->name, "label-1");
    EXPECT_FALSE(
        again->activeSelf());  // copies keep the copied object's flag (pools activate them)
    EXPECT_FALSE(again->GetComponent<Body>()->sawWheelAtAwake);

    auto* manual = scene.CreateGameObject("manual");
    manual->AddComponent<Body>()->value = 42;
    manual->AddComponent<NotCopyable>();
    scene.CreateGameObject("wheel", manual)->transform().localPosition = {0, 5, 0};
    engine::ScopedLogCapture log;
    auto* copy = scene.Instantiate(*manual);
    EXPECT_EQ(copy->GetComponent<Body>()->value, 42);
    EXPECT_TRUE(copy->GetComponent<Body>()->sawWheelAtAwake);  // children copied before waking
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Warning, "NotCopyable"));
    ASSERT_NE(copy->FindChild("wheel"), nullptr);
    EXPECT_EQ(copy->FindChild("wheel")->transform().localPosition, (Vec3{0, 5, 0}));
}

// A component of many fields, one of them as if added later: CloneByCopy copies them all.
class Crate : public engine::Component {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return engine::CloneByCopy(*this); }
    int value = 0;
    std::string label;
    engine::PooledVector<int> items;
    float addedLater = 0.0f;                      // listed nowhere: the copy takes it anyway
    engine::NotCopied<Crate*> partner;            // the copied object's own: not the copy's
    engine::NotCopied<std::vector<int>> journal;  // filled by this object's hooks

  protected:
    void Awake() override { journal->push_back(1); }
    void OnEnable() override { journal->push_back(2); }
};

// Derived from a copyable class without a Clone of its own: a copy would lose `extra`.
class FancyLabel : public engine::Label {
  public:
    int extra = 0;
};

TEST(Templates, ACopyTakesEveryFieldButWhatBelongsToTheOriginal) {
    engine::Scene scene;
    auto* original = scene.CreateGameObject("crate");
    auto* crate = original->AddComponent<Crate>();
    crate->value = 5;
    crate->label = "fragile";
    crate->items = {1, 2, 3};
    crate->addedLater = 2.5f;
    crate->partner = crate;
    auto* label = original->AddComponent<engine::LabelWidget>();
    label->text = "Bank";
    label->size = {64, 32};  // a field of the base class
    auto* view = original->AddComponent<engine::ScrollView>();
    auto* content =
        scene.CreateGameObject("content", original)->AddComponent<engine::SpriteWidget>();
    content->size = {100, 400};
    view->size = {100, 100};
    view->content = content;
    view->SetScroll({0, 50});

    original->AddComponent<FancyLabel>()->extra = 3;

    engine::ScopedLogCapture log;
    auto* copy = scene.Instantiate(*original);
    // Left out, with a warning, rather than cut down to a Label.
    EXPECT_EQ(copy->GetComponent<engine::Label>(), nullptr);
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Warning, "FancyLabel"));
    auto* c = copy->GetComponent<Crate>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->value, 5);
    EXPECT_EQ(c->label, "fragile");
    EXPECT_EQ(std::vector<int>(c->items.begin(), c->items.end()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c->addedLater, 2.5f);
    EXPECT_EQ(static_cast<Crate*>(c->partner), nullptr);
    // A new component: its own id, later in creation order, woken once by the scene.
    EXPECT_NE(static_cast<const engine::Object*>(c)->id(),
              static_cast<const engine::Object*>(crate)->id());
    EXPECT_EQ(scene.Resolve(engine::HandleOf(c)), c);
    EXPECT_GT(c->creationOrder(), crate->creationOrder());
    EXPECT_EQ(&c->gameObject(), copy);
    EXPECT_TRUE(c->isActiveAndEnabled());
    EXPECT_EQ(static_cast<std::vector<int>&>(c->journal), (std::vector<int>{1, 2}));
    EXPECT_EQ(static_cast<std::vector<int>&>(crate->journal), (std::vector<int>{1, 2}));

    EXPECT_EQ(copy->GetComponent<engine::LabelWidget>()->text, "Bank");
    EXPECT_EQ(copy->GetComponent<engine::LabelWidget>()->size, (engine::Vec2{64, 32}));
    // The copied view moves its own content, not the copied object's, and starts at the top.
    auto* copiedView = copy->GetComponent<engine::ScrollView>();
    EXPECT_EQ(copiedView->scroll(), (engine::Vec2{}));
    copiedView->SetScroll({0, 120});
    auto* copiedContent = copy->FindChild("content")->GetComponent<engine::SpriteWidget>();
    EXPECT_EQ(copiedContent->offset, (engine::Vec2{0, 120}));
    EXPECT_EQ(content->offset, (engine::Vec2{0, 50}));
}

TEST(Transforms, SetInParentAndReparentingKeepWorldPlaces) {
    engine::Scene scene;
    auto* holder = scene.CreateGameObject("holder");
    holder->transform().localPosition = {5, 5, 0};
    holder->transform().localRotation = Quat::Euler(0, 0, 45);
    auto* target = scene.CreateGameObject("target", holder);
    target->transform().localPosition = {2, 0, 0};
    target->transform().localRotation = Quat::Euler(0, 0, 45);
    auto* pool = scene.CreateGameObject("pool");
    pool->transform().localPosition = {-3, 0, 0};
    auto* label = scene.CreateGameObject("label", pool);

    // Moves label onto target's world pose but leaves it under pool, so its local position has to
    // make up for pool's offset of -3 along x.
    engine::SetInParent(*label, *target);
    EXPECT_EQ(label->parent(), pool);
    ExpectNear(label->transform().position(), target->transform().position());
    ExpectNear(label->transform().rotation() * Vec3{1, 0, 0}, {0, 1, 0});  // 45 + 45 degrees

    Vec3 before = label->transform().position();
    label->SetParent(holder);  // keeps its world place by default
    ExpectNear(label->transform().position(), before);
    label->SetParent(nullptr, false);  // keeps its local values
    EXPECT_EQ(label->parent(), nullptr);

    engine::ScopedLogCapture log;
    // target is still a child of holder, so this would close a loop. The call is refused and
    // holder stays a root.
    holder->SetParent(target);  // a cycle
    EXPECT_EQ(holder->parent(), nullptr);
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error, "own descendant"));
}

// World poses are cached: every way of changing a local value, a parent's value or the parent
// itself shows in the next read, and a deep chain gives what composing it level by level does.
TEST(Transforms, WorldPosesFollowEveryChangeAfterARead) {
    engine::Scene scene;
    auto* a = scene.CreateGameObject("a");
    auto* b = scene.CreateGameObject("b", a);
    auto* c = scene.CreateGameObject("c", b);
    c->transform().localPosition = {1, 0, 0};
    EXPECT_EQ(c->transform().position(), (Vec3{1, 0, 0}));

    a->transform().localPosition.SetX(10);  // a grandparent's coordinate
    EXPECT_EQ(c->transform().position(), (Vec3{11, 0, 0}));
    // b's scale stretches c's offset from b, not b's own place: 10 + 2 * 1 = 12.
    b->transform().localScale = {2, 2, 2};
    EXPECT_EQ(c->transform().position(), (Vec3{12, 0, 0}));
    EXPECT_EQ(c->transform().lossyScale(), (Vec3{2, 2, 2}));
    // c's offset of 1 is scaled to 2 and turned onto y, giving (10, 2, 0). A point one unit along
    // c's own x takes the same scale and turn, hence (10, 4, 0).
    b->transform().localRotation = Quat::Euler(0, 0, 90);
    ExpectNear(c->transform().position(), {10, 2, 0});
    ExpectNear(c->transform().TransformPoint({1, 0, 0}), {10, 4, 0});
    // The middle level read alone, then the top moved twice: the leaf still follows.
    b->transform().localRotation = Quat{};
    EXPECT_EQ(b->transform().position(), (Vec3{10, 0, 0}));
    a->transform().localPosition = {20, 0, 0};
    EXPECT_EQ(b->transform().position(), (Vec3{20, 0, 0}));
    a->transform().localPosition = {30, 0, 0};
    // b has no rotation now but keeps its scale of 2: 30 + 2 * 1 = 32.
    EXPECT_EQ(c->transform().position(), (Vec3{32, 0, 0}));

    auto* other = scene.CreateGameObject("other");
    other->transform().localPosition = {0, 100, 0};
    c->SetParent(other, false);  // keeps its local values under a parent never read before
    EXPECT_EQ(c->transform().position(), (Vec3{1, 100, 0}));
    other->transform().localPosition = {-0.0f, 0, 0};
    c->transform().localPosition = {0, 0, 0};
    // Zeros of opposite sign add up to +0; only -0 + -0 gives -0. A cache that looked for changes
    // with == would miss the next assignment, because 0 == -0.
    EXPECT_FALSE(std::signbit(c->transform().position().x));  // -0 + 0
    c->transform().localPosition.SetX(-0.0f);  // equal to 0, yet a change of the result
    EXPECT_TRUE(std::signbit(c->transform().position().x));

    // 40 levels, past the walk's inline chain: each adds one along x.
    engine::GameObject* top = scene.CreateGameObject("level0");
    engine::GameObject* leaf = top;
    // level0 stays at the origin, so the 39 objects made here add 1 each and the leaf ends at x =
    // 39.
    for (int i = 1; i < 40; ++i) {
        leaf = scene.CreateGameObject("level", leaf);
        leaf->transform().localPosition = {1, 0, 0};
    }
    EXPECT_EQ(leaf->transform().position(), (Vec3{39, 0, 0}));
    top->transform().localPosition = {0, 1, 0};
    EXPECT_EQ(leaf->transform().position(), (Vec3{39, 1, 0}));
}

TEST(Transforms, ReparentingUnderInactiveParentDeactivates) {
    engine::Scene scene;
    auto* hidden = scene.CreateGameObject("hidden");
    hidden->SetActive(false);
    auto* obj = scene.CreateGameObject("obj");
    auto* c = obj->AddComponent<Wheel>();
    EXPECT_TRUE(c->isActiveAndEnabled());
    obj->SetParent(hidden);
    // The component's own enabled flag was not touched, which is why moving back to the root is
    // enough to bring it back.
    EXPECT_FALSE(c->isActiveAndEnabled());
    EXPECT_EQ(scene.tickedComponentCount(), 0u);
    obj->SetParent(nullptr);
    EXPECT_TRUE(c->isActiveAndEnabled());
}

}  // namespace
