#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "game/sound/Synth.h"

#ifdef BC_HAVE_OPENAL
#include "backend/desktop/OpenAlAudioDevice.h"
#endif

namespace {

#ifdef BC_HAVE_OPENAL

using backend::OpenAlAudioDevice;
using engine::AudioClip;
using engine::LogLevel;

std::shared_ptr<const AudioClip> Tone(const char* name, double seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * 22050));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = (i % 50 < 25) ? 0.1f : -0.1f;
    return std::make_shared<const AudioClip>(name, 22050, std::move(s));
}

// OpenAL Soft's "null" driver mixes in real time without a sound card, so these tests run
// the real library on any machine. It must be chosen before the library first opens.
std::unique_ptr<OpenAlAudioDevice> OpenNullOutput() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    return std::make_unique<OpenAlAudioDevice>();
}

TEST(OpenAlAudioDevice, PlaysStopsAndFinishesOnARealOutput) {
    engine::ScopedLogCapture log;
    auto dev = OpenNullOutput();
    if (!dev->isOpen())
        GTEST_SKIP() << "OpenAL could not open even its null output on this machine";

    engine::AudioSource music(*dev);
    music.SetClip(game::Synth::MakeMusic());
    music.SetLoop(true);
    music.SetVolume(0.5f);
    music.Play();
    EXPECT_TRUE(music.isPlaying());

    engine::AudioSource cue(*dev);
    cue.SetClip(Tone("short", 0.05));
    cue.Play();
    cue.PlayOneShot(game::Synth::MakeCue(game::SoundType::coin), 0.5f);
    EXPECT_TRUE(cue.isPlaying());
    // The mixer thread plays the 50 ms tone and the 0.45 s coin out; allow it ample time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (cue.isPlaying() && std::chrono::steady_clock::now() < deadline) {
        dev->Pump(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(cue.isPlaying());
    EXPECT_TRUE(music.isPlaying());  // looping

    music.SetEnabled(false);
    EXPECT_FALSE(music.isPlaying());
    music.Play();  // ignored while disabled
    EXPECT_FALSE(music.isPlaying());
    music.SetEnabled(true);
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(log.sink().Contains(LogLevel::Warning, "OpenAL"));
}

TEST(OpenAlAudioDevice, MissingOutputWarnsOnceAndActsAsTheNullDevice) {
    engine::ScopedLogCapture log;
    OpenNullOutput();  // library set up as in the other test, whatever the order
    OpenAlAudioDevice dev("Burger City test: no such output");
    ASSERT_FALSE(dev.isOpen());
    EXPECT_EQ(log.sink().Count(LogLevel::Warning, "no audio output"), 1u);

    engine::AudioSource src(dev);
    src.SetClip(Tone("cue", 0.5));
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    dev.Pump(0.6);  // time runs out the stand-in's sound
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(log.sink().Count(LogLevel::Warning, "no audio output"), 1u);
}

// Opens the system's default output through ALSA with standard error going to a file, and
// ends with what the sound libraries wrote there: 0 nothing of theirs, 1 their messages, 2 the
// output opened (no failure to speak of). Runs in a fresh process: the libraries read their
// settings once, on the first open.
[[noreturn]] void OpenAlsaOutputAndExitWithItsNoise(bool asked) {
    unsetenv("ALSOFT_LOGLEVEL");
    if (asked)
        setenv("BURGERCITY_AUDIO_LOG", "1", 1);
    else
        unsetenv("BURGERCITY_AUDIO_LOG");
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    std::FILE* capture = std::tmpfile();
    if (capture == nullptr || dup2(fileno(capture), STDERR_FILENO) < 0) _exit(3);
    bool opened = false;
    {
        OpenAlAudioDevice dev;
        opened = dev.isOpen();
    }
    if (opened) _exit(2);
    std::rewind(capture);
    std::string text;
    for (int c; (c = std::fgetc(capture)) != EOF;) text += static_cast<char>(c);
    const bool noise =
        text.find("ALSA lib") != std::string::npos || text.find("AL lib:") != std::string::npos;
    _exit(noise ? 1 : 0);
}

bool ExitedWith(int status, std::initializer_list<int> codes) {
    if (!WIFEXITED(status)) return false;
    for (int c : codes)
        if (WEXITSTATUS(status) == c) return true;
    return false;
}

// Without a sound card the libraries' own lines would come before the game's one warning;
// they stay away unless asked for. (With a card the output opens and there is nothing to hear.)
TEST(OpenAlAudioDeviceNoise, LibraryMessagesOnlyWhenAsked) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto quiet = [](int status) { return ExitedWith(status, {0, 2}); };
    const auto heard = [](int status) { return ExitedWith(status, {1, 2}); };
    EXPECT_EXIT(OpenAlsaOutputAndExitWithItsNoise(false), quiet, "");
    // The same open with the messages asked for shows them: the check above can see them.
    EXPECT_EXIT(OpenAlsaOutputAndExitWithItsNoise(true), heard, "");
}

#else

TEST(OpenAlAudioDevice, NotBuilt) {
    GTEST_SKIP() << "built without OpenAL (install libopenal-dev)";
}

#endif

}  // namespace
