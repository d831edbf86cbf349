#pragma once
// What the game asks of the application and the device: frame rate, vertical sync, fog,
// screen sleep, quitting. The engine keeps the requested values; a backend reads them each
// frame and applies what it can (the headless backend applies nothing).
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

private:
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
    bool fog_ = true;
    bool neverSleep_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
