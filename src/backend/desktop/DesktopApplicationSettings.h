#pragma once
// The application settings of the desktop game: the frame limiter reads the frame rate and the
// vertical sync each frame; Quit closes the window's loop; OpenURL goes to the desktop's opener;
// while the game wants the screen awake, the X screen saver is reset every half minute (nothing
// on displays without one). Fog has no meaning for the flat renderer and is only kept.
#include <string_view>

#include "backend/desktop/UrlOpener.h"
#include "engine/app/ApplicationSettings.h"

namespace backend {

class DesktopWindow;

class DesktopApplicationSettings final : public engine::ApplicationSettings {
  public:
    static constexpr double kScreenSaverResetSeconds = 30.0;

    explicit DesktopApplicationSettings(DesktopWindow* window, UrlOpener opener = UrlOpener());

    void Quit() override;
    void OpenURL(std::string_view url) override;
    void SetNeverSleep(bool on) override;

    // Once a frame with the monotonic time: keeps the screen awake while asked to.
    void Tick(double monotonicSeconds);

  private:
    void ResetScreenSaver();

    DesktopWindow* window_;
    UrlOpener opener_;
    double lastReset_ = -1e9;
};

}  // namespace backend
