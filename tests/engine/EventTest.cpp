/*
 * Checks the callback helpers and the binding tree. Events must reach their current listeners and
 * cope with none or with changes during a raise, and contexts must resolve a dotted path to the
 * property object itself.
 */
#include <gtest/gtest.h>

#include "engine/binding/Property.h"
#include "engine/util/Event.h"

namespace {

TEST(Event, RaisesEveryListenerAndToleratesNone) {
    engine::Event<int> ev;
    engine::TryCall(ev, 1);  // no listener: nothing happens
    int sum = 0;
    ev += [&](int v) { sum += v; };
    auto token = ev.Subscribe([&](int v) { sum += 10 * v; });
    engine::TryCall(ev, 2);
    // 2 from the first listener plus 10 * 2 from the second; after the unsubscribe, Raise(1) adds
    // only 1.
    EXPECT_EQ(sum, 22);
    ev.Unsubscribe(token);
    ev.Raise(1);
    EXPECT_EQ(sum, 23);
}

TEST(Event, ListenerAddedWhileRaisingJoinsNextRaise) {
    engine::Event<> ev;
    int calls = 0;
    ev += [&] {
        ++calls;
        // This grows the listener list while it is being walked; a call in the same pass would
        // make the count 101.
        ev += [&] { calls += 100; };
    };
    ev.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(TryCall, CallsOnlyASetCallback) {
    std::function<void(int, int)> cb;
    engine::TryCall(cb, 1, 2);
    int got = 0;
    cb = [&](int a, int b) { got = a + b; };
    engine::TryCall(cb, 1, 2);
    EXPECT_EQ(got, 3);
}

struct Child : engine::Context {
    engine::Property<std::string> CoinView;
    Child() { Register("CoinView", CoinView); }
};
struct Root : engine::Context {
    engine::VariableContext<Child> Player;
    Root() { Register("Player", Player); }
};

TEST(Context, ResolvesDottedBindingNames) {
    Root root;
    EXPECT_EQ(root.Find("Player.CoinView"), nullptr);  // slot still empty
    root.Player.Set(std::make_shared<Child>());
    auto* p = root.FindAs<engine::Property<std::string>>("Player.CoinView");
    ASSERT_NE(p, nullptr);
    std::string seen;
    p->OnChanged += [&](const std::string& v) { seen = v; };
    // Setting through the typed member must fire the listener attached through the lookup, which
    // proves both are one object.
    root.Player.Get()->CoinView.Set("1K");
    EXPECT_EQ(seen, "1K");
    EXPECT_EQ(root.Find("Player.Nope"), nullptr);
    EXPECT_EQ(root.Find("Nope"), nullptr);
}

}  // namespace
