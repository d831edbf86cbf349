/*
 * Checks that a label's text follows the property named by a dotted path, looked up from the
 * context set on a ContextView above it. Root holds a slot for a Wallet, so the path
 * Player.CoinView crosses a slot that can be empty or refilled. The tests hang labels under a view
 * and then change contexts or properties. Updates arrive within the Set call, so a frame is run
 * only to carry out a destroy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/binding/ContextView.h"
#include "engine/log/Log.h"
#include "engine/ui/BindText.h"

namespace {

struct Wallet final : engine::Context {
    Wallet() {
        // The properties are declared further down but already constructed, since members are
        // initialised before the constructor body runs.
        Register("CoinView", CoinView);
        Register("Count", Count);
    }
    engine::Property<std::string> CoinView{"100"};
    engine::Property<int> Count;
};

struct Root final : engine::Context {
    Root() { Register("Player", Player); }
    engine::VariableContext<Wallet> Player;
};

struct World {
    engine::VirtualClock clock;
    // Declaration order matters: the engine needs the clock, and canvas and view are made through
    // the engine.
    engine::Engine engine{clock};
    engine::GameObject* canvas = engine.scene().CreateGameObject("Hud");
    engine::ContextView* view = canvas->AddComponent<engine::ContextView>();

    engine::LabelWidget* Label(const std::string& path, const std::string& initial = "-") {
        auto* go = engine.scene().CreateGameObject("Lbl", canvas);
        auto* label = go->AddComponent<engine::LabelWidget>();
        // Set before the binding is added, because the binding can write the text at once; set
        // later, this would overwrite the bound value.
        label->text = initial;
        go->AddComponent<engine::BindText>(path);
        return label;
    }
};

TEST(BindText, FollowsThePropertyItNamesAndPicksUpContextsThatArriveLater) {
    World w;
    auto* label = w.Label("Player.CoinView");  // before the view has a context
    EXPECT_EQ(label->text, "-");

    auto root = std::make_shared<Root>();
    w.view->SetContext(root);
    EXPECT_EQ(label->text, "-");  // the wallet slot is still empty

    auto wallet = std::make_shared<Wallet>();
    root->Player.Set(wallet);
    EXPECT_EQ(label->text, "100");
    wallet->CoinView.Set("1.5M");
    EXPECT_EQ(label->text, "1.5M");

    // A new wallet in the slot: the label moves over and the old one no longer reaches it.
    auto other = std::make_shared<Wallet>();
    other->CoinView.Set("7");
    root->Player.Set(other);
    EXPECT_EQ(label->text, "7");
    // The old wallet is still alive here, so the unchanged text shows that the label has let go of
    // it.
    wallet->CoinView.Set("999");
    EXPECT_EQ(label->text, "7");

    // A whole new root.
    auto root2 = std::make_shared<Root>();
    auto third = std::make_shared<Wallet>();
    third->CoinView.Set("3K");
    root2->Player.Set(third);
    w.view->SetContext(root2);
    EXPECT_EQ(label->text, "3K");
    other->CoinView.Set("8");
    EXPECT_EQ(label->text, "3K");
}

TEST(BindText, StopsFollowingWhileInactiveAndCatchesUpWhenActiveAgain) {
    World w;
    auto root = std::make_shared<Root>();
    auto wallet = std::make_shared<Wallet>();
    root->Player.Set(wallet);
    w.view->SetContext(root);
    auto* label = w.Label("Player.CoinView");
    EXPECT_EQ(label->text, "100");

    label->gameObject().SetActive(false);
    wallet->CoinView.Set("5");
    EXPECT_EQ(label->text, "100");
    EXPECT_EQ(wallet->CoinView.OnAnyChange.Count(), 0u);  // nothing left subscribed
    // No property changes after this, so the new text comes from reading the current value on
    // activation.
    label->gameObject().SetActive(true);
    EXPECT_EQ(label->text, "5");
}

TEST(BindText, KeepsWhatItListensToAliveAndSurvivesItsViewGoingFirst) {
    World w;
    auto* label = w.Label("Player.CoinView");
    Wallet* wallet = nullptr;
    {
        auto root = std::make_shared<Root>();
        auto owned = std::make_shared<Wallet>();
        // A plain pointer does not keep the wallet alive. Once the block has ended and the view is
        // gone, the Set below relies on what the binding holds.
        wallet = owned.get();
        root->Player.Set(owned);
        w.view->SetContext(root);
    }
    // The view goes while the label stays; the view-models it showed live on in the binding.
    w.engine.scene().Destroy(w.view);
    w.engine.RunFrame(1.0 / 30);
    wallet->CoinView.Set("2");
    EXPECT_EQ(label->text, "2");
    w.engine.scene().Clear();  // unbinding touches nothing freed (checked under ASan)
}

TEST(BindText, NamesThatDoNotResolveToTextLeaveTheLabelAndWarnOnce) {
    struct Case {
        const char* path;
        bool warns;
    };
    for (Case c : {Case{"Player.Missing", false}, Case{"Nobody.CoinView", false},
                   Case{"Player.CoinView.Deeper", false}, Case{"Player.Count", true}}) {
        engine::ScopedLogCapture log;
        World w;
        auto root = std::make_shared<Root>();
        auto wallet = std::make_shared<Wallet>();
        root->Player.Set(wallet);
        w.view->SetContext(root);
        auto* label = w.Label(c.path, "keep");
        // Both changes come after the label was bound, so a warning repeated for each change would
        // push the count past 1.
        wallet->Count.Set(4);
        wallet->Count.Set(5);
        EXPECT_EQ(label->text, "keep") << c.path;
        EXPECT_FALSE(label->gameObject().GetComponent<engine::BindText>()->bound()) << c.path;
        EXPECT_EQ(log.sink().Count(engine::LogLevel::Warning, "not a string property"),
                  c.warns ? 1u : 0u)
            << c.path;
    }
}

TEST(BindText, WithoutAViewAboveItWarns) {
    engine::ScopedLogCapture log;
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    auto* go = engine.scene().CreateGameObject("Lonely");
    // With the label widget present, only the view is missing. The warning comes without a frame
    // being run.
    go->AddComponent<engine::LabelWidget>();
    go->AddComponent<engine::BindText>("Player.CoinView");
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Warning, "no ContextView"));
}

}  // namespace
