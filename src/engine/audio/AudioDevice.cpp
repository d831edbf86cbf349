/*
 * Limits a volume to 0..1, testing for NaN first because std::clamp would let it through.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

float AudioDevice::ClampVolume(float volume) {
    if (std::isnan(volume)) {
        Log::Warning("Audio volume is NaN; using 0 (pass a value between 0 and 1)");
        return 0.0f;
    }
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
