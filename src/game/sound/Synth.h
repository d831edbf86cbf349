#pragma once
// The game ships no audio files: its cues and its music are rendered at start from code.
// Rendering is deterministic (same samples every run) and peaks at about -3 dBFS.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/ui/SoundType.h"

namespace game {

// How each cue sounds:
//   PlayManager  a rising whoosh into a short fanfare: a manager starts working
//   Click        a soft tick
//   BoomEffect   a sparkly burst
//   Fail         three low descending notes
//   Upgrade      a rising arpeggio
//   buyManager   a cheerful two-note jingle
//   coin         a bright ding with two partials
class Synth {
  public:
    static constexpr int kCueSampleRate = 44100;
    static constexpr int kMusicSampleRate = 22050;
    static constexpr float kPeak = 0.70794578f;  // -3 dBFS

    // The cue's clip, named after the cue ("coin", "Click", ...); under 1.5 seconds,
    // faded in and out. A value outside the enumeration is logged and gives null.
    static std::shared_ptr<const engine::AudioClip> MakeCue(SoundType cue);
    static const char* CueName(SoundType cue);

    // The background loop "music": eight bars in C major at 100 beats a minute (bass, pad,
    // bell melody, soft off-beat shaker). Notes that ring past the end are wrapped onto the
    // start, so the clip loops without a seam.
    static std::shared_ptr<const engine::AudioClip> MakeMusic();
    static constexpr int kMusicBars = 8;
    static constexpr int kMusicBeatsPerBar = 4;
    static constexpr int kMusicSamplesPerBeat = kMusicSampleRate * 60 / 100;
};

}  // namespace game
