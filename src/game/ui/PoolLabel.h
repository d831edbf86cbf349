#pragma once
// What GuiLbl and GuiManagerLbl share: a floating label taken from the label pool that fades
// and grows for its life, then gives itself back. The two classes differ only in their own
// registry of counter labels on screen (CurrentVisible) and in the cache a spawn by kind
// picks.
#include <map>
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/render/Color.h"
#include "engine/render/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "game/core/ICooldownItem.h"
#include "game/core/ICooldownManager.h"
#include "game/ui/IBasePoolObject.h"
#include "game/ui/IGuiPoolManager.h"

namespace game {

class PoolLabel : public engine::Component, public engine::Injectable, public IBasePoolObject {
  public:
    // Counter labels on screen, by name.
    using Registry = std::map<std::string, engine::Handle<PoolLabel>, std::less<>>;

    // Counter labels stacked closer than this (in height) push the other one up by as much.
    static constexpr float kStackStep = 25.0f;
    static constexpr float kCounterLife = 2.0f;

    ~PoolLabel() override;

    std::shared_ptr<ICooldownManager> CooldownManager;
    std::shared_ptr<IGuiPoolManager> GuiPoolManager;
    engine::Handle<engine::Label> label;
    engine::Handle<engine::TweenAlpha> tweenAlpha;
    engine::Handle<engine::TweenScale> tweenScale;
    std::shared_ptr<ICooldownItem> cooldown;
    int Count = 0;
    std::string Name;
    // Colour callers pass for amount labels.
    engine::Color AddManyColor;

    // Amount or buff label: this colour and text for `duration` seconds.
    void Init(engine::Color color, const std::string& text, float duration);
    // Counter label: "name :(count)", adding up the count of a label of that name still
    // on screen (which goes at once), for 2 seconds.
    void Init(const std::string& name, int count);
    // Asks the container for the services.
    void OnSpawn() override;
    // Ends the running timer and gives the label back now.
    void ForceUnSpawn();
    // Gives the label back to the pool and drops the registry entry under its name.
    virtual void UnSpawn();

    void Inject(engine::Container& container) override;

  protected:
    virtual Registry& Visible() = 0;

  private:
    void Play(float duration);
    void StartLife(float seconds);
    void StopLife();

    std::shared_ptr<engine::SettingsStore> settings_;  // reduced motion
    // Where this label registered itself, so its death can clear a stale entry.
    Registry* registeredIn_ = nullptr;
    std::string registeredName_;
    engine::ObjectId registeredId_{};
};

}  // namespace game
