/*
 * Sets the direction flag of the canvas on its own object from the current language; without a
 * Localization the flag is false.
 */
#include "game/ui/CanvasDirection.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/data/Languages.h"

namespace game {

void CanvasDirection::Refresh() {
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>())
        canvas->rightToLeft =
            localization() && IsRightToLeftLanguage(localization()->CurrentLanguage());
}

}  // namespace game
