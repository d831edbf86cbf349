/*
 * Looks its key up in the current language and writes the text to the object's widget, or to its
 * world label if there is no widget; without a Localization the key itself is shown.
 */
#include "game/ui/LocalizedLabel.h"

#include "engine/render/Label.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"

namespace game {

void LocalizedLabel::Refresh() {
    const std::string text = localization() ? localization()->Get(key) : key;
    if (auto* widget = gameObject().GetComponent<engine::LabelWidget>())
        widget->text = text;
    else if (auto* label = gameObject().GetComponent<engine::Label>())
        label->text = text;
}

}  // namespace game
