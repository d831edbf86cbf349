#include "game/core/ApplicationManager.h"

#include <limits>

#include "engine/log/Log.h"
#include "game/ui/GuiPool.h"

namespace game {

// The two settings services are optional and stay null when unbound. timers_ borrows the object
// CooldownManager owns, so it must not outlive it; with another implementation the cast gives null
// and FixedUpdate skips the timers.
void ApplicationManager::Inject(engine::Container& container) {
    container.Fill(GuiPoolManager);
    container.Fill(CooldownManager);
    container.Fill(SaveLoad);
    if (container.IsBound<engine::ApplicationSettings>()) container.Fill(appSettings_);
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
    // The pass is not part of the service's interface; it lives on the implementation.
    timers_ = dynamic_cast<game::CooldownManager*>(CooldownManager.get());
}

void ApplicationManager::OnInject() {
    if (GuiPoolManager) GuiPoolManager->SetPool(GuiPool::guiPool);
    if (SaveLoad) {
        // Init comes before Load so that loading starts with this object and the timer service
        // already handed over.
        SaveLoad->Init(*this, CooldownManager);
        SaveLoad->Load();
    }
}

void ApplicationManager::Awake() {
    RequestInjection();
    if (appSettings_) appSettings_->SetNeverSleep(true);
    if (settings_ && countStart) {
        // A count at the top of an int (a file edited by hand) stays there instead of wrapping.
        const int starts = settings_->GetInt("countStart", 0);
        settings_->SetInt("countStart",
                          starts < std::numeric_limits<int>::max() ? starts + 1 : starts);
        settings_->Save();
    }
}

void ApplicationManager::FixedUpdate() {
    if (appSettings_ &&
        (appSettings_->vSyncCount() != 0 || appSettings_->targetFrameRate() != kTargetFrameRate)) {
        // Fog goes off only together with a correction of the other two.
        appSettings_->SetVSyncCount(0);
        appSettings_->SetTargetFrameRate(kTargetFrameRate);
        appSettings_->SetFog(false);
    }
    if (timers_) timers_->Update();
}

void ApplicationManager::OnApplicationPause(bool paused) {
    if (!SaveLoad) return;
    if (paused)
        SaveLoad->Save();
    else
        SaveLoad->Load();
}

}  // namespace game
