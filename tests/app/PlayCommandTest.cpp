/*
 * Pins down the command line of the play command by calling its parser and its entry point
 * in-process, with string streams for the output. Refused arguments, or no place for the saves,
 * end with status 2, a missing display with 1 and help with 0. The parser gives back options or
 * nothing, with the reason in error. The directory test depends on environment variables and sets
 * each one it needs itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/PlayCommand.h"

namespace app {
namespace {

TEST(PlayCommandTest, BadArgumentsGetOneLineAndTheUsage) {
    struct Case {
        std::vector<std::string> args;
        // A fragment that must appear in the first line of the error; the shorter ones check only
        // the quoted value.
        const char* says;
    };
    // The bad --coins and --camera values come with --frames 5, since without a scripted run the
    // refusal would be about that and the value check would not be reached. Two --open buttons
    // with two frames are one frame short.
    const Case cases[] = {
        {{"--lang", "Klingon"}, "unknown language 'Klingon' (one of Russian, English,"},
        {{"--lang", "englis"}, "unknown language 'englis'"},
        {{"--lang"}, "--lang needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number from 1 to 1000000, got '0'"},
        {{"--frames", "12x"}, "got '12x'"},
        {{"--frames", "-3"}, "got '-3'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a directory"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--open"}, "--open needs a value"},
        {{"--open", ""}, "--open needs a button name"},
        {{"--frames", "2", "--open", "a", "--open", "b"},
         "--frames must be more than the number of --open buttons (2)"},
        {{"--camera", "1600"}, "--camera and --coins are for scripted runs"},  // not the live game
        {{"--frames", "5", "--coins", "-1"}, "--coins needs a number >= 0, got '-1'"},
        {{"--frames", "5", "--camera", "nan"}, "--camera needs a number, got 'nan'"},
        {{"--size", "800"}, "--size needs WIDTHxHEIGHT in pixels, 160 to 8192 each, got '800'"},
        {{"--size", "800x"}, "got '800x'"},
        {{"--size", "100x600"}, "got '100x600'"},
        {{"--size", "800x600x2"}, "got '800x600x2'"},
        {{"--ui", "ui.json"}, "--ui is for scripted runs"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunPlay(c.args, out, err), 2) << c.says;
        const std::string text = err.str();
        const std::string first = text.substr(0, text.find('\n'));
        // A match at position 0 means that the line starts with the prefix.
        EXPECT_EQ(first.rfind("burgercity play: ", 0), 0u) << text;
        EXPECT_NE(first.find(c.says), std::string::npos) << first;
        EXPECT_NE(text.find("usage: burgercity [play]"), std::string::npos) << text;
        // Complaints go to the error stream alone, so piped output stays empty.
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(PlayCommandTest, ReadsEveryOption) {
    std::string error;
    bool help = false;
    // --open may be repeated, and the buttons keep the order in which they were given.
    auto o = ParsePlayArgs({"--3d", "--lang", "Japanese", "--data-dir", "/tmp/x", "--frames", "5",
                            "--screenshot", "a.png", "--open", "sound", "--open", "Hud/SoundBtn"},
                           error, help);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->is3d);
    EXPECT_EQ(o->language, "Japanese");
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->frames, 5);
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_EQ(o->open, (std::vector<std::string>{"sound", "Hud/SoundBtn"}));
    // Options left out stay empty instead of becoming 0, because 0 coins is a valid request.
    EXPECT_FALSE(o->cameraX);
    EXPECT_FALSE(o->coins);
    // --screenshot alone already makes a scripted run, so --camera and --coins are accepted
    // without --frames. Numbers may have an exponent: 1e3 is 1000.
    o = ParsePlayArgs({"--screenshot", "a.png", "--camera", "2100", "--coins", "1e3"}, error, help);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->cameraX, 2100.0);
    EXPECT_EQ(o->coins, 1000.0);
    o = ParsePlayArgs({"--frames", "3", "--size", "390x844", "--ui", "ui.json"}, error, help);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->width, 390);
    EXPECT_EQ(o->height, 844);
    EXPECT_EQ(o->uiFile, "ui.json");

    // A screenshot alone renders a fixed number of frames; nothing at all is the live game.
    o = ParsePlayArgs({"--screenshot", "a.png"}, error, help);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->frames, 60);
    o = ParsePlayArgs({}, error, help);
    ASSERT_TRUE(o);
    // Zero marks the live game and cannot be asked for by hand, since --frames takes 1 to 1000000.
    EXPECT_EQ(o->frames, 0);

    std::ostringstream out, err;
    // Help that was asked for is a success and goes to the normal output, unlike the usage after
    // an error.
    EXPECT_EQ(RunPlay({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("--screenshot FILE"), std::string::npos);
}

// Whatever case is typed, the choice is the table's own name, as the settings store it.
TEST(PlayCommandTest, LanguageInAnyLetterCaseIsTheTablesName) {
    // What is typed, then what must be stored. The inner capitals have to come back too, as in
    // ChineseSimplified, so changing the first letter alone would not do.
    const std::pair<const char*, const char*> cases[] = {
        {"English", "English"},
        {"english", "English"},
        {"ENGLISH", "English"},
        {"jApAnEsE", "Japanese"},
        {"chinesesimplified", "ChineseSimplified"},
    };
    for (const auto& [typed, stored] : cases) {
        std::string error;
        bool help = false;
        auto o = ParsePlayArgs({"--lang", typed}, error, help);
        ASSERT_TRUE(o) << typed << ": " << error;
        EXPECT_EQ(o->language, stored) << typed;
    }
}

// Sets or removes environment variables for one scope and puts them back after.
class ScopedEnv {
  public:
    void Set(const char* name, const char* value) {
        // Has to come before the change, or the new value would be remembered in place of the old
        // one.
        Remember(name);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : saved_)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

  private:
    void Remember(const char* name) {
        const char* v = std::getenv(name);
        // An unset variable is kept as nullopt, apart from one set to an empty text. The value is
        // copied, because the pointer from getenv may not survive a later setenv.
        saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Without a home the game has no sound place for saves: rather than write them wherever it was
// started, it refuses with a line that names the way out.
TEST(PlayCommandTest, WithoutHomeOrDataHomeRefusesUnlessGivenADataDirectory) {
    ScopedEnv env;
    env.Set("HOME", nullptr);
    // With no display to connect to, the run that gets past the directory check stops with status
    // 1 and opens no window.
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    // Unset, empty and relative all count as no data home. The cast gives the list one element
    // type, which a bare nullptr beside string literals would not.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/share"}) {
        env.Set("XDG_DATA_HOME", xdg);
        EXPECT_EQ(DefaultDataDir(), std::nullopt) << (xdg ? xdg : "unset");
        std::ostringstream out, err;
        // Status 2 and not 1 shows that the directory is checked before the display.
        EXPECT_EQ(RunPlay({"--frames", "1"}, out, err), 2);
        EXPECT_EQ(err.str(),
                  "burgercity play: neither HOME nor an absolute XDG_DATA_HOME is set, so there is "
                  "no place for the saves and settings; give one with --data-dir DIR\n");
    }
    // Given a directory it goes on (to the missing display here).
    std::ostringstream out, err;
    EXPECT_EQ(RunPlay({"--frames", "1", "--data-dir", "/tmp/bc-nowhere"}, out, err), 1);
    EXPECT_EQ(err.str().find("HOME"), std::string::npos) << err.str();

    // XDG_DATA_HOME still holds the relative path from the loop, so this also shows that it is
    // passed over in favour of HOME.
    env.Set("HOME", "/home/player");
    EXPECT_EQ(DefaultDataDir(), "/home/player/.local/share/burgercity");
    // HOME is still set here: an absolute data home wins over it, and the game's directory goes
    // straight under it.
    env.Set("XDG_DATA_HOME", "/data");
    EXPECT_EQ(DefaultDataDir(), "/data/burgercity");
}

}  // namespace
}  // namespace app
