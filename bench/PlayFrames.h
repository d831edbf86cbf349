#pragma once
// The window game in the benchmarks: a display, a scratch data directory, a scripted session on
// it, and live frames, each presented as in play.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "XvfbServer.h"
#include "app/DesktopPlay.h"

namespace bench {

inline void PlayFrames(app::DesktopPlay& session, int n) {
    for (int i = 0; i < n; ++i) {
        session.Frame();
        session.Present();
    }
}

// The display in DISPLAY, else one private Xvfb for the whole program; without either the
// benchmark is skipped with the reason.
inline bool EnsureDisplay(benchmark::State& state) {
    static std::unique_ptr<testsupport::XvfbServer> server;
    static std::string why;
    const char* d = std::getenv("DISPLAY");
    if ((d && *d) || server) return true;
    server = std::make_unique<testsupport::XvfbServer>();
    if (server->Start(&why)) return true;
    server.reset();
    state.SkipWithError(("no display: " + why).c_str());
    return false;
}

inline std::filesystem::path ScratchDir(const char* name) {
    return std::filesystem::temp_directory_path() /
           (std::string("bc-bench-") + name + "-" + std::to_string(getpid()));
}

// A scripted game (the virtual clock, no sound) in a window, on a scratch data directory that
// goes with it.
class ScriptedPlay {
  public:
    explicit ScriptedPlay(const char* name, bool is3d = false) : dir_(ScratchDir(name)) {
        app::PlayOptions options;
        options.is3d = is3d;
        options.frames = 1;
        options.dataDir = dir_.string();
        session_ = std::make_unique<app::DesktopPlay>(options);
    }
    ~ScriptedPlay() {
        if (started_) session_->End();
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScriptedPlay(const ScriptedPlay&) = delete;
    ScriptedPlay& operator=(const ScriptedPlay&) = delete;

    // Opens the window and starts the game; false with the reason in `error`.
    bool Start(std::string& error) {
        started_ = session_->Start(error) == app::DesktopPlay::StartResult::Started;
        return started_;
    }
    // The same in a benchmark, which is skipped with the reason.
    bool Start(benchmark::State& state) {
        if (!EnsureDisplay(state)) return false;
        std::string error;
        if (Start(error)) return true;
        state.SkipWithError(error.c_str());
        return false;
    }
    app::DesktopPlay& session() { return *session_; }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<app::DesktopPlay> session_;
    bool started_ = false;
};

}  // namespace bench
