/*
 * Runs the wait between buying a floor and getting it. Init puts a cooldown on the shared manager;
 * its tick callback refreshes the labels and slider, and its end callback calls Build. BuildNow
 * takes dollars and reaches the same Build early. The paths share cooldownItem, which is cleared
 * once the wait ends, so later steps find nothing left to remove. Init has to come first: without
 * the item the time left reads as 0, and without a city no floor is created.
 */
#include "game/city/TimerBuilding.h"

#include <cmath>

#include "engine/di/Container.h"
#include "engine/render/Label.h"
#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/city/CityController.h"
#include "game/config/Configs.h"
#include "game/core/ICooldownManager.h"
#include "game/core/TimeHelper.h"
#include "game/economy/PlayerComtext.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/WorldProgressBar.h"

namespace game {

TimerBuilding::~TimerBuilding() = default;

void TimerBuilding::Inject(engine::Container& container) { container.Fill(CooldownManager); }

void TimerBuilding::Init(CityController* c, int floorId, float d) {
    if (!CooldownManager) RequestInjection();
    city = c;
    // Floor 3 gives id 2, the Floors.size() that Build requires before it adds the floor.
    id = floorId - 1;
    duration = d;
    const auto& table = Configs::UnlockTimer;
    const int index = std::clamp(floorId, 0, static_cast<int>(table.size()) - 1);
    // A saved site resumes with its remaining seconds; only an exact 0 takes the table's time.
    const float length = d != 0.0f ? d : static_cast<float>(table[static_cast<std::size_t>(index)]);
    if (CooldownManager)
        cooldownItem = CooldownManager->AddCooldown(
            length, engine::AliveCallback(this, [](TimerBuilding& t) { t.OnTick(); }),
            engine::AliveCallback(this, [](TimerBuilding& t) { t.Build(); }), 0.0f, 1.0f);
    OnTick();
}

int TimerBuilding::SecondsLeft() const {
    if (!cooldownItem) return 0;
    const float left = cooldownItem->GetTimeLeft();
    return left > 0.0f ? static_cast<int>(left) : 0;
}

int TimerBuilding::FinishNowPrice() const {
    // 1800 seconds left cost 175 dollars, and 0 seconds still cost 1.
    return Configs::GetPriceTime(static_cast<float>(SecondsLeft()));
}

void TimerBuilding::OnTick() {
    const int left = SecondsLeft();
    if (timer) timer->text = TimeHelper::GetTime(left, false, "{0}{1}{2}{3}");
    if (slider && cooldownItem) slider->SetValue(cooldownItem->GetPCT());
    if (price) price->text = std::to_string(Configs::GetPriceTime(static_cast<float>(left)));
}

void TimerBuilding::BuildNow() {
    const int p = FinishNowPrice();
    PlayerComtext* wallet = PlayerComtext::instance;
    if (wallet && wallet->DollarCount >= p) {
        wallet->ChangeDollar(-p);
        if (CooldownManager && cooldownItem) CooldownManager->RemoveCooldown(cooldownItem);
        // Cleared first so that Build does not remove the same cooldown again.
        cooldownItem = nullptr;
        Build();
        return;
    }
    if (MainMenuController::Instance)
        MainMenuController::Instance->ChangeState(MainMenuState::NotEnoughDollars, true, false);
}

void TimerBuilding::Build() {
    if (cooldownItem) {
        if (CooldownManager) CooldownManager->RemoveCooldown(cooldownItem);
        cooldownItem = nullptr;
    }
    // A floor added meanwhile by other means (a load) gets no second floor from this site.
    if (city && static_cast<int>(city->Floors.size()) == id) city->CreateFloor();
    // The site goes even when no floor was created, unless its destruction has already begun.
    if (!gameObject().IsDestroying()) scene().Destroy(&gameObject());
}

void TimerBuilding::OnDestroy() {
    if (cooldownItem && CooldownManager) CooldownManager->RemoveCooldown(cooldownItem);
    cooldownItem = nullptr;
}

}  // namespace game
