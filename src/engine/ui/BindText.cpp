/*
 * Holds the Show step of each simple binder: check the member's type, then copy its value into a
 * widget or child object. The result tells whether the type fitted, not whether a widget was
 * there, so a missing widget brings no type warning.
 */
#include "engine/ui/BindText.h"

#include "engine/scene/GameObject.h"

namespace engine {

void BindText::OnEnable() {
    // Looked up before the base class binds, because binding can lead to Show, which writes to the
    // label. One already set is kept.
    if (!label) label = gameObject().GetComponent<LabelWidget>();
    BindMember::OnEnable();
}

bool BindText::Show(BindableBase& member) {
    const std::string* text = AsStringProperty(&member);
    if (!text) return false;
    if (label) label->text = *text;
    return true;
}

bool BindSprite::Show(BindableBase& member) {
    const std::string* name = AsStringProperty(&member);
    if (!name) return false;
    if (auto* sprite = gameObject().GetComponent<SpriteWidget>()) sprite->sprite = *name;
    return true;
}

bool BindColor::Show(BindableBase& member) {
    auto* colour = dynamic_cast<Property<Color>*>(&member);
    if (!colour) return false;
    // With both widgets on the object, only the label is coloured.
    if (auto* text = gameObject().GetComponent<LabelWidget>())
        text->color = colour->Get();
    else if (auto* sprite = gameObject().GetComponent<SpriteWidget>())
        sprite->color = colour->Get();
    return true;
}

bool BindFill::Show(BindableBase& member) {
    auto* value = dynamic_cast<Property<float>*>(&member);
    if (!value) return false;
    if (auto* bar = gameObject().GetComponent<ProgressBar>()) bar->value = value->Get();
    return true;
}

bool BindActive::Show(BindableBase& member) {
    auto* shown = dynamic_cast<Property<bool>*>(&member);
    if (!shown) return false;
    // Without a child of that name nothing is switched, yet the member still counts as accepted.
    if (GameObject* target = gameObject().FindChild(child)) target->SetActive(shown->Get());
    return true;
}

}  // namespace engine
