#pragma once
// `burgercity play` on the desktop: a GLFW window around a PlaySession, and the loop that
// drives it. The desktop's part: whether there is a display at all, the data and cache
// directories under the XDG base directories, the window with its GL context (opened again
// with a depth buffer for a switch to 3D), GLFW input and clipboard, OpenAL sound, the application
// settings, the system's fonts, presenting each frame, screenshots, and the live loop with its
// frame limiter (paused while minimised). Built only with the desktop backend.
#include <memory>
#include <string>

#include "app/PlayCommand.h"
#include "app/PlayHost.h"
#include "app/PlaySession.h"
#include "backend/desktop/DesktopApplicationSettings.h"
#include "backend/desktop/DesktopWindow.h"
#include "backend/desktop/FontconfigFinder.h"
#include "renderer/Image.h"

namespace app {

class DesktopPlay final : public PlayHost {
  public:
    explicit DesktopPlay(PlayOptions options);
    ~DesktopPlay() override;
    DesktopPlay(const DesktopPlay&) = delete;
    DesktopPlay& operator=(const DesktopPlay&) = delete;

    enum class StartResult { Started, NoDisplay, Failed };
    // Display, window, data directory, then the session. Anything but Started comes with a
    // reason.
    StartResult Start(std::string& error);

    // One frame of the session, drawn into the back buffer; then Present shows it. Returns
    // whether to go on (see PlaySession::Frame).
    bool Frame();
    void Present();
    // The frame drawn last, before Present.
    renderer::Image Capture() const;

    // The live game until the window closes or the game quits: paused while minimised; closing
    // goes to the background (the game saves) before the scene ends.
    void RunLive();
    // Ends the run as closing the window does.
    void End();

    PlaySession& session() { return *session_; }
    engine::Engine& engine() { return session_->engine(); }
    renderer::SceneRenderer& renderer() { return session_->renderer(); }
    backend::DesktopWindow& window() { return window_; }

    // PlayHost
    void PollEvents() override;
    engine::ScreenInfo screen() const override;
    bool closeRequested() const override;
    std::shared_ptr<engine::InputSource> CreateInput() override;
    std::shared_ptr<engine::AudioDevice> CreateAudio() override;
    std::shared_ptr<engine::Clipboard> CreateClipboard() override;
    std::shared_ptr<engine::ApplicationSettings> settings() override;
    renderer::FontFinder& fonts() override;
    std::string programCacheDir() const override;
    bool PrepareFor3d(std::string& error) override;

  private:
    PlayOptions options_;
    backend::DesktopWindow window_;    // first: the GL context outlives everything drawn with it
    backend::FontconfigFinder fonts_;  // the renderer asks it for fallbacks while it draws
    std::shared_ptr<backend::DesktopApplicationSettings> settings_;
    std::unique_ptr<PlaySession> session_;
    bool depthBuffer_ = false;  // the window was opened with one
};

}  // namespace app
