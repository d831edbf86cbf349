/*
 * Edits a UTF-8 string by whole code points and mirrors it in the object's label. Update feeds
 * only the focused field: typed text first, then Backspace, then Return. All fields share the
 * static focused_ pointer, and Refresh reads it to choose between caret and placeholder, so it is
 * set before Refresh is called.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

// The code point starting at s[i] and its length in bytes; a broken sequence reads as one
// byte of U+FFFD.
char32_t Decode(std::string_view s, std::size_t i, std::size_t& length) {
    const auto b = static_cast<unsigned char>(s[i]);
    length = 1;
    if (b < 0x80) return b;
    // The lead byte's top bits 110, 1110 or 11110 announce one, two or three further bytes.
    const std::size_t extra = (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 0;
    // length is still 1 on a failure, so callers step past the bad byte and their loops end.
    if (extra == 0 || i + extra >= s.size()) return U'\uFFFD';
    // Keeps the lead byte's payload: for E2 82 AC the mask is 0x0f, and 2, then 0x82, then 0x20AC
    // build up in c.
    char32_t c = b & (0x3fu >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto n = static_cast<unsigned char>(s[i + k]);
        if ((n & 0xc0) != 0x80) return U'\uFFFD';
        c = (c << 6) | (n & 0x3fu);
    }
    length = extra + 1;
    return c;
}

std::size_t Characters(std::string_view s) {
    std::size_t n = 0;
    // Counts every byte that is not a continuation byte.
    for (unsigned char c : s) n += (c & 0xc0) != 0x80;
    return n;
}

}  // namespace

TextField::~TextField() {
    // The static pointer would otherwise outlive the field.
    if (focused_ == this) focused_ = nullptr;
}

void TextField::Inject(Container& container) {
    // Either service may be unbound; its pointer then stays null, which Update and Refresh check
    // for.
    if (container.IsBound<Input>()) container.Fill(input_);
    if (container.IsBound<Localization>()) container.Fill(localization_);
}

void TextField::Awake() {
    RequestInjection();
    if (localization_)
        localization_->OnLanguageChanged.Subscribe(
            AliveCallback(this, [](TextField& f) { f.Refresh(); }));
    Refresh();
}

void TextField::Focus() {
    if (focused_ == this) return;
    TextField* before = focused_;
    focused_ = this;
    if (before) before->Refresh();
    Refresh();
}

void TextField::Blur() {
    // Lets OnDisable call this on any field without taking the focus from another.
    if (focused_ != this) return;
    focused_ = nullptr;
    Refresh();
}

void TextField::OnDisable() { Blur(); }

void TextField::SetText(std::string_view value) {
    text.clear();
    // Broken bytes are kept here, whereas Type drops them.
    for (std::size_t i = 0, len = 0; i < value.size() && Characters(text) < maxLength; i += len) {
        Decode(value, i, len);
        text.append(value.substr(i, len));
    }
    Refresh();
}

void TextField::Type(std::string_view utf8) {
    bool changed = false;
    for (std::size_t i = 0, len = 0; i < utf8.size(); i += len) {
        const char32_t c = Decode(utf8, i, len);
        // Control characters are handled as keys in Update, not as text.
        if (c < 0x20 || c == 0x7f || c == U'\uFFFD') continue;
        if (accepts && !accepts(c)) continue;
        if (Characters(text) >= maxLength) break;
        text.append(utf8.substr(i, len));
        changed = true;
    }
    if (!changed) return;
    Refresh();
    if (onChanged) onChanged();
}

void TextField::Erase() {
    if (text.empty()) return;
    // Steps back to the character's first byte: "a€" has 4 bytes, so end goes from 3 to 1 and "a"
    // remains.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    text.resize(end);
    Refresh();
    if (onChanged) onChanged();
}

void TextField::Update() {
    if (focused_ != this || !input_) return;
    if (!input_->inputString().empty()) Type(input_->inputString());
    if (input_->GetKeyDown(KeyCode::Backspace)) Erase();
    if (input_->GetKeyDown(KeyCode::Return)) {
        // The focus is released first, so onSubmit may focus a field again.
        Blur();
        if (onSubmit) onSubmit();
    }
}

LabelWidget* TextField::Label() const { return gameObject().GetComponent<LabelWidget>(); }

void TextField::Refresh() {
    LabelWidget* label = Label();
    if (!label) return;
    const bool typing = focused_ == this;
    if (text.empty() && !typing) {
        // Without a localization the key itself is shown.
        label->text = localization_ && !placeholderKey.empty() ? localization_->Get(placeholderKey)
                                                               : placeholderKey;
        label->color = placeholderColor;
        return;
    }
    label->text = text;
    if (typing) label->text.append(kCaret);
    label->color = textColor;
}

}  // namespace engine
