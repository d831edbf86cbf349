/*
 * Picks up the Localization at wake, if one is bound, and ties Refresh to its language changes.
 */
#include "game/ui/LanguageFollower.h"

#include "engine/scene/AliveCallback.h"

namespace game {

void LanguageFollower::Inject(engine::Container& container) {
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
}

void LanguageFollower::Awake() {
    // Comes first because the subscription below needs localization_.
    RequestInjection();
    if (localization_)
        localization_->OnLanguageChanged.Subscribe(
            engine::AliveCallback(this, [](LanguageFollower& f) { f.Refresh(); }));
    Refresh();
}

}  // namespace game
