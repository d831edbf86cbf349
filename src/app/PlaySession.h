#pragma once
// One run of the windowed game: the desktop backend (window, scene renderer, GLFW input, OpenAL
// sound, application settings, frame limiter) around the same start-up as `burgercity sim`.
// Built only with the desktop backend. Scripted runs (frames > 0) tick a virtual clock at 30
// frames per second from a fixed seed and play no sound.
#include <memory>
#include <string>

#include "app/GameStart.h"
#include "app/PlayCommand.h"
#include "backend/desktop/DesktopApplicationSettings.h"
#include "backend/desktop/DesktopWindow.h"
#include "backend/desktop/FontconfigFinder.h"
#include "engine/Engine.h"
#include "engine/time/Clock.h"
#include "engine/ui/Localization.h"
#include "renderer/Image.h"
#include "renderer/scene/SceneRenderer.h"

namespace game {
class GameContext;
}

namespace app {

class PlaySession {
  public:
    explicit PlaySession(PlayOptions options);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    enum class StartResult { Started, NoDisplay, Failed };
    // Window, renderer, data directory, game. Anything but Started comes with a reason.
    StartResult Start(std::string& error);

    // One frame: window events, the game's frame (one virtual 1/30 s when scripted), drawn into
    // the back buffer. Then Present shows it.
    void Frame();
    void Present();
    // The frame drawn last, before Present.
    renderer::Image Capture() const;

    // The live game until the window closes or the game quits: paused while minimised; closing
    // goes to the background (the game saves) before the scene ends.
    void RunLive();
    // Ends the run as closing the window does.
    void End();

    engine::Engine& engine() { return *engine_; }
    renderer::SceneRenderer& renderer() { return *renderer_; }
    backend::DesktopWindow& window() { return window_; }

  private:
    void SyncLanguage();
    // The scene renderer on the window's GL context, its programs cached.
    bool MakeRenderer(std::string& error);
    // The game asked for its other presentation: the scene is built again in it (the window
    // opened again with a depth buffer when 3D needs one the 2D window went without).
    void SwitchPresentationIfAsked();

    PlayOptions options_;
    backend::DesktopWindow window_;    // first: the GL context outlives everything drawn with it
    backend::FontconfigFinder fonts_;  // the renderer asks it for fallbacks while it draws
    std::shared_ptr<renderer::SceneRenderer> renderer_;
    engine::RealClock realClock_;
    engine::VirtualClock virtualClock_;
    std::shared_ptr<backend::DesktopApplicationSettings> settings_;
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<engine::Localization> localization_;
    std::string shownLanguage_;
    GameStartOptions start_;
    bool depthBuffer_ = false;
    bool ended_ = false;
};

}  // namespace app
