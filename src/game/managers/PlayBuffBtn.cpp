/*
 * Plays the cue, starts the manager, and derives the button's name from the figure's.
 */
#include "game/managers/PlayBuffBtn.h"

#include "game/managers/Manager.h"
#include "game/ui/SoundManager.h"

namespace game {

void PlayBuffBtn::OnClick() {
    if (SoundManager::instance) SoundManager::instance->Play(SoundType::PlayManager);
    if (manager) manager->Play();
}

std::string PlayBuffBtn::ShortName() const {
    const std::string figure = manager ? manager->ShortName() : std::string();
    constexpr std::string_view prefix = "manager:";
    // "manager:floor:3" loses its 8-character prefix and gives "play:floor:3"; any other name
    // gives an empty one.
    return figure.starts_with(prefix) ? "play:" + figure.substr(prefix.size()) : std::string();
}

}  // namespace game
