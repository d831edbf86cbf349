#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "game/sound/Synth.h"

namespace {

using engine::AudioClip;
using game::SoundType;
using game::Synth;

std::vector<SoundType> AllCues() {
    std::vector<SoundType> cues;
    for (int i = 0; i < game::kSoundTypeCount; ++i) cues.push_back(static_cast<SoundType>(i));
    return cues;
}

float Peak(const AudioClip& c) {
    float p = 0.0f;
    for (float s : c.floatSamples()) p = std::max(p, std::fabs(s));
    return p;
}

// RMS frequency in Hz: the square root of the spectrum's second moment, obtained from the
// energy of the derivative against the energy of the signal (no FFT needed).
double RmsFrequency(const AudioClip& c) {
    const auto s = c.floatSamples();
    double e = 0.0, d = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        e += double(s[i]) * s[i];
        const double diff = double(s[i]) - s[i - 1];
        d += diff * diff;
    }
    return c.sampleRate() / (2.0 * M_PI) * std::sqrt(d / e);
}

double Rms(std::span<const float> s) {
    double e = 0.0;
    for (float x : s) e += double(x) * x;
    return std::sqrt(e / static_cast<double>(s.size()));
}

TEST(Synth, EveryCueIsAShortNamedUnclippedClip) {
    for (SoundType cue : AllCues()) {
        SCOPED_TRACE(Synth::CueName(cue));
        const auto clip = Synth::MakeCue(cue);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), Synth::CueName(cue));
        EXPECT_EQ(clip->sampleRate(), Synth::kCueSampleRate);
        ASSERT_TRUE(clip->isFloat());
        EXPECT_GT(clip->length(), 0.02);
        EXPECT_LT(clip->length(), 1.5);
        const float peak = Peak(*clip);
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.3f);
        EXPECT_NEAR(peak, Synth::kPeak, 1e-4f);
    }
    engine::ScopedLogCapture log;
    EXPECT_EQ(Synth::MakeCue(static_cast<SoundType>(game::kSoundTypeCount)), nullptr);
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error, "unknown cue 7"));
}

// Clips are rendered on first use of their samples; the length is right before, and the render
// fills exactly that length (a mismatch would be logged and padded).
TEST(Synth, ClipsRenderOnFirstUseAtTheLengthKnownBefore) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (SoundType cue : AllCues()) clips.push_back(Synth::MakeCue(cue));
    clips.push_back(Synth::MakeMusic());
    engine::ScopedLogCapture log;
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip->name());
        EXPECT_FALSE(clip->rendered());
        const std::size_t before = clip->sampleCount();
        EXPECT_GT(before, 0u);
        EXPECT_EQ(clip->floatSamples().size(), before);
        EXPECT_TRUE(clip->rendered());
        EXPECT_GT(Peak(*clip), 0.3f);
    }
    EXPECT_TRUE(log.sink().entries.empty());

    // Given back after use (a device copied them), the samples come again the same.
    const auto music = clips.back();
    const std::vector<float> first(music->floatSamples().begin(), music->floatSamples().end());
    music->ReleaseRendered();
    EXPECT_FALSE(music->rendered());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), music->floatSamples().begin(),
                           music->floatSamples().end()));
    const AudioClip given("given", 1000, std::vector<float>{0.25f});
    given.ReleaseRendered();  // its own samples stay
    EXPECT_EQ(given.SampleAt(0), 0.25f);

    const AudioClip shortRender("short", 1000, 4, [] { return std::vector<float>{0.5f, NAN}; });
    EXPECT_EQ(shortRender.ToPcm16().size(), 4u);
    EXPECT_EQ(shortRender.SampleAt(1), 0.0f);  // not finite: silenced
    EXPECT_EQ(shortRender.SampleAt(3), 0.0f);  // padded
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error, "rendered 2 samples for 4"));
}

TEST(Synth, EveryCueStartsAndEndsWithoutAClick) {
    for (SoundType cue : AllCues()) {
        SCOPED_TRACE(Synth::CueName(cue));
        const auto clip = Synth::MakeCue(cue);
        const auto s = clip->floatSamples();
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.back()), 1e-3f);
        // A click is a jump out of (or into) silence: over the first and the last
        // millisecond the level may grow no faster than a 1 ms ramp to the peak.
        const std::size_t ramp = Synth::kCueSampleRate / 1000;
        for (std::size_t i = 0; i < ramp; ++i) {
            const float limit = Synth::kPeak * static_cast<float>(i + 1) / static_cast<float>(ramp);
            ASSERT_LE(std::fabs(s[i]), limit) << "sample " << i;
            ASSERT_LE(std::fabs(s[s.size() - 1 - i]), limit) << "sample " << i << " from the end";
        }
    }
}

TEST(Synth, CuesDifferInLengthOrBrightness) {
    const auto cues = AllCues();
    std::vector<double> length, freq;
    for (SoundType cue : cues) {
        const auto clip = Synth::MakeCue(cue);
        length.push_back(clip->length());
        freq.push_back(RmsFrequency(*clip));
    }
    auto differ = [](double a, double b) { return std::fabs(a - b) > 0.1 * std::max(a, b); };
    for (std::size_t i = 0; i < cues.size(); ++i) {
        for (std::size_t j = i + 1; j < cues.size(); ++j) {
            EXPECT_TRUE(differ(length[i], length[j]) || differ(freq[i], freq[j]))
                << Synth::CueName(cues[i]) << " (" << length[i] << " s, " << freq[i] << " Hz) vs "
                << Synth::CueName(cues[j]) << " (" << length[j] << " s, " << freq[j] << " Hz)";
        }
    }
    // The characters asked of them: the fail is low, the coin and the sparkles are bright.
    const auto at = [&](SoundType c) { return freq[static_cast<std::size_t>(c)]; };
    EXPECT_LT(at(SoundType::Fail), 800.0);
    EXPECT_GT(at(SoundType::coin), 1500.0);
    EXPECT_GT(at(SoundType::BoomEffect), at(SoundType::Fail));
}

TEST(Synth, RenderingIsDeterministic) {
    for (SoundType cue : AllCues()) {
        SCOPED_TRACE(Synth::CueName(cue));
        const auto a = Synth::MakeCue(cue);
        const auto b = Synth::MakeCue(cue);
        ASSERT_EQ(a->sampleCount(), b->sampleCount());
        EXPECT_TRUE(std::equal(a->floatSamples().begin(), a->floatSamples().end(),
                               b->floatSamples().begin()));
    }
    const auto m1 = Synth::MakeMusic();
    const auto m2 = Synth::MakeMusic();
    ASSERT_EQ(m1->sampleCount(), m2->sampleCount());
    EXPECT_TRUE(std::equal(m1->floatSamples().begin(), m1->floatSamples().end(),
                           m2->floatSamples().begin()));
}

TEST(Synth, MusicIsWholeBarsAtPeakAndUnclipped) {
    const auto music = Synth::MakeMusic();
    EXPECT_EQ(music->name(), "music");
    EXPECT_EQ(music->sampleRate(), Synth::kMusicSampleRate);
    EXPECT_EQ(music->sampleCount(), std::size_t(Synth::kMusicSamplesPerBeat) *
                                        Synth::kMusicBeatsPerBar * Synth::kMusicBars);
    EXPECT_GT(music->length(), 10.0);
    EXPECT_NEAR(Peak(*music), Synth::kPeak, 1e-4f);
}

TEST(Synth, MusicLoopJoinsItsStartWithoutASeam) {
    const auto music = Synth::MakeMusic();
    const auto s = music->floatSamples();
    const std::size_t n = s.size();
    // The step across the loop point must look like any other step of the music...
    std::vector<float> steps;
    for (std::size_t i = 1; i < n; ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const float p99 = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::fabs(s[0] - s[n - 1]), p99);
    // ...and the loop neither fades out before it nor fades in after it.
    const std::size_t half = n / 32;
    const double head = Rms(s.subspan(0, half));
    const double tail = Rms(s.subspan(n - half, half));
    const double whole = Rms(s);
    EXPECT_GT(head, 0.3 * whole);
    EXPECT_GT(tail, 0.3 * whole);
}

}  // namespace
