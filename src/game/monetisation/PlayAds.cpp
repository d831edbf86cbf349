/*
 * Keeps the caption of the bank's boost button current and applies the boost after a video. Fixed
 * steps, language changes and the reward all go through RefreshCaption, which reads the bank's
 * doubling anew each time, so no copy of the time left is kept here.
 */
#include "game/monetisation/PlayAds.h"

#include "engine/scene/AliveCallback.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "game/buildings/BankBuilding.h"
#include "game/config/Configs.h"
#include "game/core/ICooldownItem.h"
#include "game/core/TimeHelper.h"

namespace game {

void PlayAds::Inject(engine::Container& container) {
    VideoRewardButton::Inject(container);
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
}

void PlayAds::Awake() {
    VideoRewardButton::Awake();
    // Run once now and again at each language change; speedUp_ is renewed first because
    // RefreshCaption compares the label with it. Without localization the key itself is shown.
    auto refresh = [](PlayAds& b) {
        b.speedUp_ = b.localization_ ? b.localization_->Get(kSpeedUp) : std::string(kSpeedUp);
        b.RefreshCaption();
    };
    refresh(*this);
    if (localization_)
        localization_->OnLanguageChanged.Subscribe(engine::AliveCallback(this, refresh));
}

void PlayAds::FixedUpdate() {
    const engine::Time* t = scene().time();
    const float now = t ? static_cast<float>(t->time()) : 0.0f;
    // lastUpdate holds the end of the pause: a refresh at 12.0 sets 13.0, and steps up to and
    // including 13.0 return.
    if (lastUpdate >= now) return;
    lastUpdate = now + 1.0f;
    RefreshCaption();
}

void PlayAds::RefreshCaption() {
    BankBuilding* bank = BankBuilding::instance;
    if (!label || !bank) return;
    if (bank->cooldown2x) {
        label->text =
            TimeHelper::GetTime(static_cast<int>(bank->cooldown2x->GetTimeLeft()), false, "{0}{1}");
    } else if (label->text != speedUp_) {
        label->text = speedUp_;  // only when it changes: a resting caption costs nothing
    }
}

engine::Routine PlayAds::Applay() {
    for (int i = 0; i < kFrameEnds; ++i) co_await engine::EndOfFrame();
    const ConfigChips* chip = Configs::FindChip(kVideoChipId);
    // Without the bank or the chip there is nothing to boost.
    if (chip && BankBuilding::instance) BankBuilding::instance->AddBoost(*chip, 0.0f);
    RefreshCaption();
}

}  // namespace game
