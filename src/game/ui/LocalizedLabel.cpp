#include "game/ui/LocalizedLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/buildings/AliveCallback.h"

namespace game {

void LocalizedLabel::Inject(engine::Container& container) {
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
}

void LocalizedLabel::Awake() {
    RequestInjection();
    if (localization_)
        localization_->OnLanguageChanged.Subscribe(
            AliveCallback(this, [](LocalizedLabel& l) { l.Refresh(); }));
    Refresh();
}

void LocalizedLabel::Refresh() {
    auto* label = gameObject().GetComponent<engine::LabelWidget>();
    if (!label) return;
    label->text = localization_ ? localization_->Get(key) : key;
}

}  // namespace game
