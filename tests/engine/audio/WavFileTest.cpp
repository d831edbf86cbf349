/*
 * Writes generated clips to disk and checks the bytes themselves, without going through a WAV
 * reader that could share a mistake with the writer. The header fields are decoded by hand and
 * compared with the clip, then a few samples are compared with its own 16-bit conversion. A second
 * test covers a path that cannot be opened.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/SynthKit.h"
#include "engine/audio/WavFile.h"
#include "engine/log/Log.h"

namespace {

namespace fs = std::filesystem;

// Reads a little-endian number of up to 4 bytes, starting from the highest: 44 AC becomes AC44,
// which is 44100. It does not check the range, so callers test the size first.
std::uint32_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// A tone and a noise burst at the two rates the game's sounds use, written and read back.
TEST(WavFile, WritesClipsAsPlayablePcm) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const fs::path dir =
        fs::temp_directory_path() / ("burgercity_wavs_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<float> tone(4410), hiss(2205);
    // A fixed seed gives the same noise on each run.
    engine::synth::Noise noise(7);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.7f * engine::synth::Sine(440.0 * static_cast<double>(i) / 44100.0);
    for (float& v : hiss) v = noise.Range(-1.0f, 1.0f);
    const engine::AudioClip clips[] = {{"tone", 44100, tone}, {"hiss", 22050, hiss}};
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip.name());
        const fs::path path = dir / (clip.name() + ".wav");
        ASSERT_TRUE(engine::WavFile::Write(path.string(), clip));
        std::ifstream f(path, std::ios::binary);
        const std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), {});
        // 44 header bytes and 2 per sample, 8864 for the tone. It must stop the test on failure,
        // because the reads below rely on this size.
        ASSERT_EQ(b.size(), 44 + 2 * clip.sampleCount());
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
        // The RIFF size leaves out its own field and the tag before it, 8 bytes in all.
        EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
        EXPECT_EQ(Le(b, 22, 2), 1u);  // mono
        EXPECT_EQ(Le(b, 24, 4), static_cast<std::uint32_t>(clip.sampleRate()));
        EXPECT_EQ(Le(b, 34, 2), 16u);
        EXPECT_EQ(Le(b, 40, 4), 2 * clip.sampleCount());
        const auto pcm = clip.ToPcm16();
        // First, one third in and last: enough to show a shifted or cut off data block. The cast
        // to 16 bits brings the sign back.
        for (std::size_t i : {std::size_t{0}, clip.sampleCount() / 3, clip.sampleCount() - 1})
            EXPECT_EQ(static_cast<std::int16_t>(Le(b, 44 + 2 * i, 2)), pcm[i]) << i;
    }
    fs::remove_all(dir);
}

TEST(WavFile, UnwritablePathIsReportedAndNothingIsCreated) {
    engine::ScopedLogCapture log;
    const engine::AudioClip clip("x", 8000, std::vector<float>(8, 0.0f));
    // The parent directory is missing, and Write has to fail rather than create it.
    EXPECT_FALSE(engine::WavFile::Write("/nonexistent-dir/x.wav", clip));
    EXPECT_TRUE(
        log.sink().Contains(engine::LogLevel::Error, "cannot write \"/nonexistent-dir/x.wav\""));
    EXPECT_FALSE(fs::exists("/nonexistent-dir/x.wav"));
}

}  // namespace
