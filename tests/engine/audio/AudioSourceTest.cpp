/*
 * Checks clips, a silent output device and the sound sources built on it, without audio hardware.
 * Time on the device moves when a test pumps it, so a case plays something, pumps a known number
 * of seconds and asks what is still sounding. The device also keeps a history of started sounds,
 * which shows what a source really asked for and at what volume. Sources work through the device
 * they are given, so it is declared first and outlives them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/log/Log.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::LogLevel;
using engine::NullAudioDevice;

// A silent clip of the given length at 1000 Hz, so lengths are exact.
std::shared_ptr<const AudioClip> Clip(const char* name, double seconds) {
    // The cast drops any part of a sample: 0.5 s gives 500 samples, and 0 s gives a clip with
    // none.
    return std::make_shared<const AudioClip>(
        name, 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.0f));
}

TEST(AudioClip, LengthAndSamplesInEitherStorage) {
    const AudioClip f("f", 8000, std::vector<float>{0.5f, -2.0f, 1.0f, -1.0f});
    // 4 samples at 8000 Hz last 0.0005 s.
    EXPECT_DOUBLE_EQ(f.length(), 0.0005);
    // Floats scale by 32767, so 0.5 becomes 16383.5 and rounds to 16384, and -1 gives -32767
    // rather than -32768.
    EXPECT_EQ(f.ToPcm16(), (std::vector<std::int16_t>{16384, -32767, 32767, -32767}));  // clamped

    const AudioClip p("p", 4, std::vector<std::int16_t>{0, -32768, 16384, 0, 0, 0, 0, 0});
    EXPECT_FALSE(p.isFloat());
    EXPECT_DOUBLE_EQ(p.length(), 2.0);
    // Reading 16-bit samples divides by 32768 instead, which makes the lowest value exactly -1 and
    // 16384 exactly 0.5.
    EXPECT_FLOAT_EQ(p.SampleAt(1), -1.0f);
    EXPECT_FLOAT_EQ(p.SampleAt(2), 0.5f);
    EXPECT_NE(f.id(), p.id());
}

TEST(AudioClip, BadRateAndNonFiniteSamplesAreLoggedAndMadeSafe) {
    engine::ScopedLogCapture log;
    // A rate of 0 would leave the length undefined, so it falls back to 44100. NaN and infinity
    // turn into silence while the good sample between them keeps its value.
    const AudioClip c("bad", 0,
                      std::vector<float>{std::numeric_limits<float>::quiet_NaN(), 0.25f,
                                         std::numeric_limits<float>::infinity()});
    EXPECT_EQ(c.sampleRate(), 44100);
    EXPECT_EQ(c.SampleAt(0), 0.0f);
    EXPECT_EQ(c.SampleAt(1), 0.25f);
    EXPECT_EQ(c.SampleAt(2), 0.0f);
    EXPECT_TRUE(log.sink().Contains(LogLevel::Error, "sample rate 0"));
    EXPECT_TRUE(log.sink().Contains(LogLevel::Error, "2 samples were not finite"));
}

TEST(NullAudioDevice, PlayingRunsOutWithTimeUnlessLooping) {
    NullAudioDevice dev;
    const auto once = dev.CreateVoice();
    const auto looped = dev.CreateVoice();
    dev.Play(once, Clip("once", 0.5), false);
    dev.Play(looped, Clip("looped", 0.5), true);
    EXPECT_TRUE(dev.IsPlaying(once));
    dev.Pump(0.3);
    EXPECT_TRUE(dev.IsPlaying(once));
    EXPECT_NEAR(dev.PositionOf(once), 0.3, 1e-12);
    // 0.55 s have now passed: the 0.5 s clip is over, and the looped one has wrapped round to 0.05
    // s.
    dev.Pump(0.25);
    EXPECT_FALSE(dev.IsPlaying(once));
    EXPECT_TRUE(dev.IsPlaying(looped));
    EXPECT_NEAR(dev.PositionOf(looped), 0.05, 1e-9);
    dev.Pump(10.0);
    EXPECT_TRUE(dev.IsPlaying(looped));
    dev.Stop(looped);
    EXPECT_FALSE(dev.IsPlaying(looped));

    // The history counts starts, so neither the wraps of the loop nor the stop add an entry.
    ASSERT_EQ(dev.history().size(), 2u);
    EXPECT_EQ(dev.history()[0].clip, "once");
    EXPECT_FALSE(dev.history()[0].loop);
    EXPECT_TRUE(dev.history()[1].loop);
    EXPECT_DOUBLE_EQ(dev.now(), 10.55);
}

TEST(NullAudioDevice, PlayRestartsAndNothingPlaysWithoutSamples) {
    NullAudioDevice dev;
    const auto v = dev.CreateVoice();
    dev.Play(v, Clip("a", 1.0), false);
    dev.Pump(0.9);
    dev.Play(v, Clip("b", 1.0), false);  // replaces "a" and starts over
    // Had the position carried over, the voice would be at 1.4 s and finished; starting over puts
    // it at 0.5 s of 1.0.
    dev.Pump(0.5);
    EXPECT_TRUE(dev.IsPlaying(v));
    EXPECT_EQ(dev.ClipOf(v)->name(), "b");

    // A null clip still ends the sound that was playing, and like the empty clip below it leaves
    // no history entry.
    dev.Play(v, nullptr, false);
    EXPECT_FALSE(dev.IsPlaying(v));
    dev.Play(v, Clip("empty", 0.0), true);
    EXPECT_FALSE(dev.IsPlaying(v));
    dev.Pump(1.0);  // a looping empty clip must not spin
    EXPECT_EQ(dev.history().size(), 2u);
}

TEST(NullAudioDevice, DisabledVoiceStopsAndIgnoresPlay) {
    NullAudioDevice dev;
    const auto v = dev.CreateVoice();
    // Looping, so the clip cannot have run out by itself when the voice is found silent.
    dev.Play(v, Clip("music", 5.0), true);
    dev.SetEnabled(v, false);
    EXPECT_FALSE(dev.IsPlaying(v));
    dev.Play(v, Clip("cue", 1.0), false);
    EXPECT_FALSE(dev.IsPlaying(v));
    EXPECT_EQ(dev.history().size(), 1u);
    dev.SetEnabled(v, true);
    EXPECT_FALSE(dev.IsPlaying(v));  // enabling does not resume by itself
    dev.Play(v, Clip("cue", 1.0), false);
    EXPECT_TRUE(dev.IsPlaying(v));
}

TEST(NullAudioDevice, VolumeIsClampedAndMisuseIsLogged) {
    engine::ScopedLogCapture log;
    NullAudioDevice dev;
    const auto v = dev.CreateVoice();
    const struct {
        float in, out;
    } cases[] = {{0.25f, 0.25f},
                 {1.5f, 1.0f},
                 {-0.5f, 0.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        dev.SetVolume(v, c.in);
        EXPECT_EQ(dev.VolumeOf(v), c.out) << c.in;
    }
    EXPECT_TRUE(log.sink().Contains(LogLevel::Warning, "NaN"));

    dev.DestroyVoice(v);
    EXPECT_EQ(dev.voiceCount(), 0u);
    // The voice is gone, so this is logged and dropped. The message shows that the first voice of
    // a device has number 1.
    dev.Play(v, Clip("x", 1.0), false);
    // Time cannot run backwards: the call is logged and the clock stays at 0.
    dev.Pump(-1.0);
    EXPECT_TRUE(log.sink().Contains(LogLevel::Warning, "AudioDevice.Play: unknown voice 1"));
    EXPECT_TRUE(log.sink().Contains(LogLevel::Warning, "AudioDevice.Pump"));
    EXPECT_TRUE(dev.history().empty());
    EXPECT_EQ(dev.now(), 0.0);
}

TEST(AudioSource, PlaysItsClipAtItsVolumeAndReportsTheDevice) {
    NullAudioDevice dev;
    AudioSource src(dev);
    EXPECT_FALSE(src.isPlaying());
    src.SetClip(Clip("coin", 0.4));
    src.SetVolume(0.5f);
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    // The volume set before Play has to be on the voice from its start, which the history entry
    // shows.
    ASSERT_EQ(dev.history().size(), 1u);
    EXPECT_EQ(dev.history()[0].clip, "coin");
    EXPECT_EQ(dev.history()[0].volume, 0.5f);
    dev.Pump(0.5);
    EXPECT_FALSE(src.isPlaying());

    src.SetLoop(true);
    src.Play();
    src.SetVolume(2.0f);  // applies to the sound already playing, clamped
    EXPECT_EQ(src.volume(), 1.0f);
    // The last history entry tells which voice the source is using.
    EXPECT_EQ(dev.VolumeOf(dev.history().back().voice), 1.0f);
    // 3 s is well past the 0.4 s clip, so only the loop keeps it going.
    dev.Pump(3.0);
    EXPECT_TRUE(src.isPlaying());
    src.Stop();
    EXPECT_FALSE(src.isPlaying());
}

TEST(AudioSource, DisablingSilencesAndMusicComesBackWhenEnabled) {
    engine::ScopedLogCapture log;
    NullAudioDevice dev;
    AudioSource music(dev);
    music.SetClip(Clip("music", 16.0));
    music.SetLoop(true);
    // This flag is what separates the two sources: music starts again when enabled, while the
    // channel stays silent.
    music.SetPlayOnEnable(true);
    AudioSource channel(dev);
    channel.SetClip(Clip("Click", 0.05));

    music.Play();
    music.SetEnabled(false);
    channel.SetEnabled(false);
    EXPECT_FALSE(music.isPlaying());
    channel.Play();
    channel.PlayOneShot(Clip("coin", 0.4));
    EXPECT_FALSE(channel.isPlaying());
    // Only the first music start is recorded; the two calls on the disabled channel leave one
    // warning each instead.
    EXPECT_EQ(dev.history().size(), 1u);
    EXPECT_EQ(log.sink().Count(LogLevel::Warning, "disabled"), 2u);

    music.SetEnabled(true);
    channel.SetEnabled(true);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(channel.isPlaying());  // a cue is not replayed
    EXPECT_EQ(dev.history().back().clip, "music");
}

TEST(AudioSource, OneShotsOverlapAtTheirScaledVolume) {
    NullAudioDevice dev;
    {
        AudioSource src(dev);
        src.SetVolume(0.5f);
        src.SetClip(Clip("music", 10.0));
        src.Play();
        // The shot's scale multiplies the source volume: 0.5 * 0.5 = 0.25. Without a scale, "b"
        // below plays at the full 0.5.
        src.PlayOneShot(Clip("a", 1.0), 0.5f);
        dev.Pump(0.5);
        src.PlayOneShot(Clip("b", 1.0));
        const auto& h = dev.history();
        ASSERT_EQ(h.size(), 3u);
        EXPECT_EQ(h[1].volume, 0.25f);
        EXPECT_EQ(h[2].volume, 0.5f);
        EXPECT_NE(h[1].voice, h[2].voice);
        EXPECT_NE(h[0].voice, h[1].voice);
        // "a" has now run 1.1 s of its 1.0, "b" only 0.6 s.
        dev.Pump(0.6);  // "a" is over, "b" and the main clip go on
        EXPECT_FALSE(dev.IsPlaying(h[1].voice));
        EXPECT_TRUE(dev.IsPlaying(h[2].voice));
        EXPECT_TRUE(dev.IsPlaying(h[0].voice));

        // Many at once reuse a bounded set of voices.
        for (int i = 0; i < 20; ++i) src.PlayOneShot(Clip("burst", 1.0));
        // Twenty bursts on top of the main clip and "b" still need no more than five voices, so
        // old shots give way to new ones.
        EXPECT_LE(dev.voiceCount(), 5u);
        src.Stop();
        EXPECT_FALSE(src.isPlaying());
    }
    EXPECT_EQ(dev.voiceCount(), 0u);  // the source frees its voices
}

}  // namespace
