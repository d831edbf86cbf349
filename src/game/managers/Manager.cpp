#include "game/managers/Manager.h"

#include "engine/scene/Scene.h"
#include "game/buildings/IBuilding.h"

namespace game {
namespace {

ConfigBuff Row(int id, const char* icon, ManagerType type, ManagerSkillType skill, float speed,
               float load, float price, float duration) {
    ConfigBuff c;
    c.icon = icon;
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
    return Configs[static_cast<std::size_t>(random.Range(1, static_cast<int>(Configs.size())))]
        .Clone();
}

void Manager::Inject(engine::Container& container) {
    container.Fill(CooldownManager);
    container.Fill(GuiPoolManager);
}

engine::GameObject* Manager::LockBadge() const {
    return lockTimeLbl ? lockTimeLbl->gameObject().parent() : nullptr;
}

void Manager::Init(ManagerType newType, ManagerSkillType newSkill, IBuilding* newBuilding,
                   const ConfigBuff* entry) {
    building = newBuilding;
    if (!CooldownManager) RequestInjection();
    type = newType;
    skillType = newSkill;
    if (EmptyManager) EmptyManager->SetActive(false);

    switch (type) {
        case ManagerType::Speed:
        case ManagerType::SpeedLoad:
        case ManagerType::Price: {
            if (entry) LoadModel(entry->prefub);
            const char* icon = type == ManagerType::Speed       ? "IconSpeed"
                               : type == ManagerType::SpeedLoad ? "IconLoadSpeed"
                                                                : "IconDownPrice";
            if (PlayBuffIcon) PlayBuffIcon->sprite = icon;
            if (iconSR)
                iconSR->sprite = type == ManagerType::Speed       ? speedIcon
                                 : type == ManagerType::SpeedLoad ? speedLoadIcon
                                                                  : priceIcon;
            break;
        }
        case ManagerType::Empty:
            anim = nullptr;
            if (model && model->transform().childCount() > 0)
                scene().Destroy(&model->transform().GetChild(0)->gameObject());
            if (EmptyManager) EmptyManager->SetActive(true);
            break;
    }

    setcolor = goodColor;
    if (skillType == ManagerSkillType::luser)
        setcolor = luserColor;
    else if (skillType == ManagerSkillType::norm)
        setcolor = normColor;
    if (PlayBuffBtn)
        if (auto* sprite = PlayBuffBtn->GetComponent<engine::SpriteRenderer>())
            sprite->color = setcolor;
    if (dream) dream->color = setcolor;

    // The figure always holds a catalogue row: a hired duplicate shows its own model but
    // keeps the first row of its kind and grade.
    for (const auto& row : Configs) {
        if (row.type == type && (type == ManagerType::Empty || row.skillType == skillType)) {
            config = row.Clone();
            break;
        }
    }

    if (PlayBuffBtn) PlayBuffBtn->SetActive(type != ManagerType::Empty);
    if (timeLbl) timeLbl->gameObject().SetActive(false);
    if (auto* badge = LockBadge()) badge->SetActive(false);
}

void Manager::Init(const ConfigBuff& entry) {
    config = entry;
    Init(entry.type, entry.skillType, building, &entry);
}

void Manager::LoadModel(const std::string& path) {
    if (!model) return;
    if (model->transform().childCount() > 0)
        scene().Destroy(&model->transform().GetChild(0)->gameObject());
    anim = nullptr;
    engine::GameObject* copy = scene().Instantiate(path, engine::Vec3{}, engine::Quat{});
    if (!copy) return;
    copy->SetParent(model, true);
    copy->transform().localPosition = engine::Vec3{};
    anim = copy->GetComponentInChildren<engine::Animation>(true);
    PlayIdle();
}

}  // namespace game
