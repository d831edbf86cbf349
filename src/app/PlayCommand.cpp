/*
 * Turns the arguments after `play` into PlayOptions and starts the windowed game with them.
 * RunPlay parses first, answers a call for help or a bad argument, fills in a data directory when
 * none was given, and then hands over to RunPlayWindow if the build has a window. The parser stops
 * at the first bad argument; rules that span several options are checked after its loop, so they
 * hold whatever the order on the command line. No directory is created here, only named.
 */
#include "app/PlayCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "app/Cli.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Localization.h"
#include "engine/util/CharConvShim.h"
#include "game/data/LocalizationCsv.h"

namespace app {
namespace {

// Written by hand beside the parser: an option added to ParsePlayArgs shows up in the help only
// when it is added here too.
constexpr const char* kUsage =
    "usage: burgercity [play] [--lang NAME] [--data-dir DIR] [--2d|--3d] [--frames N [--screenshot "
    "FILE.png]] [--camera X] [--coins X] [--open NAME]... [--size WxH] [--ui FILE]\n"
    "  opens the game in a window\n"
    "  --lang NAME       plays in this language (saved as the player's choice): one of\n"
    "                    the thirteen column names of the localisation table\n"
    "  --data-dir DIR    keeps saves and settings in DIR (default: $XDG_DATA_HOME/burgercity)\n"
    "  --3d, --2d        the 3D or the 2D presentation (default: the last one chosen in the\n"
    "                    settings, else 2D)\n"
    "  --frames N        runs N frames on a virtual clock at 30 fps from a fixed seed, then ends\n"
    "  --screenshot FILE writes the last of those frames as a PNG (60 frames without --frames)\n"
    "  --camera X        (scripted runs) puts the camera at world x X after the first frame\n"
    "  --coins X         (scripted runs) sets the coins to X after the first frame\n"
    "  --open NAME       presses the button NAME (as `burgercity sim`'s press names it) after the\n"
    "                    first frame; repeat it to press several, one per frame\n"
    "  --size WxH        opens the window W x H pixels (160 to 8192 each)\n"
    "  --ui FILE         (scripted runs) writes the last frame's `ui` line, with every box and\n"
    "                    text extent on the screen, to FILE\n";

// Folds only A to Z, so the bytes of other letters must match exactly. The sizes are compared
// first because this form of std::equal reads as many characters of b as a has.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// Reads the table afresh at each call. A table that does not load gives an empty list, and then
// --lang refuses whatever name it gets.
std::vector<std::string> Languages() {
    engine::Localization table;
    if (!table.LoadCsv(game::data::LocalizationCsv())) return {};
    return table.Languages();
}

}  // namespace

// Works from left to right, and help ends it at once: `--help --frames 0` gives the help, while
// `--frames 0 --help` fails on the frames. An option given twice keeps its last value, except
// --open, which adds to a list.
std::optional<PlayOptions> ParsePlayArgs(const std::vector<std::string>& args, std::string& error,
                                         bool& help) {
    PlayOptions o;
    help = false;
    bool framesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so `--lang --3d`
        // asks for a language called "--3d". The reference a still names the option afterwards,
        // which the error texts rely on.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            help = true;
            return o;
        } else if (a == "--3d" || a == "--2d") {
            // Both flags write the same two fields, so the last one given wins. presentationGiven
            // is needed because is3d == false alone cannot tell --2d from no flag at all.
            o.is3d = a == "--3d";
            o.presentationGiven = true;
        } else if (a == "--lang") {
            if (!value(o.language)) return std::nullopt;
            // Any letter case: "english" and "ENGLISH" are English, stored as the table names
            // it, so the choice reads back the same whatever was typed.
            const auto names = Languages();
            const auto it = std::find_if(names.begin(), names.end(), [&](const std::string& n) {
                return EqualIgnoringAsciiCase(n, o.language);
            });
            if (it != names.end()) {
                o.language = *it;
            } else {
                std::string list;
                for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
                error = "unknown language '" + o.language + "' (one of " + list + ")";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            // An empty dataDir means "not given" in PlayOptions, so an empty argument has to be
            // refused here or RunPlay would quietly use the default directory.
            if (o.dataDir.empty()) {
                error = "--data-dir needs a directory";
                return std::nullopt;
            }
        } else if (a == "--frames") {
            std::string n;
            if (!value(n)) return std::nullopt;
            const char* end = n.data() + n.size();
            auto [ptr, ec] = engine::charconv::from_chars(n.data(), end, o.frames);
            // The whole text must be the number: with "60x" the parse stops at the x, so ptr is
            // not end. A number too large for the type comes back in ec.
            if (ec != std::errc() || ptr != end || o.frames < 1 || o.frames > 1000000) {
                error = "--frames needs a whole number from 1 to 1000000, got '" + n + "'";
                return std::nullopt;
            }
            framesGiven = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
            if (o.screenshot.empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            // Said before the game runs: a directory, a FIFO or a device is never replaced.
            if (const std::string what = engine::NotAReplaceableFile(o.screenshot); !what.empty()) {
                error = "--screenshot cannot write '" + o.screenshot + "': " + what;
                return std::nullopt;
            }
        } else if (a == "--camera" || a == "--coins") {
            std::string n;
            if (!value(n)) return std::nullopt;
            double v = 0;
            const char* end = n.data() + n.size();
            auto [ptr, ec] = engine::charconv::from_chars(n.data(), end, v);
            // from_chars also reads "inf" and "nan", which isfinite turns away. A negative camera
            // position is allowed, negative coins are not.
            if (ec != std::errc() || ptr != end || !std::isfinite(v) || (a == "--coins" && v < 0)) {
                error = a + " needs a " + (a == "--coins" ? "number >= 0" : "number") + ", got '" +
                        n + "'";
                return std::nullopt;
            }
            (a == "--camera" ? o.cameraX : o.coins) = v;
        } else if (a == "--size") {
            std::string n;
            if (!value(n)) return std::nullopt;
            const std::size_t x = n.find('x');
            int w = 0, h = 0;
            bool ok = x != std::string::npos;
            if (ok) {
                const char* mid = n.data() + x;
                const char* end = n.data() + n.size();
                // In "1280x720" the x is at index 4: the first parse must stop exactly there, and
                // the second starts after it and must use up the rest. "1280x" leaves the second
                // an empty range and "1280x720x2" leaves characters over, so both are refused.
                auto [p1, e1] = std::from_chars(n.data(), mid, w);
                auto [p2, e2] = std::from_chars(mid + 1, end, h);
                ok = e1 == std::errc() && p1 == mid && e2 == std::errc() && p2 == end;
            }
            if (!ok || w < 160 || h < 160 || w > 8192 || h > 8192) {
                error = "--size needs WIDTHxHEIGHT in pixels, 160 to 8192 each, got '" + n + "'";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--ui") {
            if (!value(o.uiFile)) return std::nullopt;
            if (o.uiFile.empty()) {
                error = "--ui needs a file name";
                return std::nullopt;
            }
        } else if (a == "--open") {
            std::string name;
            if (!value(name)) return std::nullopt;
            if (name.empty()) {
                error = "--open needs a button name";
                return std::nullopt;
            }
            o.open.push_back(name);
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Has to come before the checks below, which take frames > 0 as the sign of a scripted run:
    // `--screenshot a.png --coins 5` passes them with 60 frames. framesGiven keeps a count the
    // player chose.
    if (!o.screenshot.empty() && !framesGiven) o.frames = 60;
    if ((o.cameraX || o.coins) && o.frames <= 0) {
        error = "--camera and --coins are for scripted runs: give --frames or --screenshot";
        return std::nullopt;
    }
    if (!o.uiFile.empty() && o.frames <= 0) {
        error = "--ui is for scripted runs: give --frames or --screenshot";
        return std::nullopt;
    }
    // One button is pressed after each of the first frames, and a frame must be left to show the
    // last press: three --open need --frames 4 or more. A live run has frames == 0 and no such
    // limit.
    if (o.frames > 0 && o.frames <= static_cast<std::int64_t>(o.open.size())) {
        error = "--frames must be more than the number of --open buttons (" +
                std::to_string(o.open.size()) + ")";
        return std::nullopt;
    }
    return o;
}

namespace {
// The game's directory under an XDG base directory: the variable when it is absolute, else
// the usual place under HOME.
std::optional<std::string> XdgDir(const char* variable, const char* underHome) {
    // An empty variable fails this test too, as its first character is the terminator. With
    // XDG_DATA_HOME=data and HOME=/home/u the relative value is passed over and the result is
    // /home/u/.local/share/burgercity.
    if (const char* xdg = std::getenv(variable); xdg && *xdg == '/')
        return std::string(xdg) + "/burgercity";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + underHome + "/burgercity";
    return std::nullopt;
}
}  // namespace

std::optional<std::string> DefaultDataDir() { return XdgDir("XDG_DATA_HOME", "/.local/share"); }

std::optional<std::string> DefaultCacheDir() { return XdgDir("XDG_CACHE_HOME", "/.cache"); }

int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    bool help = false;
    auto options = ParsePlayArgs(args, error, help);
    // Must be asked before the options are used: help comes back with options set, so without this
    // test the game would start.
    if (help) {
        out << kUsage;
        return 0;
    }
    // The reason comes first and the usage after it, both on err, so that out carries text only
    // when help was asked for.
    if (!options) {
        err << "burgercity play: " << error << '\n' << kUsage;
        return 2;
    }
    if (options->dataDir.empty()) {
        // Without a home there is no sound place for the saves; a directory relative to where
        // the game happens to be started would scatter them and lose them on the next start.
        auto dir = DefaultDataDir();
        if (!dir) {
            err << "burgercity play: neither HOME nor an absolute XDG_DATA_HOME is set, so there "
                   "is no place for the saves and settings; give one with --data-dir DIR\n";
            return 2;
        }
        options->dataDir = *dir;
    }
    // Checked after the arguments, so a build without the window still prints the help and still
    // answers a bad argument with 2 instead of 1.
    if (!PlayWindowBuilt()) {
        err << "burgercity play: this burgercity was built without the window (GLFW, OpenGL, "
               "libpng, "
               "OpenAL and the text libraries are needed: bash scripts/deps.sh); `burgercity sim` "
               "runs the game without one\n";
        return 1;
    }
    // From here on dataDir is not empty: it is either the player's or the default one.
    return RunPlayWindow(*options, err);
}

int RunPlay(const std::vector<std::string>& args) { return RunPlay(args, std::cout, std::cerr); }

}  // namespace app
