#pragma once

namespace game {

// The game's sound cues.
enum class SoundType : int {
    PlayManager = 0,
    Click = 1,
    BoomEffect = 2,
    Fail = 3,
    Upgrade = 4,
    buyManager = 5,
    coin = 6,
};
inline constexpr int kSoundTypeCount = 7;

}  // namespace game
