#include "game/ui/CanvasDirection.h"

#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/data/Languages.h"

namespace game {

void CanvasDirection::Inject(engine::Container& container) {
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
}

void CanvasDirection::Awake() {
    RequestInjection();
    if (localization_)
        localization_->OnLanguageChanged.Subscribe(
            engine::AliveCallback(this, [](CanvasDirection& d) { d.Refresh(); }));
    Refresh();
}

void CanvasDirection::Refresh() {
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>())
        canvas->rightToLeft =
            localization_ && IsRightToLeftLanguage(localization_->CurrentLanguage());
}

}  // namespace game
