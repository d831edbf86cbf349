#include "game/ui/LocalizedLabel.h"

#include "engine/render/Label.h"
#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"

namespace game {

void LocalizedLabel::Inject(engine::Container& container) {
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
}

void LocalizedLabel::Awake() {
    RequestInjection();
    if (localization_)
        localization_->OnLanguageChanged.Subscribe(
            engine::AliveCallback(this, [](LocalizedLabel& l) { l.Refresh(); }));
    Refresh();
}

void LocalizedLabel::Refresh() {
    const std::string text = localization_ ? localization_->Get(key) : key;
    if (auto* widget = gameObject().GetComponent<engine::LabelWidget>())
        widget->text = text;
    else if (auto* label = gameObject().GetComponent<engine::Label>())
        label->text = text;
}

}  // namespace game
