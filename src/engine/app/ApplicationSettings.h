#pragma once
#include <optional>
#include <string>
#include <string_view>

// What the game asks of the application and the device: frame rate, vertical sync, fog,
// screen sleep, quitting, opening an address, being shown in its other presentation or built
// again. The engine keeps the requested values; a backend reads them each frame and applies what
// it can (the headless backend applies nothing).
namespace engine {

class ApplicationSettings {
  public:
    virtual ~ApplicationSettings() = default;

    // -1 lets the platform choose.
    int targetFrameRate() const { return targetFrameRate_; }
    virtual void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // 0 = off; n = wait for n vertical blanks per frame.
    int vSyncCount() const { return vSyncCount_; }
    virtual void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }
    bool fog() const { return fog_; }
    virtual void SetFog(bool on) { fog_ = on; }
    // True keeps the screen from dimming or sleeping while the game runs.
    bool neverSleep() const { return neverSleep_; }
    virtual void SetNeverSleep(bool on) { neverSleep_ = on; }
    bool quitRequested() const { return quitRequested_; }
    virtual void Quit() { quitRequested_ = true; }
    // Opens an address in the system's browser. Here it is only remembered (headless runs and
    // tests read it back); the desktop hands it to the desktop's opener.
    virtual void OpenURL(std::string_view url) { lastOpenedUrl_ = std::string(url); }
    const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }
    // The game asks to be shown in 3D (true) or 2D; the front end builds the scene again in it
    // after the frame or command in which it was asked, and takes the request then.
    virtual void RequestPresentation(bool is3d) { presentationRequest_ = is3d; }
    const std::optional<bool>& presentationRequest() const { return presentationRequest_; }
    std::optional<bool> TakePresentationRequest() {
        std::optional<bool> r = presentationRequest_;
        presentationRequest_.reset();
        return r;
    }
    // The game asks to be built again from its save files, in the same presentation (its save
    // was replaced by an imported one); taken the same way.
    virtual void RequestReload() { reloadRequested_ = true; }
    bool reloadRequested() const { return reloadRequested_; }
    bool TakeReloadRequest() {
        const bool r = reloadRequested_;
        reloadRequested_ = false;
        return r;
    }

  private:
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
    bool fog_ = true;
    bool neverSleep_ = false;
    bool quitRequested_ = false;
    std::string lastOpenedUrl_;
    std::optional<bool> presentationRequest_;
    bool reloadRequested_ = false;
};

}  // namespace engine
