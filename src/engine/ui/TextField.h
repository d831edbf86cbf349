#pragma once
// A line of text the player types. A tap on it focuses it (one field at a time, in the whole
// program); while focused, the characters typed go in, Backspace erases the last one and Return
// ends the typing (onSubmit). It shows its text in the LabelWidget of its object, with a caret
// while focused, or its placeholder (a localisation key) in a paler colour while empty.
// Hiding or destroying a focused field ends its typing.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"

namespace engine {

class Input;
class LabelWidget;
class Localization;

class TextField : public Component, public Injectable, public ITapHandler {
  public:
    static constexpr std::string_view kCaret = "|";

    std::string text;
    std::string placeholderKey;
    // The longest text, in characters.
    std::size_t maxLength = 24;
    // Which characters go in (null: every printable one the platform sends).
    std::function<bool(char32_t)> accepts;
    std::function<void()> onChanged;
    std::function<void()> onSubmit;
    Color textColor{0.2f, 0.15f, 0.18f, 1.0f};
    Color placeholderColor{0.2f, 0.15f, 0.18f, 0.45f};

    ~TextField() override;

    void Inject(Container& container) override;
    void OnTap() override { Focus(); }

    void Focus();
    void Blur();
    bool focused() const { return focused_ == this; }
    // The field typed into now, or null.
    static TextField* Focused() { return focused_; }

    // Puts a text in as given (cut to maxLength characters), without onChanged.
    void SetText(std::string_view value);
    // What the player typed: each accepted character goes in up to maxLength.
    void Type(std::string_view utf8);
    // Erases the last character.
    void Erase();
    // The label's text as shown now.
    void Refresh();

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    LabelWidget* Label() const;

    inline static TextField* focused_ = nullptr;
    std::shared_ptr<Input> input_;
    std::shared_ptr<Localization> localization_;
};

}  // namespace engine
