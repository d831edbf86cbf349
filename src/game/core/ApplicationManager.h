#pragma once
// The application object: starts the load, keeps the display at 30 fps, advances the timer
// service at every fixed step, saves on pause and loads again on resume.
#include <memory>

#include "engine/app/ApplicationSettings.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/CooldownManager.h"
#include "game/core/ISaveLoad.h"
#include "game/ui/IGuiPoolManager.h"

namespace game {

class ApplicationManager : public engine::Component, public engine::Injectable {
  public:
    static constexpr int kTargetFrameRate = 30;

    void Inject(engine::Container& container) override;
    void OnInject() override;

    std::shared_ptr<IGuiPoolManager> GuiPoolManager;
    std::shared_ptr<ICooldownManager> CooldownManager;
    std::shared_ptr<ISaveLoad> SaveLoad;
    // False in a scene built again within the same run (the other presentation): the start
    // was counted when the app started.
    bool countStart = true;

  protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;

  private:
    std::shared_ptr<engine::ApplicationSettings> appSettings_;
    std::shared_ptr<engine::SettingsStore> settings_;
    game::CooldownManager* timers_ = nullptr;
};

}  // namespace game
