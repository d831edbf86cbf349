#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"
#include "engine/log/Log.h"

namespace {

namespace fs = std::filesystem;

std::uint32_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// Writes every cue and the music as WAV files and reads them back. To listen to them, run
// with BC_KEEP_WAVS=1: the directory is then kept and its path printed.
TEST(WavFile, WritesEverySynthesisedSoundAsPlayablePcm) {
    const fs::path dir =
        fs::temp_directory_path() / ("burgercity_wavs_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    for (int i = 0; i < engine::kSynthCueCount; ++i) {
        clips.push_back(engine::Synth::MakeCue(static_cast<engine::SynthCue>(i)));
    }
    clips.push_back(engine::Synth::MakeMusic());
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip->name());
        const fs::path path = dir / (clip->name() + ".wav");
        ASSERT_TRUE(engine::WavFile::Write(path.string(), *clip));
        std::ifstream f(path, std::ios::binary);
        const std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), {});
        ASSERT_EQ(b.size(), 44 + 2 * clip->sampleCount());
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
        EXPECT_EQ(Le(b, 22, 2), 1u);  // mono
        EXPECT_EQ(Le(b, 24, 4), static_cast<std::uint32_t>(clip->sampleRate()));
        EXPECT_EQ(Le(b, 34, 2), 16u);
        EXPECT_EQ(Le(b, 40, 4), 2 * clip->sampleCount());
        const std::size_t mid = clip->sampleCount() / 2;
        EXPECT_EQ(static_cast<std::int16_t>(Le(b, 44 + 2 * mid, 2)), clip->ToPcm16()[mid]);
    }
    if (std::getenv("BC_KEEP_WAVS") != nullptr) {
        std::cout << "WAV files kept in " << dir << "\n";
    } else {
        fs::remove_all(dir);
    }
}

TEST(WavFile, UnwritablePathIsReportedAndNothingIsCreated) {
    engine::ScopedLogCapture log;
    const engine::AudioClip clip("x", 8000, std::vector<float>(8, 0.0f));
    EXPECT_FALSE(engine::WavFile::Write("/nonexistent-dir/x.wav", clip));
    EXPECT_TRUE(
        log.sink().Contains(engine::LogLevel::Error, "cannot write \"/nonexistent-dir/x.wav\""));
    EXPECT_FALSE(fs::exists("/nonexistent-dir/x.wav"));
}

}  // namespace
