/*
 * Turns coins unloaded at the bank into wallet money and runs the timed chips that multiply it.
 * Init reads the level's row and starts a coroutine that creates the cars; each unload then
 * arrives in AddCoins, which reads buster. Boost and BoostCooldowns hold the running chips and
 * their timers. When a chip starts, ends or is cleared, mincooldown and cooldown2x are settled
 * first and RecalculateBoost runs last, because it derives buster, the icons and the countdown
 * from them.
 */
#include "game/buildings/BankBuilding.h"

#include <algorithm>

#include "engine/scene/AliveCallback.h"
#include "engine/scene/Scene.h"
#include "game/buildings/BuildingText.h"
#include "game/buildings/CarController.h"
#include "game/config/Configs.h"
#include "game/core/RootContext.h"
#include "game/core/TimeHelper.h"
#include "game/economy/NumberFormatter.h"
#include "game/economy/PlayerComtext.h"
#include "game/ui/GuiLbl.h"
#include "game/ui/SoundManager.h"
#include "game/ui/Tutorial.h"

namespace game {
namespace {

constexpr const char* kTimeFormat = "{0}{1}{2}{3}";

}  // namespace

BankBuilding::~BankBuilding() {
    // Another bank's Init may have replaced the pointer by now; the check keeps this destructor
    // from clearing it.
    if (instance == this) instance = nullptr;
}

void BankBuilding::Inject(engine::Container& container) {
    container.Fill(GuiPoolManager);
    // The base call fills the timers, time, random and localisation; without it AddBoost would
    // find no CooldownManager and return.
    Building::Inject(container);
}

void BankBuilding::Init(int lvl) {
    instance = this;
    // Injected first so that the level text already reads the localisation table.
    if (!BeginInit("BankBuilding")) return;
    config = Configs::instance->GetBank(lvl);
    // Taken from the row rather than from lvl, so level and config agree whichever row the lookup
    // returns.
    level = config.Level;
    SetLevelText();
    countWorker = config.WorkerCount;

    StartRoutine(CarRoutine(countWorker));
    StartLevelUp();
    CreateManagerFigure();
    FollowLanguage();
}

engine::Routine BankBuilding::CarRoutine(int n) {
    // Cars appear 1.5 s apart with no wait after the last: n = 3 takes 3 s. The id is the current
    // size of cars, so a later run goes on counting; with two cars present the next one gets id 2.
    for (int i = 0; i < n; ++i) {
        if (CarController* car =
                CreateCar(CarPrefub, CarTrackPoints, static_cast<int>(cars.size()))) {
            // CreateCar has already run the car's Init and SetConfig, so neither of them sees the
            // value set here.
            car->isBank = true;
            cars.push_back(car);
        }
        if (i + 1 < n) co_await engine::WaitSeconds(1.5f);
    }
}

void BankBuilding::AddCoins(double count) {
    // Written as a negation so that NaN is rejected along with zero and negative counts.
    if (!(count > 0.0)) return;
    engine::Vec3 at =
        pointSpawnLbl ? pointSpawnLbl->transform().position() : transform().position();
    engine::Quat rotation{};
    if (random) {
        if (is3d) {
            const int x = random->Range(-4, 1);
            const int z = random->Range(-1, 1);
            at += engine::Vec3(static_cast<float>(x), 0.0f, static_cast<float>(z));
            rotation = engine::Quat::Euler(60.0f, 90.0f, 0.0f);
        } else {
            const int x = random->Range(-20, 20);
            const int y = random->Range(-50, 50);
            at += engine::Vec3(static_cast<float>(x), static_cast<float>(y), 0.0f);
        }
    }
    // With buster 6, a load of 250 credits 1500, and the label shows the same sum. Each receiver
    // below is optional: a missing pool costs only the label, not the money.
    const double credited = static_cast<double>(buster) * count;
    if (GuiPoolManager)
        if (engine::GameObject* go = GuiPoolManager->Spawn<GuiLbl>(at, rotation))
            if (auto* lbl = go->GetComponent<GuiLbl>())
                lbl->Init(lbl->AddManyColor, "+" + NumberFormatter::Minify(credited), 3.0f);
    if (RootContext::Instance)
        if (PlayerComtext* wallet = RootContext::Instance->Player.Get())
            wallet->ChangeCoins(credited);
    if (SoundManager::instance)
        SoundManager::instance->Play3D(SoundType::coin, is3d ? 50.0f : 300.0f, &gameObject());
    if (Tutorial::Instance) Tutorial::Instance->OnBankSetCoins();
}

void BankBuilding::RecalculateBoost() {
    // The SpeedX values add up, then each Speed2X multiplies the sum. SpeedX 2 and 3 plus a chip
    // with SpeedX 0 and Speed2X 2 give 5 * 2 = 10. A sum of 0 counts as 1, so that last chip alone
    // gives 2 and no chips give 1.
    int sum = 0;
    for (const auto& chip : Boost) sum += chip.SpeedX;
    int m = sum == 0 ? 1 : sum;
    for (const auto& chip : Boost) m *= chip.Speed2X;
    if (boostSpeed) boostSpeed->text = std::to_string(m) + "x";
    buster = m;

    for (std::size_t i = 0; i < BoostIcons.size(); ++i) {
        // Chips beyond the last icon still count in the multiplier; they just have no picture.
        const bool shown = i < Boost.size();
        BoostIcons[i]->gameObject().SetActive(shown);
        if (shown) BoostIcons[i]->sprite = std::string(Boost[i].IconName);
    }
    engine::GameObject* panel =
        BoostIcons.empty() ? nullptr : BoostIcons.front()->gameObject().parent();
    if (mincooldown) {
        if (panel) panel->SetActive(true);
        // No time left of zero or more equals -1, so the call below writes the text even when the
        // second has not changed.
        shownSeconds_ = -1;
        ShowTimeLeft();
    } else if (panel) {
        panel->SetActive(false);
    }
}

void BankBuilding::ShowTimeLeft() {
    if (!mincooldown || !boostTime) return;
    // Cutting to whole seconds makes 12.9 and 12.1 both 12, so the text is rebuilt once a second
    // and not on each FixedUpdate.
    const int seconds = static_cast<int>(mincooldown->GetTimeLeft());
    if (seconds == shownSeconds_) return;  // the text would not change
    shownSeconds_ = seconds;
    boostTime->text = TimeHelper::GetTime(seconds, false, kTimeFormat);
}

void BankBuilding::FixedUpdate() { ShowTimeLeft(); }

void BankBuilding::FindMinCooldown() {
    // This only improves on an existing choice: a null mincooldown stays null, so callers set it
    // to some timer first. Starting from 30 s with timers at 30, 12 and 20, it ends on the one at
    // 12. Timers with no time left are passed over.
    for (const auto& timer : BoostCooldowns) {
        const float left = timer->GetTimeLeft();
        if (left > 0.0f && mincooldown && left < mincooldown->GetTimeLeft()) mincooldown = timer;
    }
}

void BankBuilding::AddBoost(const ConfigChips& boost, float duration) {
    if (boost.Speed2X != 1) {
        // Doubling chips never stack: a second one lengthens the first.
        for (std::size_t i = 0; i < Boost.size() && i < BoostCooldowns.size(); ++i) {
            if (Boost[i].Speed2X != 1) {
                BoostCooldowns[i]->AddDuration(static_cast<float>(boost.Duration));
                return;
            }
        }
    }
    // Checked before the chip is stored, since without a timer it would never end.
    if (!CooldownManager) return;
    Boost.push_back(boost);
    const float length = duration == 0.0f ? static_cast<float>(boost.Duration) : duration;
    // The end callback needs the timer's id, which is known only once AddCooldown has returned.
    // Callback and method share this box, so the id can be filled in afterwards.
    auto idBox = std::make_shared<int>(0);
    auto timer = CooldownManager->AddCooldown(
        length, nullptr,
        engine::AliveCallback(
            this, [idBox, chipId = boost.Id](BankBuilding& b) { b.OnBoostEnd(*idBox, chipId); }),
        0.0f, 1.0f);
    *idBox = timer->Id();
    BoostCooldowns.push_back(timer);

    if (!mincooldown) mincooldown = timer;
    FindMinCooldown();
    if (boost.Speed2X == 2) cooldown2x = timer;
    RecalculateBoost();
}

void BankBuilding::OnBoostEnd(int timerId, int chipId) {
    auto it = std::find_if(BoostCooldowns.begin(), BoostCooldowns.end(),
                           [timerId](const auto& t) { return t->Id() == timerId; });
    if (it == BoostCooldowns.end()) return;
    // A copy, because the erase below invalidates the iterator while the comparisons after it
    // still need the timer.
    const std::shared_ptr<ICooldownItem> ended = *it;
    // The chip's first occurrence goes, which for twin chips may be an earlier twin.
    auto chip = std::find_if(Boost.begin(), Boost.end(),
                             [chipId](const ConfigChips& c) { return c.Id == chipId; });
    if (chip != Boost.end()) Boost.erase(chip);
    BoostCooldowns.erase(it);

    // Any remaining timer will do as a start, as FindMinCooldown then moves on to the soonest.
    if (mincooldown == ended)
        mincooldown = BoostCooldowns.empty() ? nullptr : BoostCooldowns.front();
    if (cooldown2x == ended) cooldown2x = nullptr;
    FindMinCooldown();
    RecalculateBoost();
}

void BankBuilding::ClearAllBoost() {
    // Going from the back, an erase does not shift the entries still to be visited.
    for (std::size_t i = BoostCooldowns.size(); i-- > 0;) {
        if (CooldownManager) CooldownManager->RemoveCooldown(BoostCooldowns[i]);
        BoostCooldowns.erase(BoostCooldowns.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < Boost.size()) Boost.erase(Boost.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Boost.clear();
    mincooldown = nullptr;
    cooldown2x = nullptr;
    // Runs after both lists and mincooldown are emptied, so the multiplier returns to 1 and the
    // icons and panel are hidden.
    RecalculateBoost();
}

void BankBuilding::ApplyConfig() {
    for (auto* car : cars) car->SetConfig(config);
    // countWorker includes cars still waiting in a running CarRoutine, so only the difference is
    // ordered: from 2 to 4 workers starts two more. Those take the new config in CreateCar.
    if (config.WorkerCount != countWorker) {
        StartRoutine(CarRoutine(config.WorkerCount - countWorker));
        countWorker = config.WorkerCount;
    }
}

// The key has no placeholder: the level shows only where a translation asks for it.
std::string BankBuilding::GetTitle() { return FormatKey(Localization.get(), "Банк", level); }

// Counts as a manager's presence for ten frames, see IsManagerPresence.
void BankBuilding::Play() { PlayFrame = Frame() + 10; }

void BankBuilding::BuffWalkers(const ConfigBuff& configBuff) {
    // Reaches only the cars that exist now; CreateCar passes a running buff on to later ones.
    for (auto* car : cars)
        car->SetBuff(configBuff.buffLoadSpeed, configBuff.buffSpeed, configBuff.durationBuff);
}

void BankBuilding::StopWalkers() {
    for (auto* car : cars) car->StopBuff();
}

}  // namespace game
