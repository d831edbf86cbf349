/*
 * Runs a manager figure through free, playing and resting, and holds the catalogue its managers
 * come from. Play starts the building's buff and a timer whose end calls Stop; Stop ends the buff
 * and starts the rest timer, whose end brings the play button back. The handles cooldownPlay and
 * cooldownStop are the state: these methods keep at most one set, and both null means free. A
 * change of manager goes through Init with an entry, which ends the old timers, sets up the figure
 * and resumes the rest still owed.
 */
#include "game/managers/Manager.h"

#include "engine/log/Log.h"
#include "engine/scene/AliveCallback.h"
#include "engine/scene/Scene.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingName.h"
#include "game/core/RootContext.h"
#include "game/managers/ManagerTexts.h"
#include "game/managers/ManagerWindowContext.h"
#include "game/ui/GuiManagerLbl.h"
#include "game/ui/MainMenuController.h"

namespace game {
namespace {

ConfigBuff Row(int id, const char* icon, ManagerType type, ManagerSkillType skill, float speed,
               float load, float price, float duration) {
    ConfigBuff c;
    c.icon = icon;
    // The model path follows from the icon name: "Doctor" gives "characters/prefub/Doctor".
    c.prefub = std::string("characters/prefub/") + icon;
    c.id = id;
    c.type = type;
    c.skillType = skill;
    c.buffSpeed = speed;
    c.buffLoadSpeed = load;
    c.buffPrice = price;
    c.durationBuff = duration;
    return c;
}

std::vector<ConfigBuff> BuildCatalogue() {
    using T = ManagerType;
    using S = ManagerSkillType;
    // Order matters. The empty manager must stay at position 0, where GetConfigById falls back to
    // it and GetRandomConfig skips it. Where kind and grade repeat, the earlier row is the one
    // Init picks without an entry.
    return {
        Row(1, "Aristocrat", T::Empty, S::good, 1, 1, 1, 0),
        Row(2, "Bodybuilder", T::Speed, S::luser, 2, 1, 1, 120),
        Row(3, "Doctor", T::Speed, S::norm, 4, 1, 1, 300),
        Row(4, "Hooligan", T::Speed, S::good, 7, 1, 1, 600),
        Row(5, "Mexican", T::SpeedLoad, S::luser, 1, 2, 1, 120),
        Row(6, "Nerd", T::SpeedLoad, S::norm, 1, 4, 1, 300),
        Row(7, "Punker", T::SpeedLoad, S::good, 1, 7, 1, 600),
        Row(8, "Regular", T::Price, S::luser, 1, 1, 0.6f, 120),
        Row(9, "Robber", T::Price, S::norm, 1, 1, 0.4f, 300),
        Row(10, "Secretary", T::Price, S::good, 1, 1, 0.2f, 600),
        // The last three repeat the three above: six price managers, three of each other kind.
        Row(11, "Trucker", T::Price, S::luser, 1, 1, 0.6f, 120),
        Row(12, "Skater", T::Price, S::norm, 1, 1, 0.4f, 300),
        Row(13, "Worker", T::Price, S::good, 1, 1, 0.2f, 600),
    };
}

}  // namespace

const std::vector<ConfigBuff> Manager::Configs = BuildCatalogue();
const std::vector<std::string> Manager::IdleClips = {"Take 001", "Bip001|idle", "Bip001|idle2",
                                                     "Bip001|idle3"};
const std::vector<std::string> Manager::RestClips = {"Bip001|rest", "Bip001|rest1"};
const std::vector<std::string> Manager::WorkClips = {"Bip001|work", "Bip001|work2", "Bip001|work3"};

void Manager::PlayOneOf(const std::vector<std::string>& clips) {
    // Figures without a loaded model have no clip player, so callers need not check before asking
    // for a clip.
    if (!anim || clips.empty()) return;
    anim->CrossFade(
        clips[static_cast<std::size_t>(clipRandom_.Range(0, static_cast<int>(clips.size())))],
        0.3f);
}

ConfigBuff Manager::GetConfigById(int id) {
    for (const auto& c : Configs)
        if (c.id == id) return c.Clone();
    return Configs[0].Clone();
}

ConfigBuff Manager::GetRandomConfig(engine::Random& random) {
    // Starts at 1 to leave out the empty manager; with 13 rows the drawn positions are 1 to 12.
    return Configs[static_cast<std::size_t>(random.Range(1, static_cast<int>(Configs.size())))]
        .Clone();
}

void Manager::Inject(engine::Container& container) {
    container.Fill(CooldownManager);
    container.Fill(GuiPoolManager);
    container.Fill(clock);
    if (container.IsBound<engine::Localization>()) container.Fill(Localization);
}

engine::GameObject* Manager::LockBadge() const {
    // The parent is what gets switched, so the whole badge appears or goes, not just its text.
    return lockTimeLbl ? lockTimeLbl->gameObject().parent() : nullptr;
}

// Without a clock this equals a new entry's default unlockTime, so such an entry counts as free.
engine::DateTime Manager::Now() const { return clock ? clock->LocalNow() : engine::DateTime{}; }

void Manager::Init(ManagerType newType, ManagerSkillType newSkill, IBuilding* newBuilding,
                   const ConfigBuff* entry) {
    building = newBuilding;
    // A null timer service is taken to mean that injection has not happened yet.
    if (!CooldownManager) RequestInjection();
    type = newType;
    skillType = newSkill;
    if (EmptyManager) EmptyManager->SetActive(false);

    switch (type) {
        case ManagerType::Speed:
        case ManagerType::SpeedLoad:
        case ManagerType::Price: {
            // The model changes only when an entry is given; a call with just a kind and grade
            // leaves the current one standing.
            if (entry) LoadModel(entry->prefub);
            if (PlayBuffIcon) PlayBuffIcon->sprite = manager_texts::BuffIcon(type);
            if (iconSR)
                iconSR->sprite = type == ManagerType::Speed       ? speedIcon
                                 : type == ManagerType::SpeedLoad ? speedLoadIcon
                                                                  : priceIcon;
            break;
        }
        case ManagerType::Empty:
            DestroyModel();
            if (EmptyManager) EmptyManager->SetActive(true);
            break;
    }

    // The good grade's colour is the default; the two other grades replace it.
    setcolor = goodColor;
    if (skillType == ManagerSkillType::luser)
        setcolor = luserColor;
    else if (skillType == ManagerSkillType::norm)
        setcolor = normColor;
    if (PlayBuffBtn)
        if (auto* sprite = PlayBuffBtn->GetComponent<engine::SpriteRenderer>())
            sprite->color = setcolor;
    if (dream) dream->color = setcolor;

    // The figure always holds a catalogue row: the row of the manager it was given (a
    // Trucker stays a Trucker, though the Regular has the same kind and grade), else the first
    // row of the kind and grade.
    const ConfigBuff* own = nullptr;
    for (const auto& row : Configs) {
        // For the empty manager the grade is ignored, so any grade finds row 0.
        const bool fits =
            row.type == type && (type == ManagerType::Empty || row.skillType == skillType);
        // With entry 11 (Price, luser), row 8 fits first and is noted, then row 11 matches the id
        // and replaces it. Without an entry, row 8 stays.
        if (fits && entry && row.id == entry->id) {
            own = &row;
            break;
        }
        if (fits && !own) own = &row;
    }
    // The copy brings the catalogue's default unlockTime, not the entry's, so a rest end must be
    // read from the entry before this runs.
    if (own) config = own->Clone();

    if (PlayBuffBtn) PlayBuffBtn->SetActive(type != ManagerType::Empty);
    if (timeLbl) timeLbl->gameObject().SetActive(false);
    if (auto* badge = LockBadge()) badge->SetActive(false);
}

void Manager::Init(const ConfigBuff& entry) {
    config = entry;
    if (!CooldownManager) RequestInjection();
    const double ahead = engine::SecondsBetween(Now(), entry.unlockTime);
    // An unlockTime 90 seconds ahead gives a lock of 90; one already past gives 0, meaning free.
    // It is worked out before the other Init replaces config.
    const float lock = ahead > 0.0 ? static_cast<float>(ahead) : 0.0f;
    // The manager who leaves: his play or rest ends with him, and so does the building's buff.
    if (cooldownPlay || cooldownStop) {
        RemoveTimers();
        if (PlayBuffBtn) PlayBuffBtn->SetActive(true);
        if (timeLbl) timeLbl->gameObject().SetActive(false);
        if (building) building->StopBuff();
    }
    const ConfigBuff arriving = entry;  // Init replaces config with the catalogue row
    Init(arriving.type, arriving.skillType, building, &arriving);
    // Comes last, because the other Init shows the play button and hides the badge, which a
    // resting manager needs the other way round.
    if (lock > 0.0f) StartLock(lock);
}

void Manager::RemoveTimers() {
    if (cooldownPlay && CooldownManager) CooldownManager->RemoveCooldown(cooldownPlay);
    if (cooldownStop && CooldownManager) CooldownManager->RemoveCooldown(cooldownStop);
    // Both handles are cleared even without a timer service, so isPlay is true afterwards.
    cooldownPlay = nullptr;
    cooldownStop = nullptr;
}

void Manager::ShowTimeLeft(engine::Label* label, const std::shared_ptr<ICooldownItem>& timer) {
    if (label && timer) label->text = manager_texts::Duration(timer->GetTimeLeft());
}

void Manager::Play(float duration) {
    // Checked before anything changes, so a refused play leaves the figure, its timers and the
    // buff as they were.
    if (!CooldownManager) {
        engine::Log::Warning(
            "Manager.Play: no timer service; the manager does not play, as nothing would end "
            "it (bind ICooldownManager in the container)");
        return;
    }
    PlayWork();
    // Clears a running play or rest first; otherwise the old timer would go on beside the new one
    // and its end would act on this play.
    RemoveTimers();
    if (PlayBuffBtn) PlayBuffBtn->SetActive(false);
    if (auto* badge = LockBadge()) badge->SetActive(false);
    // Written now so that the label shows the full time before the timer's first update.
    if (timeLbl) timeLbl->text = manager_texts::Duration(duration);
    cooldownPlay = CooldownManager->AddCooldown(
        duration,
        engine::AliveCallback(this, [](Manager& m) { m.ShowTimeLeft(m.timeLbl, m.cooldownPlay); }),
        engine::AliveCallback(this, [](Manager& m) { m.Stop(); }), 0.0f, 1.0f);
    if (building) building->UseBuff(config);
    if (timeLbl) timeLbl->gameObject().SetActive(true);
}

void Manager::Play() {
    Play(config.durationBuff);
    if (!GuiPoolManager || !PlayBuffBtn) return;
    // The button has been hidden by the play; only its position is used, as the spot for the text.
    engine::GameObject* go = GuiPoolManager->Spawn<GuiManagerLbl>(
        PlayBuffBtn->transform().position(), engine::Quat::Euler(60.0f, 90.0f, 0.0f));
    if (auto* lbl = go ? go->GetComponent<GuiManagerLbl>() : nullptr)
        lbl->Init(lbl->AddManyColor, manager_texts::BuffDesc(config, Localization.get()),
                  kBuffLabelLife);
}

void Manager::Stop() {
    PlayRest();
    if (building) building->StopBuff();
    if (auto* badge = LockBadge()) badge->SetActive(true);
    if (timeLbl) timeLbl->gameObject().SetActive(false);
    config.unlockTime = GetUnlockTime();  // still playing here: now plus a whole rest
    // Cleared only after GetUnlockTime, which adds the rest because this handle is set. For a 120
    // second manager it gives now plus 120; cleared earlier, it would give just now.
    cooldownPlay = nullptr;
    if (lockTimeLbl) lockTimeLbl->text = manager_texts::Duration(config.durationBuff);
    // The rest is the entry's full duration, not the time passed to Play: a play resumed with 40
    // seconds left is still followed by 120 of rest.
    StartRestTimer(config.durationBuff);
}

void Manager::StartLock(float duration) {
    PlayRest();
    // Unlike Stop, which follows a Play that hid the button, this can start from any state, so it
    // sets the button and clears the timers itself.
    if (PlayBuffBtn) PlayBuffBtn->SetActive(false);
    if (timeLbl) timeLbl->gameObject().SetActive(false);
    if (auto* badge = LockBadge()) badge->SetActive(true);
    RemoveTimers();
    if (lockTimeLbl) lockTimeLbl->text = manager_texts::Duration(duration);
    StartRestTimer(duration);
}

void Manager::StartRestTimer(float duration) {
    if (!CooldownManager) return;
    cooldownStop = CooldownManager->AddCooldown(
        duration,
        engine::AliveCallback(this,
                              [](Manager& m) { m.ShowTimeLeft(m.lockTimeLbl, m.cooldownStop); }),
        engine::AliveCallback(this,
                              [](Manager& m) {
                                  if (m.PlayBuffBtn) m.PlayBuffBtn->SetActive(true);
                                  if (m.timeLbl) m.timeLbl->gameObject().SetActive(false);
                                  if (auto* badge = m.LockBadge()) badge->SetActive(false);
                                  // Dropping the handle is what makes the manager free: isPlay
                                  // turns true and GetUnlockTime returns now.
                                  m.cooldownStop = nullptr;
                              }),
        0.0f, 1.0f);
}

engine::DateTime Manager::GetUnlockTime() const {
    const engine::DateTime now = Now();
    // With 45 seconds of rest left this is now plus 45. A 120 second manager with 30 seconds of
    // play left gets now plus 120, not 150.
    if (cooldownStop) return engine::AddSeconds(now, cooldownStop->GetTimeLeft());
    if (cooldownPlay) return engine::AddSeconds(now, config.durationBuff);
    return now;
}

float Manager::GetPlayDuration() const { return cooldownPlay ? cooldownPlay->GetTimeLeft() : 0.0f; }

float Manager::GetStopDuration() const { return cooldownStop ? cooldownStop->GetTimeLeft() : 0.0f; }

void Manager::OnClick() {
    // Needed for a rest begun by StartLock, which does not write unlockTime: config then still has
    // the catalogue's default, and the manager would look free.
    if (cooldownStop) config.unlockTime = GetUnlockTime();
    // The window is given its figure before the menu switches to it.
    if (RootContext* root = RootContext::Instance)
        if (ManagerWindowContext* window = root->ManagerWindow.Get()) window->Init(this);
    if (MainMenuController* menu = MainMenuController::Instance)
        menu->ChangeState(MainMenuState::ManagerInfo, true, false);
}

std::string Manager::ShortName() const {
    // Yields null for no building as well as for one that is not a BaseUpgradeObj; the name is
    // then empty.
    auto* named = dynamic_cast<BaseUpgradeObj*>(building);
    return named ? "manager:" + BuildingTargetName(*named) : std::string();
}

void Manager::DestroyModel() {
    // The clip player belongs to the model about to go, so it is dropped first and later clip
    // requests do nothing.
    anim = nullptr;
    if (!model) return;
    // A model replaced earlier in this frame is still a child until the frame ends.
    for (engine::Transform* child : model->transform().children())
        if (!child->gameObject().IsDestroying()) scene().Destroy(&child->gameObject());
}

void Manager::LoadModel(const std::string& path) {
    if (!model) return;
    DestroyModel();
    engine::GameObject* copy = scene().Instantiate(path, engine::Vec3{}, engine::Quat{});
    // When the template cannot be made, the old model is already on its way out and anim stays
    // null: the figure has no model but still works.
    if (!copy) return;
    copy->SetParent(model, true);
    // Set after the parent, so the copy stands exactly at the origin of the model object.
    copy->transform().localPosition = engine::Vec3{};
    anim = copy->GetComponentInChildren<engine::Animation>(true);
    PlayIdle();
}

}  // namespace game
