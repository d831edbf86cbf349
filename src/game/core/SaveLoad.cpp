#include "game/core/SaveLoad.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/city/CityController.h"
#include "game/city/TimerBuilding.h"
#include "game/config/Configs.h"
#include "game/core/RootContext.h"
#include "game/managers/CaseWindowContext.h"
#include "game/managers/Manager.h"
#include "game/managers/ManagerWindowContext.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/Tutorial.h"

namespace game {

namespace {

using engine::Log;

// The building at save position k: the bank, the warehouse, then the floors.
Building* BuildingAt(CityController& city, std::size_t k) {
    if (k == 0) return city.Bank;
    if (k == 1) return city.Storage;
    return k - 2 < city.Floors.size() ? city.Floors[k - 2] : nullptr;
}

// Seconds left on a timer, within 0 and bound: a timer past its end (not yet noticed) has none
// left, and a broken one none at all.
float TimeLeft(const std::shared_ptr<ICooldownItem>& timer, float bound) {
    if (!timer) return 0.0f;
    const float left = timer->GetTimeLeft();
    if (!std::isfinite(left) || left <= 0.0f) return 0.0f;
    return std::min(left, bound);
}

CaseWindowContext* ChipCase() {
    return RootContext::Instance ? RootContext::Instance->CaseWindow.Get() : nullptr;
}

ManagerWindowContext* Roster() {
    return RootContext::Instance ? RootContext::Instance->ManagerWindow.Get() : nullptr;
}

}  // namespace

void SaveLoad::Inject(engine::Container& container) {
    container.Fill(clock_);
    if (container.IsBound<SaveStore>()) container.Fill(store_);
}

void SaveLoad::Init(engine::Component& routineHost, std::shared_ptr<ICooldownManager> timers) {
    host_ = engine::HandleOf(&routineHost);
    scene_ = &routineHost.scene();
    timers_ = std::move(timers);
}

void SaveLoad::Load() {
    if (!store_) return;
    engine::Component* host = scene_ ? scene_->Resolve(host_) : nullptr;
    if (!host) {
        Log::Error("SaveLoad.Load: no object to run the load on; call Init first");
        return;
    }
    // A later load replaces one still waiting for its frames.
    status_.loadPending = true;
    loadStartedAt_ = clock_->LocalNow();
    offsetAtLoad_ = clock_->UtcOffset();
    // A menu made after this call has shown nothing before it.
    const MainMenuController* menu = MainMenuController::Instance;
    menuShownAtLoad_ = menu ? menu->shownCount : 0;
    host->StartRoutine(LoadRoutine(weak_from_this(), ++run_));
}

engine::Routine SaveLoad::LoadRoutine(std::weak_ptr<SaveLoad> self, int run) {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    {
        auto s = self.lock();
        if (!s || s->run_ != run) co_return;
        if (!s->ApplyLoad()) {
            if (Tutorial::Instance) Tutorial::Instance->OnLoad();
            co_return;
        }
    }
    co_await engine::WaitSeconds(1.0f);
    auto s = self.lock();
    if (!s || s->run_ != run) co_return;
    if (PlayerComtext* wallet = PlayerComtext::instance) {
        engine::TryCall(wallet->OnChangeCoin);
        engine::TryCall(wallet->OnPassiveIncome);
    }
    if (Tutorial::Instance) Tutorial::Instance->OnLoad();
}

double SaveLoad::TimeAway(const SaveGame& game, engine::DateTime now,
                          std::chrono::seconds utcOffsetNow) {
    double away = engine::SecondsBetween(game.time, now);
    // Both moments in UTC: a change of time zone or daylight saving in between moves nothing.
    if (game.utcOffsetSeconds)
        away += static_cast<double>(*game.utcOffsetSeconds - utcOffsetNow.count());
    if (!(away > 0.0)) return 0.0;  // a clock set back grants nothing
    return std::min(away, kMaxAway);
}

bool SaveLoad::ApplyLoad() {
    status_.loadPending = false;
    if (status_.loaded && lastSaveFailed_) {
        Log::Warning(
            "save: the save at the pause was not written, so the files hold an older game; "
            "the game goes on as it is");
        return false;
    }
    LoadedSave loaded = store_->Load(clock_->LocalNow());
    ++status_.loads;
    status_.loadedFrom = loaded.source;
    status_.damaged = loaded.damaged;
    status_.problems = loaded.read.problems;
    status_.timeAway = 0.0;
    MainMenuController* menu = MainMenuController::Instance;
    if (loaded.source == SaveSource::New) {
        status_.loaded = true;
        if (loaded.damaged && menu) menu->ShowMessageKey(kStartedNew);
        return false;
    }
    for (const std::string& problem : loaded.read.problems)
        Log::Warning("save: " + problem + "; that step is left out");
    status_.timeAway = TimeAway(loaded.read.game, loadStartedAt_, offsetAtLoad_);
    Apply(loaded.read, status_.timeAway);
    lastGame_ = loaded.read.game;
    status_.loaded = true;
    if (loaded.damaged && menu) menu->ShowMessageKey(kRestoredFromBackup);
    return true;
}

void SaveLoad::Apply(const SaveRead& read, double deltaTime) {
    CityController* city = CityController::instance;
    PlayerComtext* wallet = PlayerComtext::instance;
    if (!city || !wallet) {
        Log::Error("SaveLoad: a save was read but the game has no city or wallet to load it into");
        return;
    }
    const SaveGame& g = read.game;
    if (read.Passed(SaveStep::Coins)) wallet->SetCoins(g.coins);
    if (read.Passed(SaveStep::Dollars)) wallet->SetDollar(g.dollars);

    // Floors first, so that every saved level has its building; levels only ever rise.
    std::size_t counted = city->Floors.size();
    if (read.Passed(SaveStep::Levels)) {
        const std::size_t floors = g.levels.size() - 2;
        while (city->Floors.size() < floors) {
            const std::size_t before = city->Floors.size();
            city->CreateFloor();
            if (city->Floors.size() == before) break;  // the road has no room (logged)
        }
        counted = 0;
        for (std::size_t k = 0; k < g.levels.size(); ++k) {
            if (k == 0 && city->Bank) city->Bank->SetLvl(g.levels[k]);
            if (k == 1 && city->Storage) city->Storage->SetLvl(g.levels[k]);
            if (k >= 2 && k - 2 < city->Floors.size()) {
                city->Floors[k - 2]->SetLvl(g.levels[k]);
                ++counted;
            }
        }
    }
    // Each building's manager, then his rest and play less the time away. A play that ended
    // while away went on into the rest after it, which may have ended too: then he is free.
    if (read.Passed(SaveStep::Managers))
        for (std::size_t k = 0; k < g.managers.size(); ++k)
            if (Building* b = BuildingAt(*city, k)) {
                b->SetManager(Manager::GetConfigById(g.managers[k]));
                b->StopBuff();
            }
    auto figureAt = [&](std::size_t k) -> Manager* {
        Building* b = BuildingAt(*city, k);
        Manager* m = b ? b->manager : nullptr;
        return m && m->config.type != ManagerType::Empty ? m : nullptr;
    };
    // Without a rest or play that reads, a manager is not let go free: he rests his whole
    // rest, less the time away.
    if (read.Passed(SaveStep::Managers) &&
        (!read.Passed(SaveStep::Rest) || !read.Passed(SaveStep::Play)))
        for (std::size_t k = 0; k < g.managers.size(); ++k) {
            const auto left = static_cast<float>(
                static_cast<double>(Manager::GetConfigById(g.managers[k]).durationBuff) -
                deltaTime);
            if (Manager* m = figureAt(k); m && left > 0.0f) m->StartLock(left);
        }
    if (read.Passed(SaveStep::Managers) && read.Passed(SaveStep::Rest) &&
        read.Passed(SaveStep::Play))
        for (std::size_t k = 0; k < g.rest.size() && k < g.managers.size(); ++k) {
            const auto left = static_cast<float>(static_cast<double>(g.rest[k]) - deltaTime);
            if (Manager* m = figureAt(k); m && left > 0.0f) m->StartLock(left);
        }
    if (read.Passed(SaveStep::Managers) && read.Passed(SaveStep::Rest) &&
        read.Passed(SaveStep::Play))
        for (std::size_t k = 0; k < g.play.size() && k < g.managers.size(); ++k) {
            if (g.play[k] == 0.0f) continue;
            Manager* m = figureAt(k);
            if (!m) continue;
            const double left = static_cast<double>(g.play[k]) - deltaTime;
            if (static_cast<float>(left) > 0.0f) {
                m->Play(static_cast<float>(left));
                continue;
            }
            if (m->building) m->building->StopBuff();
            const auto rest = static_cast<float>(
                static_cast<double>(Manager::GetConfigById(g.managers[k]).durationBuff) + left);
            if (rest > 0.0f) m->StartLock(rest);
        }

    // The waiting managers: each page that read is replaced, then ItemsAll follows the pages.
    if (ManagerWindowContext* roster = Roster()) {
        const std::pair<SaveStep, const std::vector<SavedCard>*> pages[] = {
            {SaveStep::RosterSpeed, &g.rosterSpeed},
            {SaveStep::RosterSpeedLoad, &g.rosterSpeedLoad},
            {SaveStep::RosterPrice, &g.rosterPrice}};
        const ManagerType kinds[] = {ManagerType::Speed, ManagerType::SpeedLoad,
                                     ManagerType::Price};
        for (std::size_t i = 0; i < 3; ++i) {
            if (!read.Passed(pages[i].first)) continue;
            std::vector<ConfigBuff> entries;
            for (const SavedCard& card : *pages[i].second) {
                ConfigBuff entry = Manager::GetConfigById(card.id);
                entry.unlockTime = card.unlockTime;
                entries.push_back(std::move(entry));
            }
            roster->RestorePage(kinds[i], entries);
        }
        roster->RefillAll();
        roster->Update();
    }
    if (read.Passed(SaveStep::Hired)) Manager::Count = g.hired;

    // The case as it was saved: the shop tile, then the chips in their order.
    if (CaseWindowContext* box = ChipCase(); box && read.Passed(SaveStep::Case)) {
        box->Clear();
        for (int id : g.caseChips)
            if (const ConfigChips* chip = Configs::FindChip(id)) box->AddChips(*chip);
    }

    if (read.Passed(SaveStep::Boosts) && city->Bank) {
        city->Bank->ClearAllBoost();
        for (std::size_t i = 0; i < g.boostIds.size(); ++i) {
            const ConfigChips* chip = Configs::FindChip(g.boostIds[i]);
            const auto left = static_cast<float>(static_cast<double>(g.boostLeft[i]) - deltaTime);
            if (chip && left > 0.0f) city->Bank->RestoreBoost(*chip, left);
        }
    }
    if (read.Passed(SaveStep::Construction) && g.construction) {
        const auto left = static_cast<float>(static_cast<double>(*g.construction) - deltaTime);
        if (left > 0.0f)
            city->CreateTimerBuilding(left);
        else if (city->Floors.size() <= counted)
            city->CreateFloor();  // finished while the game was away
    }

    // The menu goes back to its root, unless the player has opened a window since the load
    // began (on the first frames of a start, or just after a return): that one is his.
    MainMenuController* menu = MainMenuController::Instance;
    if (menu && menu->shownCount == menuShownAtLoad_) menu->BackToRoot();
    if (deltaTime > kOfflineMinimum) {
        wallet->ChangePassiveIncome();  // the loaded city's rate
        PassiveIncomeContext* offer =
            RootContext::Instance ? RootContext::Instance->PassiveIncomeWindow.Get() : nullptr;
        if (offer) offer->Init(deltaTime);
        if (offer && menu) menu->ChangeState(MainMenuState::PassiveIncome, true, false);
    }
}

void SaveLoad::Save() {
    if (!store_) return;
    if (!status_.loaded) {
        // The city is still the fresh one: written now, it would replace the player's game.
        status_.lastSave = "refused";
        Log::Info("save: not saved, as the saved game has not loaded yet");
        return;
    }
    if (store_->readOnly()) {
        status_.lastSave = "refused";
        lastSaveFailed_ = true;  // a return keeps this run's game rather than the files'
        return;
    }
    std::optional<SaveGame> game = Gather();
    if (!game) {
        status_.lastSave = "refused";
        lastSaveFailed_ = true;
        Log::Error("save: not saved, as the game has no city or wallet");
        return;
    }
    const bool written = store_->Save(*game, clock_->LocalNow());
    lastSaveFailed_ = !written;
    status_.lastSave = written ? "written" : "failed";
    if (written) {
        ++status_.saves;
        lastGame_ = std::move(game);
    }
}

std::optional<SaveGame> SaveLoad::Gather() const {
    const CityController* city = CityController::instance;
    const PlayerComtext* wallet = PlayerComtext::instance;
    if (!city || !wallet || !city->Bank || !city->Storage) return std::nullopt;
    const SaveLimits& limits = SaveLimits::Game();
    SaveGame g;
    // A figure that is not a number is never written: the last save's value stands for it.
    auto money = [&](double v, double max, double previous, const char* what) {
        if (!std::isfinite(v)) {
            Log::Error(std::string("save: the ") + what +
                       " are not a number; the last saved amount is written");
            v = previous;
        }
        return std::clamp(v, 0.0, max);
    };
    g.coins =
        money(wallet->CoinsCount, limits.maxCoins, lastGame_ ? lastGame_->coins : 0.0, "coins");
    g.dollars = money(wallet->DollarCount, limits.maxDollars, lastGame_ ? lastGame_->dollars : 0.0,
                      "dollars");
    g.time = clock_->LocalNow();
    g.utcOffsetSeconds = clock_->UtcOffset().count();

    std::vector<const Building*> buildings{city->Bank, city->Storage};
    for (const Floor* f : city->Floors) buildings.push_back(f);
    for (std::size_t k = 0; k < buildings.size(); ++k) {
        const int top = k == 0 ? limits.bankTop : k == 1 ? limits.storageTop : limits.floorTop;
        g.levels.push_back(std::clamp(buildings[k]->level, 1, top));
        const Manager* m = buildings[k]->manager;
        const SaveLimits::ManagerRow* row = m ? limits.FindManager(m->config.id) : nullptr;
        if (!row) row = limits.FindManager(Manager::Configs.front().id);
        g.managers.push_back(row ? row->id : Manager::Configs.front().id);
        const float bound = row ? row->duration : 0.0f;
        g.rest.push_back(m ? TimeLeft(m->cooldownStop, bound) : 0.0f);
        g.play.push_back(m ? TimeLeft(m->cooldownPlay, bound) : 0.0f);
    }
    g.hired = std::clamp(Manager::Count, 0, limits.maxHired);

    // The waiting managers, page by page: a card of another kind or of no catalogue row is
    // left out, and a rest is never longer than the manager's own.
    if (const ManagerWindowContext* roster = Roster()) {
        const std::pair<const ManagerWindowContext::Items*, std::vector<SavedCard>*> pages[] = {
            {&roster->ItemsSpeed, &g.rosterSpeed},
            {&roster->ItemsSpeedLoad, &g.rosterSpeedLoad},
            {&roster->ItemsPrice, &g.rosterPrice}};
        const ManagerType kinds[] = {ManagerType::Speed, ManagerType::SpeedLoad,
                                     ManagerType::Price};
        for (std::size_t i = 0; i < 3; ++i)
            for (const auto& card : *pages[i].first) {
                const SaveLimits::ManagerRow* row =
                    card ? limits.FindManager(card->config.id) : nullptr;
                if (!row || row->type != kinds[i]) continue;
                if (pages[i].second->size() == static_cast<std::size_t>(limits.maxHired)) {
                    Log::Error(
                        "save: a roster page holds more managers than can be hired; "
                        "the first are written");
                    break;
                }
                engine::DateTime unlock = card->config.unlockTime;
                const engine::DateTime latest = engine::AddSeconds(g.time, row->duration);
                if (engine::SecondsBetween(latest, unlock) > 0.0) unlock = latest;
                pages[i].second->push_back({row->id, unlock});
            }
    }

    // The chips in the case, the shop tile left out; a case longer than a save holds keeps its
    // first chips.
    if (const CaseWindowContext* box = ChipCase())
        for (const auto& tile : box->Items) {
            if (!tile || tile->IsOpenShop.Get() || !tile->config) continue;
            const SaveLimits::Chip* chip = limits.FindChip(tile->config->Id);
            if (!chip) continue;
            if (g.caseChips.size() == limits.maxList) {
                Log::Error("save: the chip case holds more than " + std::to_string(limits.maxList) +
                           " chips; the first are written");
                break;
            }
            g.caseChips.push_back(chip->id);
        }

    const BankBuilding& bank = *city->Bank;
    for (std::size_t i = 0; i < bank.Boost.size() && i < bank.BoostCooldowns.size(); ++i) {
        const SaveLimits::Chip* chip = limits.FindChip(bank.Boost[i].Id);
        if (!chip) continue;
        g.boostIds.push_back(chip->id);
        g.boostLeft.push_back(
            TimeLeft(bank.BoostCooldowns[i], chip->doubling ? limits.maxDoublingSeconds
                                                            : static_cast<float>(chip->duration)));
    }
    if (engine::GameObject* siteObject = city->TimerBuildingObject())
        if (const auto* site = siteObject->GetComponentInChildren<TimerBuilding>(true))
            if (site->cooldownItem) {
                const std::size_t next = city->Floors.size() + 1;
                const float bound = next < limits.unlockTimer.size()
                                        ? static_cast<float>(limits.unlockTimer[next])
                                        : 0.0f;
                g.construction = TimeLeft(site->cooldownItem, bound);
            }
    return g;
}

}  // namespace game
