#pragma once
// Writes a clip as a 16-bit mono RIFF/WAVE file, for listening to the synthesised sounds (a test
// aid: the game itself writes no sound files).
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavFile {
  public:
    // Replaces the file at `path`; false (and a logged error) if it cannot be written.
    static bool Write(const std::string& path, const AudioClip& clip);
};

}  // namespace engine
