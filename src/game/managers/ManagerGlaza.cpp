/*
 * Alternates the drawn sprite or model between two names in an endless routine, reading the
 * present state back from the renderer instead of keeping a flag.
 */
#include "game/managers/ManagerGlaza.h"

namespace game {

void ManagerGlaza::OnEnable() { StartRoutine(Blink()); }

std::string ManagerGlaza::Shown() const {
    if (spriteRenderer) return spriteRenderer->sprite;
    if (meshRenderer) return std::string(meshRenderer->model);
    return {};
}

void ManagerGlaza::Show(const std::string& name) {
    if (spriteRenderer)
        spriteRenderer->sprite = name;
    else if (meshRenderer)
        meshRenderer->model = name;
}

engine::Routine ManagerGlaza::Blink() {
    for (;;) {
        // Any name but galaz1 counts as shut and is followed by galaz1.
        const bool open = (spriteRenderer || meshRenderer) && Shown() == galaz1;
        co_await engine::WaitSeconds(open ? random_.Range(1.0f, 1.5f) : random_.Range(0.2f, 0.6f));
        if (spriteRenderer || meshRenderer) Show(Shown() == galaz1 ? galaz2 : galaz1);
    }
}

}  // namespace game
