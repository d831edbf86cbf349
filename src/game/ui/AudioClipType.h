#pragma once
// One row of the sound player's clip table: a cue and the clip it plays.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/ui/SoundType.h"

namespace game {

struct AudioClipType {
    ::game::SoundType SoundType = ::game::SoundType::Click;
    std::shared_ptr<const engine::AudioClip> clip;
};

}  // namespace game
