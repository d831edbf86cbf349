// The binders of widget members other than text, and a collection shown as rows of a template.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/binding/ContextView.h"
#include "engine/log/Log.h"
#include "engine/ui/BindItems.h"
#include "engine/ui/BindText.h"
#include "engine/ui/Grid.h"

namespace {

// A binder finds a property by its registered string at run time, as BindFill does with "Pct", so
// a misspelt or unregistered name gets past the compiler. The property's type counts too: a binder
// of another kind refuses it.
struct Card final : engine::Context {
    Card() {
        Register("Name", Name);
        Register("Icon", Icon);
        Register("Tint", Tint);
        Register("Pct", Pct);
        Register("Locked", Locked);
    }
    engine::Property<std::string> Name;
    engine::Property<std::string> Icon;
    engine::Property<engine::Color> Tint;
    engine::Property<float> Pct;
    engine::Property<bool> Locked;
};

struct Roster final : engine::Context {
    Roster() { Register("Cards", Cards); }
    engine::Collection<std::shared_ptr<Card>> Cards;
};

// Sets only the name; the other members keep their defaults, and the row test relies on Locked
// starting out false.
std::shared_ptr<Card> NewCard(const std::string& name) {
    auto c = std::make_shared<Card>();
    c->Name.Set(name);
    return c;
}

// The template lambda keeps this, so a World must stay where it was built. The engine is
// initialised from clock and scene from the engine, so the order of the members matters.
struct World {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.scene();
    std::shared_ptr<Roster> roster = std::make_shared<Roster>();
    // Counts runs of the template, that is rows built rather than rows shown, which is how the
    // test tells a reused row from a new one.
    int made = 0;

    World() {
        // A card: its name, picture, tinted badge, bar, and a lock shown while locked.
        scene.RegisterTemplate("Card", [this](engine::GameObject& root) {
            ++made;
            root.AddComponent<engine::Widget>()->size = {100, 40};
            auto* name = scene.CreateGameObject("Name", &root);
            name->AddComponent<engine::LabelWidget>();
            name->AddComponent<engine::BindText>("Name");
            auto* icon = scene.CreateGameObject("Icon", &root);
            icon->AddComponent<engine::SpriteWidget>();
            icon->AddComponent<engine::BindSprite>("Icon");
            icon->AddComponent<engine::BindColor>("Tint");
            auto* bar = scene.CreateGameObject("Bar", &root);
            bar->AddComponent<engine::ProgressBar>();
            bar->AddComponent<engine::BindFill>("Pct");
            scene.CreateGameObject("Lock", &root)->AddComponent<engine::Widget>();
            // The binder sits on the root and finds the lock by its child name, so it is not on
            // the object it switches off.
            root.AddComponent<engine::BindActive>("Locked", "Lock");
        });
    }
    // The roster is set on the parent canvas before BindItems is added, so the binder has a
    // context to find above it. Cards is still empty then: rows come from later changes to the
    // collection.
    engine::BindItems* List() {
        auto* canvas = scene.CreateGameObject("Window");
        canvas->AddComponent<engine::ContextView>()->SetContext(roster);
        auto* list = scene.CreateGameObject("List", canvas);
        auto* grid = list->AddComponent<engine::Grid>();
        // With one cell per line and no spacing, row n is centred at x 50 and y -(40n + 20), so
        // the second row (n = 1) lies at {50, -60}.
        grid->cellSize = {100, 40};
        grid->spacing = {0, 0};
        grid->maxPerLine = 1;
        return list->AddComponent<engine::BindItems>("Cards", "Card");
    }
    template <typename W>
    W* Part(engine::BindItems* list, std::size_t row, const char* name) {
        // The row indexes every row built, hidden ones included, and must be below rows().size();
        // the name must be that of a child the template makes.
        return list->rows()[row]->FindChild(name)->GetComponent<W>();
    }
};

TEST(BindItems, OneRowPerItemFollowingItsMembersAndRowsAreReused) {
    World w;
    engine::BindItems* list = w.List();
    w.roster->Cards.Add(NewCard("a"));
    w.roster->Cards.Add(NewCard("b"));
    // An ASSERT, because the lines below index the rows and must not run if there are fewer.
    ASSERT_EQ(list->shownRows(), 2u);
    EXPECT_EQ(w.Part<engine::LabelWidget>(list, 1, "Name")->text, "b");
    // Laid out at once: the second row under the first.
    EXPECT_EQ(list->rows()[1]->GetComponent<engine::Widget>()->offset, (engine::Vec2{50, -60}));
    EXPECT_FALSE(list->rows()[0]->FindChild("Lock")->activeSelf());

    // Each kind of member reaches its widget, and follows it.
    auto& first = *w.roster->Cards[0];
    // first is a plain reference to a card the roster holds, so it is used only until RemoveAt(0)
    // below drops that card.
    first.Icon.Set("Doctor");
    first.Tint.Set({1, 0, 0, 1});
    first.Pct.Set(0.25f);
    first.Locked.Set(true);
    EXPECT_EQ(w.Part<engine::SpriteWidget>(list, 0, "Icon")->sprite, "Doctor");
    EXPECT_EQ(w.Part<engine::SpriteWidget>(list, 0, "Icon")->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(w.Part<engine::ProgressBar>(list, 0, "Bar")->value, 0.25f);
    EXPECT_TRUE(list->rows()[0]->FindChild("Lock")->activeSelf());
    first.Locked.Set(false);
    EXPECT_FALSE(list->rows()[0]->FindChild("Lock")->activeSelf());

    // A removed item hides the last row and the rows after it show the items that moved up;
    // growing again reuses the hidden row.
    w.roster->Cards.RemoveAt(0);
    EXPECT_EQ(list->shownRows(), 1u);
    EXPECT_EQ(w.Part<engine::LabelWidget>(list, 0, "Name")->text, "b");
    EXPECT_FALSE(list->rows()[1]->activeSelf());
    w.roster->Cards.Add(NewCard("c"));
    w.roster->Cards.Add(NewCard("d"));
    // Two rows were built for a and b; c takes the hidden second one and only d needs another,
    // which makes three.
    EXPECT_EQ(w.made, 3);
    EXPECT_EQ(w.Part<engine::LabelWidget>(list, 2, "Name")->text, "d");
    w.roster->Cards.Clear();
    EXPECT_EQ(list->shownRows(), 0u);
    // Clearing hides the rows but keeps them in rows(), so e and f below can be shown without
    // running the template again.
    for (auto* row : list->rows()) EXPECT_FALSE(row->activeSelf());

    // Hidden and shown again, the list makes nothing new.
    w.roster->Cards.Add(NewCard("e"));
    // f arrives while the list is inactive, so showing the list has to catch up with the
    // collection.
    list->gameObject().SetActive(false);
    w.roster->Cards.Add(NewCard("f"));
    list->gameObject().SetActive(true);
    EXPECT_EQ(list->shownRows(), 2u);
    EXPECT_EQ(w.Part<engine::LabelWidget>(list, 1, "Name")->text, "f");
    EXPECT_EQ(w.made, 3);
}

TEST(BindItems, MembersOfTheWrongKindAreLeftAloneWithOneWarning) {
    engine::ScopedLogCapture log;
    World w;
    auto* canvas = w.scene.CreateGameObject("Window");
    auto card = NewCard("x");
    canvas->AddComponent<engine::ContextView>()->SetContext(card);
    auto* o = w.scene.CreateGameObject("Widget", canvas);
    auto* bar = o->AddComponent<engine::ProgressBar>();
    // Set before the binder is added, so that a binder writing some fallback value into the bar
    // would be noticed.
    bar->value = 0.5f;
    auto* fill = o->AddComponent<engine::BindFill>("Name");             // a string
    auto* active = o->AddComponent<engine::BindActive>("Pct", "Lock");  // a float
    auto* items = o->AddComponent<engine::BindItems>("Name", "Card");   // no collection
    // A change after the refused bindings: it must neither reach the bar nor log again, so the
    // counts of 1 below cover it too.
    card->Name.Set("y");
    EXPECT_FLOAT_EQ(bar->value, 0.5f);
    EXPECT_FALSE(fill->bound());
    EXPECT_FALSE(active->bound());
    EXPECT_TRUE(items->rows().empty());
    EXPECT_EQ(log.sink().Count(engine::LogLevel::Warning, "not a float property"), 1u);
    EXPECT_EQ(log.sink().Count(engine::LogLevel::Warning, "not a bool property"), 1u);
    EXPECT_EQ(log.sink().Count(engine::LogLevel::Warning, "not a collection"), 1u);
}

}  // namespace
