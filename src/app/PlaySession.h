#pragma once
// One run of the game on a screen: the scene renderer, the engine and the game, started as
// `burgercity sim` starts it, on whatever the platform gives (PlayHost). Nothing here blocks:
// the platform's loop calls Frame once a frame, the desktop's in DesktopPlay, a browser's from
// its animation frame. Scripted runs (frames > 0) tick a virtual clock at 30 frames per second
// from a fixed seed and play no sound.
#include <memory>
#include <string>
#include <string_view>

#include "app/GameStart.h"
#include "app/PlayCommand.h"
#include "app/PlayHost.h"
#include "engine/Engine.h"
#include "engine/time/Clock.h"
#include "engine/ui/Localization.h"
#include "game/core/ISaveLoad.h"
#include "renderer/scene/SceneRenderer.h"

namespace app {

// Without --2d or --3d the game comes back in the presentation last chosen in its settings,
// kept in options.dataDir; the host asks before it opens its screen.
void ApplyStoredPresentation(PlayOptions& options);

// The message line's text when the 3D view's models could not be fetched.
inline constexpr const char* kModelsMissing = "3D не загрузилось: игра остаётся в 2D";

// Under the data directory: the save files the player exports and imports by name.
inline constexpr const char* kExportsFolder = "exports";

class PlaySession {
  public:
    // The host must outlive the session; options.dataDir names the data directory.
    PlaySession(PlayOptions options, PlayHost& host);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Renderer, data directory, engine, game; needs the platform's GL context current. False
    // with the reason.
    bool Start(std::string& error);

    // One frame: the platform's events, the game's frame (one virtual 1/30 s when scripted),
    // drawn into the platform's framebuffer (the platform then shows it). Returns whether to
    // go on: false once the game quit or the player closed the window.
    bool Frame();
    // The platform hid the game (minimised) or shows it again: the game goes to the
    // background (it saves) and comes back.
    void SetPaused(bool paused);
    // Ends the run as closing the window does: the game goes to the background for good.
    void End();
    // Saves the game as going to the background does, while it plays: the live loop calls it
    // every kAutosaveSeconds, so a killed process or a power cut loses at most that much play.
    void Autosave();
    static constexpr double kAutosaveSeconds = 60.0;

    // Whether the texts can be drawn as they are meant: the language shown has its fonts, and
    // none waits for its own (a host that fetches fonts holds the first frame until then).
    bool TextsReady();

    // The 3D view was asked for and its models could not be fetched: the game stays in 2D, and
    // so does the stored choice; said in the log and on the message line.
    void Stay2d();

    engine::Engine& engine() { return *engine_; }
    renderer::SceneRenderer& renderer() { return *renderer_; }
    // The screen the platform draws it on now.
    engine::ScreenInfo screen() const { return host_.screen(); }

  private:
    // The language's shaping tag on the renderer; a switch held for its fonts applied once they
    // came (or dropped, said, when they cannot come).
    void SyncLanguage();
    // The localisation's gate: a switch goes through once the language's fonts are loaded in
    // the renderer; until then it is held (held_).
    bool LetSwitch(std::string_view name);
    // The host's answer for the language (by name), the fonts that came loaded first.
    PlayHost::Fonts FontsFor(std::string_view name);
    void ReloadFonts();
    void SayFontsMissing(const std::string& name) const;
    // The scene renderer on the host's GL context, its programs cached.
    bool MakeRenderer(std::string& error);
    // After a frame in which the game asked for it: the scene built again in its other
    // presentation (a new renderer, on a framebuffer with a depth buffer for 3D; for 3D once the
    // host has its models), or again from the save files after an import.
    void RebuildIfAsked();
    void FollowNewScene(game::GameContext& game);

    PlayOptions options_;
    PlayHost& host_;
    std::shared_ptr<renderer::SceneRenderer> renderer_;
    engine::RealClock realClock_;
    engine::VirtualClock virtualClock_;
    std::shared_ptr<engine::ApplicationSettings> settings_;
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<engine::Localization> localization_;
    std::shared_ptr<game::ISaveLoad> saveLoad_;
    std::string shownLanguage_;
    std::string held_;        // a language chosen whose fonts are on their way
    bool waiting3d_ = false;  // the 3D view asked for, its models on their way
    GameStartOptions start_;
    bool ended_ = false;
};

}  // namespace app
