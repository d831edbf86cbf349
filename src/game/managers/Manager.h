#pragma once
// The manager figure beside a building, and the manager catalogue.
//
// A figure is empty, or shows a hired manager who is free (his play button shows), playing
// (the building is buffed while timeLbl counts down) or resting (the lock badge counts down
// as long as he played). Play and rest are timers of the timer service; tapping the figure
// opens the roster window for its building.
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
#include "engine/time/Clock.h"
#include "engine/ui/ITapHandler.h"
#include "engine/ui/Localization.h"
#include "game/core/ICooldownManager.h"
#include "game/managers/ConfigBuff.h"
#include "game/ui/ButtonName.h"
#include "game/ui/IGuiPoolManager.h"

namespace game {

class IBuilding;

class Manager : public engine::Component,
                public engine::Injectable,
                public engine::ITapHandler,
                public INamedButton {
  public:
    // The catalogue, ids 1..13 at positions 0..12; row 0 is the empty manager.
    static const std::vector<ConfigBuff> Configs;
    // Managers bought so far (the hire price rises with it).
    inline static int Count = 0;
    // How long the floating buff text stays, seconds.
    static constexpr float kBuffLabelLife = 5.0f;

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
    std::shared_ptr<engine::Clock> clock;
    std::shared_ptr<engine::Localization> Localization;  // optional: keys show as they are

    void Inject(engine::Container& container) override;
    void OnInject() override {}
    bool HasFrameHooks() const override { return false; }

    // Sets the figure up for a kind and grade. It then holds the catalogue row of the entry's
    // id, or with no entry (or one of another kind or grade) the first row of the kind and
    // grade. The buildings call it with Empty, good, themselves and no entry.
    void Init(ManagerType type, ManagerSkillType skillType, IBuilding* building,
              const ConfigBuff* config);
    // Puts a manager from a roster entry on the figure, in place of the one there: the old
    // manager's play or rest ends (his timers leave the timer service, the building's buff
    // stops), and the new one's rest left until his unlockTime continues here.
    void Init(const ConfigBuff& config);

    // Plays for the entry's duration and floats the buff text over the figure.
    void Play();
    // Plays for `duration` seconds without the text (a play resumed after a load).
    void Play(float duration);
    // The play ended: the buff stops and a rest as long as the play begins. The play timer's
    // end calls it.
    void Stop();
    // Rests for `duration` seconds (the building's buff is left as it is).
    void StartLock(float duration);
    // When the manager will be free: now plus the rest left; while playing, now plus a whole
    // rest (the play left is forfeited); else now.
    engine::DateTime GetUnlockTime() const;
    // True when neither play nor rest runs.
    bool isPlay() const { return !cooldownPlay && !cooldownStop; }
    // Seconds of play or rest left; 0 when that timer does not run.
    float GetPlayDuration() const;
    float GetStopDuration() const;
    // The figure was tapped: a resting manager's entry takes his unlock time, then the roster
    // window opens for this figure over whatever is shown.
    void OnClick();
    void OnTap() override { OnClick(); }
    // "manager:floor:N", "manager:storage", "manager:bank".
    std::string ShortName() const override;

    // Replaces the character model under `model` with a copy of the template at path, takes
    // its clip player and plays an idle clip.
    void LoadModel(const std::string& path);
    // A uniformly picked clip of the list; nothing without a clip player.
    void PlayIdle() { PlayOneOf(IdleClips); }
    void PlayRest() { PlayOneOf(RestClips); }
    void PlayWork() { PlayOneOf(WorkClips); }

  private:
    engine::GameObject* LockBadge() const;
    // Destroys the model under `model` (at the end of the frame); no clip player is left.
    void DestroyModel();
    engine::DateTime Now() const;
    // Takes both timers out of the timer service, whichever run.
    void RemoveTimers();
    // Registers the rest timer: the badge counts down, then the play button comes back.
    void StartRestTimer(float duration);
    void ShowTimeLeft(engine::Label* label, const std::shared_ptr<ICooldownItem>& timer);
    void PlayOneOf(const std::vector<std::string>& clips);
    // Which clip plays is a look, not a rule of the game: it draws from a source of its own,
    // so that the game's random sequence is the same with and without models.
    engine::Random clipRandom_{0x3d5eedULL};
};

}  // namespace game
