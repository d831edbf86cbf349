/*
 * Types into text fields through the engine's input and checks both the field's text and what its
 * label shows. A field takes input only after OnTap has focused it, and the focus is shared, so
 * tapping one field takes it from another. Text and keys are queued on the input and take effect
 * when virtual time advances.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"

namespace {

struct FieldWorld {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::Container container;
    FieldWorld() {
        // The services are bound and the container set before any field is made, because Make
        // passes TextField no input of its own.
        engine.BindServices(container);
        engine.scene().SetInjectionRoot(&container);
    }
    // The container is destroyed before the engine, so the scene is cleared while what it injected
    // from still exists.
    ~FieldWorld() { engine.scene().Clear(); }
    engine::TextField* Make(const std::string& name) {
        auto* go = engine.scene().CreateGameObject(name);
        go->AddComponent<engine::LabelWidget>();
        return go->AddComponent<engine::TextField>();
    }
    void Type(const std::string& text) {
        engine.input().AddText(text);
        engine.AdvanceVirtual(1.0 / 30);
    }
    // Press and release get a step each, so two calls in a row count as two presses.
    void Key(engine::KeyCode key) {
        engine.input().PressKey(key);
        engine.AdvanceVirtual(1.0 / 30);
        engine.input().ReleaseKey(key);
        engine.AdvanceVirtual(1.0 / 30);
    }
    static const std::string& Shown(engine::TextField* f) {
        return f->gameObject().GetComponent<engine::LabelWidget>()->text;
    }
};

TEST(TextField, TakesWhatIsTypedWhileFocusedUpToItsLengthAndFilter) {
    FieldWorld w;
    engine::TextField* name = w.Make("name");
    engine::TextField* other = w.Make("other");
    name->maxLength = 6;
    name->accepts = [](char32_t c) { return c != U'/'; };
    int changes = 0, submits = 0;
    name->onChanged = [&] { ++changes; };
    name->onSubmit = [&] { ++submits; };

    w.Type("lost");
    EXPECT_EQ(name->text, "") << "nothing goes in before a tap";
    name->OnTap();
    w.Type("Ж/ü\u0007日本語xyz");  // a control character, a refused one, then past the length
    // Six characters, not bytes, fit: the bell and the slash are dropped without using up length,
    // and y and z no longer fit.
    EXPECT_EQ(name->text, "Жü日本語x");
    EXPECT_EQ(FieldWorld::Shown(name), "Жü日本語x|");
    w.Key(engine::KeyCode::Backspace);
    w.Key(engine::KeyCode::Backspace);
    EXPECT_EQ(name->text, "Жü日本") << "whole characters are erased";

    other->OnTap();  // one field at a time
    EXPECT_FALSE(name->focused());
    EXPECT_EQ(FieldWorld::Shown(name), "Жü日本");
    w.Type("a");
    EXPECT_EQ(other->text, "a");
    name->OnTap();
    w.Key(engine::KeyCode::Return);
    EXPECT_FALSE(name->focused());
    EXPECT_EQ(submits, 1);
    // One change for the whole typed batch and one for each Backspace; Return and the text typed
    // elsewhere add none.
    EXPECT_EQ(changes, 3);

    name->OnTap();
    name->gameObject().SetActive(false);  // hidden: no more typing into it
    EXPECT_EQ(engine::TextField::Focused(), nullptr);
}

}  // namespace
