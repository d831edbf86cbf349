/*
 * Turns one manager's config entry into the texts, icons and flags a card binds to. Init fills
 * what depends on the entry and the language, while Update fills what depends on the time and on
 * the window's figure, so a new card needs both. The clock, the language table and the figure all
 * come from the root's roster view-model, and taps are handed back to it.
 */
#include "game/managers/ManagerItemContext.h"

#include "game/core/RootContext.h"
#include "game/managers/Manager.h"
#include "game/managers/ManagerControl.h"
#include "game/managers/ManagerTexts.h"
#include "game/managers/ManagerWindowContext.h"
#include "game/ui/MainMenuController.h"

namespace game {

namespace {
ManagerWindowContext* Window() {
    return RootContext::Instance ? RootContext::Instance->ManagerWindow.Get() : nullptr;
}
}  // namespace

// Widgets find the properties by these strings, so a renamed string breaks its binding without a
// compile error.
ManagerItemContext::ManagerItemContext() {
    Register("Name", Name);
    Register("IconMain", IconMain);
    Register("NameColor", NameColor);
    Register("Desc", Desc);
    Register("DurationDesc", DurationDesc);
    Register("Icon", Icon);
    Register("MiniIcon", MiniIcon);
    Register("SkillType", SkillType);
    Register("TimeLock", TimeLock);
    Register("UnlockPct", UnlockPct);
    Register("IsVisibleLock", IsVisibleLock);
    Register("IsVisiblePlay", IsVisiblePlay);
}

void ManagerItemContext::Init(const ConfigBuff& entry) {
    // The card owns its copy, so changing its unlockTime later does not touch the entry it came
    // from.
    config = entry.Clone();
    const ManagerWindowContext* window = Window();
    const engine::Localization* localization = window ? window->localization() : nullptr;
    IconMain.Set(config.icon);
    if (config.type != ManagerType::Empty) {
        Desc.Set(manager_texts::BuffDesc(config, localization));
        MiniIcon.Set(manager_texts::BuffIcon(config.type));
    }
    DurationDesc.Set(manager_texts::Format(localization, manager_texts::kDuration,
                                           manager_texts::Duration(config.durationBuff)));
    Name.Set(manager_texts::Localized(localization, manager_texts::SkillKey(config.skillType)));
    // The colours live on the window's control; without one, NameColor keeps the value it had.
    if (const auto* control = ManagerControl::Instance()) {
        NameColor.Set(config.skillType == ManagerSkillType::luser  ? control->luser
                      : config.skillType == ManagerSkillType::norm ? control->norm
                                                                   : control->good);
    }
    SkillType.Set(static_cast<int>(config.type));
}

void ManagerItemContext::Update() {
    const ManagerWindowContext* window = Window();
    const engine::DateTime now = window ? window->Now() : engine::DateTime{};
    // A rest that ends exactly now is over, so the time left computed below is positive.
    const bool locked = config.unlockTime > now;
    IsVisibleLock.Set(locked);
    const Manager* figure = window ? window->CurrentManager() : nullptr;
    // Depends on the window's figure and not on this card, so it comes out the same for every
    // card.
    IsVisiblePlay.Set(figure && figure->isPlay());
    // Once unlocked, the countdown and its share keep their last values; IsVisibleLock is what
    // tells that they no longer apply.
    if (!locked) return;
    const auto left = static_cast<float>(engine::SecondsBetween(now, config.unlockTime));
    TimeLock.Set(manager_texts::Duration(left));
    // With a durationBuff of 60 and 15 seconds left this gives 1 - 15 / 60 = 0.75.
    UnlockPct.Set(1.0f - left / config.durationBuff);
}

// In a swap UseItem may release the last reference to this card, so nothing here may touch a
// member after the call.
void ManagerItemContext::Use() {
    if (ManagerWindowContext* window = Window()) window->UseItem(this);
}

void ManagerItemContext::Play() {
    if (ManagerWindowContext* window = Window()) window->Play();
}

}  // namespace game
