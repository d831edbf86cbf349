#pragma once
// `burgercity` / `burgercity play`: the game in a window.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

struct PlayOptions {
    bool is3d = false;
    // --2d or --3d given: the presentation is the one asked for, not the player's last choice
    // in the settings.
    bool presentationGiven = false;
    std::string language;  // empty: the stored choice (or the default)
    std::string dataDir;   // empty: $XDG_DATA_HOME/burgercity (~/.local/share/burgercity)
    // With frames > 0: that many frames on a virtual clock at kFramesPerSecond, from a fixed
    // seed, then the last one is written to `screenshot` (when given) and the game ends.
    std::int64_t frames = 0;
    std::string screenshot;
    // Buttons pressed first, one after each of the first frames, as `burgercity sim`'s `press`
    // names them (short names or object paths), so a screenshot can show a window.
    std::vector<std::string> open;
    // Scripted runs only (pictures, tests): after the first frame, before the first press, the
    // main camera moves to this world x (within its bounds) and the wallet gets these coins.
    std::optional<double> cameraX;
    std::optional<double> coins;
    // The window's size in pixels; without it the window is kWindowWidth x kWindowHeight,
    // shrunk to the screen's work area in live play.
    int width = 0, height = 0;
    // Scripted runs only: the `ui` line of the last frame, with every widget's box and every
    // label's text extent, written to this file.
    std::string uiFile;
};

inline constexpr double kPlayFramesPerSecond = 30.0;
inline constexpr std::uint64_t kScreenshotSeed = 20260101;
inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 720;

// Parses the arguments after `play`. On a bad one: nothing, with the one-line reason in error.
// `--help` gives options with help set.
std::optional<PlayOptions> ParsePlayArgs(const std::vector<std::string>& args, std::string& error,
                                         bool& help);

// Returns the exit code: 0; 1 without a window (no display, or built without one); 2 for a bad
// argument, or without --data-dir when there is no default data directory.
int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The windowed game itself (DesktopPlay.cpp, only in builds with the desktop backend).
int RunPlayWindow(const PlayOptions& options, std::ostream& err);
// Whether this build has the window at all.
bool PlayWindowBuilt();

// The directory the saves and settings go to without --data-dir: $XDG_DATA_HOME/burgercity
// (when absolute), else $HOME/.local/share/burgercity; nothing when neither is set, and then
// `play` refuses to start rather than guess.
std::optional<std::string> DefaultDataDir();
// Where the window keeps what it can make again (the GL programs it linked):
// $XDG_CACHE_HOME/burgercity (when absolute), else $HOME/.cache/burgercity; nothing when
// neither is set, and then nothing is kept.
std::optional<std::string> DefaultCacheDir();

}  // namespace app
