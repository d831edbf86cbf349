#include "game/managers/ManagerGlaza.h"

namespace game {

void ManagerGlaza::OnEnable() { StartRoutine(Blink()); }

engine::Routine ManagerGlaza::Blink() {
    for (;;) {
        const bool open = spriteRenderer && spriteRenderer->sprite == galaz1;
        co_await engine::WaitSeconds(open ? random_.Range(1.0f, 1.5f) : random_.Range(0.2f, 0.6f));
        if (spriteRenderer)
            spriteRenderer->sprite = spriteRenderer->sprite == galaz1 ? galaz2 : galaz1;
    }
}

}  // namespace game
