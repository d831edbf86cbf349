#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "game/sound/Synth.h"
#include "game/sound/WavFile.h"

namespace {

namespace fs = std::filesystem;

// Writes every cue and the music as WAV files of the full length. To listen to them, run
// with BC_KEEP_WAVS=1: the directory is then kept and its path printed.
TEST(SynthWav, WritesEverySynthesisedSound) {
    const fs::path dir =
        fs::temp_directory_path() / ("burgercity_sounds_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    for (int i = 0; i < game::kSoundTypeCount; ++i)
        clips.push_back(game::Synth::MakeCue(static_cast<game::SoundType>(i)));
    clips.push_back(game::Synth::MakeMusic());
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip->name());
        const fs::path path = dir / (clip->name() + ".wav");
        ASSERT_TRUE(engine::WavFile::Write(path.string(), *clip));
        EXPECT_EQ(fs::file_size(path), 44 + 2 * clip->sampleCount());
    }
    if (std::getenv("BC_KEEP_WAVS") != nullptr) {
        std::cout << "WAV files kept in " << dir << "\n";
    } else {
        fs::remove_all(dir);
    }
}

}  // namespace
