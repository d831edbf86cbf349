#pragma once
// The manager figure beside a building, and the manager catalogue.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/random/Random.h"
#include "engine/render/Animation.h"
#include "engine/render/Color.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "game/core/ICooldownManager.h"
#include "game/managers/ConfigBuff.h"
#include "game/ui/IGuiPoolManager.h"

namespace game {

class IBuilding;

class Manager : public engine::Component, public engine::Injectable {
  public:
    // The catalogue, ids 1..13 at positions 0..12; row 0 is the empty manager.
    static const std::vector<ConfigBuff> Configs;
    // Managers bought so far.
    inline static int Count = 0;

    // A copy of the first row with this id; the empty manager when there is none.
    static ConfigBuff GetConfigById(int id);
    // A copy of a uniformly drawn row other than the empty manager.
    static ConfigBuff GetRandomConfig(engine::Random& random);

    // ---- set on the template ----
    engine::GameObject* PlayBuffBtn = nullptr;  // carries the button's sprite
    engine::SpriteRenderer* PlayBuffIcon = nullptr;
    engine::Color luserColor, normColor, goodColor;
    engine::GameObject* EmptyManager = nullptr;  // shown while the slot is empty
    engine::Label* timeLbl = nullptr;
    engine::Label* lockTimeLbl = nullptr;  // its object's parent is the lock badge
    std::string speedIcon, speedLoadIcon, priceIcon;
    engine::GameObject* model = nullptr;  // the character model goes under it
    engine::SpriteRenderer* iconSR = nullptr;
    engine::SpriteRenderer* dream = nullptr;

    // ---- run time ----
    ConfigBuff config;
    ManagerType type = ManagerType::Empty;
    ManagerSkillType skillType = ManagerSkillType::good;
    IBuilding* building = nullptr;  // the building outlives its figure
    std::shared_ptr<ICooldownItem> cooldownPlay;
    std::shared_ptr<ICooldownItem> cooldownStop;
    engine::Color setcolor;
    engine::Animation* anim = nullptr;  // the loaded model's clip player, may be absent

    // Clip names the models come with. The first idle clip is the files' default take.
    static const std::vector<std::string> IdleClips;
    static const std::vector<std::string> RestClips;
    static const std::vector<std::string> WorkClips;

    std::shared_ptr<ICooldownManager> CooldownManager;
    std::shared_ptr<IGuiPoolManager> GuiPoolManager;

    void Inject(engine::Container& container) override;
    void OnInject() override {}
    bool HasFrameHooks() const override { return false; }

    // Sets the figure up for a kind and grade; with no entry the catalogue row of the kind
    // is used. The buildings call it with Empty, good, themselves and no entry.
    void Init(ManagerType type, ManagerSkillType skillType, IBuilding* building,
              const ConfigBuff* config);
    // Puts a manager from a roster entry on the figure: keeps the entry and sets the figure up
    // for its kind and grade on the same building.
    void Init(const ConfigBuff& config);

    // Replaces the character model under `model` with a copy of the template at path, takes
    // its clip player and plays an idle clip.
    void LoadModel(const std::string& path);
    // A uniformly picked clip of the list; nothing without a clip player.
    void PlayIdle() { PlayOneOf(IdleClips); }
    void PlayRest() { PlayOneOf(RestClips); }
    void PlayWork() { PlayOneOf(WorkClips); }

  private:
    engine::GameObject* LockBadge() const;
    void PlayOneOf(const std::vector<std::string>& clips);
    // Which clip plays is a look, not a rule of the game: it draws from a source of its own,
    // so that the game's random sequence is the same with and without models.
    engine::Random clipRandom_{0x3d5eedULL};
};

}  // namespace game
