#pragma once
// The sound player, as far as the production chain needs it. Channels, clips and the
// on/off setting arrive with the sound feature; until then nothing publishes an instance
// and the callers skip the calls.
#include "engine/scene/Component.h"
#include "game/ui/SoundType.h"

namespace engine {
class GameObject;
}

namespace game {

class SoundManager : public engine::Component {
public:
    // The scene's sound player, or null while there is none.
    inline static SoundManager* instance = nullptr;

    ~SoundManager() override {
        if (instance == this) instance = nullptr;
    }

    virtual void Play(SoundType /*soundType*/) {}
    // Full volume up to maxDistance from the listener, falling as 1/distance beyond.
    virtual void Play3D(SoundType /*soundType*/, float /*maxDistance*/, engine::GameObject* /*target*/) {}
};

}  // namespace game
