#pragma once
// The save service: writes the running game to the save files when the app goes to the
// background (and when it closes), and loads them at start and on every return, advancing the
// game by the time away and offering what the city earned meanwhile.
//
// Without a save store (no data directory) nothing is written or read.
//
// The load, two frame ends after Load():
//   - measures the time away from the save to the moment Load() was called (the return);
//   - reads the save the store gives (the current one, else the backup, else none) and checks
//     all of it before anything changes;
//   - applies each step that passed, on the objects that exist: the wallet; floors up to the
//     saved number and the levels; each building's manager (its buff stopped), his rest or
//     play less the time away (a play that ended while away has gone on into its rest, which
//     may have ended too); the roster's pages in their saved order, ItemsAll following them;
//     the hired count;
//     the chip case (the shop tile, then the saved chips in order); the bank's chips, each for
//     its own time left less the time away; the construction, or the floor it finished while
//     away. Only the timers these steps rebuild are replaced: labels and
//     bursts on screen run out as usual;
//   - returns the menu to its root (unless the player has opened a window since Load(): that
//     one is his and stays) and, after more than 180 seconds away, opens the offline-income
//     window; a damaged save is said once on the message line;
//   - one second later raises the wallet's coin and passive-income events, then the guide's
//     OnLoad.
// No save is written before the first load has applied (the fresh city would replace the
// player's). A return whose save at the pause failed keeps the live game: the files are older.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/time/Clock.h"
#include "game/core/ISaveLoad.h"
#include "game/economy/SaveStore.h"

namespace engine {
class Scene;
}

namespace game {

class SaveLoad final : public ISaveLoad,
                       public engine::Injectable,
                       public std::enable_shared_from_this<SaveLoad> {
  public:
    // More time away than this offers the offline income.
    static constexpr double kOfflineMinimum = 180.0;
    // Time away counts up to a week.
    static constexpr double kMaxAway = 604800.0;
    static constexpr const char* kRestoredFromBackup = "Сохранение не читается: загружена копия";
    static constexpr const char* kStartedNew = "Сохранение не читается: новая игра";

    void Inject(engine::Container& container) override;
    void OnInject() override {}

    void Init(engine::Component& routineHost, std::shared_ptr<ICooldownManager> timers) override;
    void Load() override;
    void Save() override;

    // What the last loads and saves did.
    struct Status {
        std::optional<SaveSource> loadedFrom;  // of the last load that read the files
        bool loadPending = false;              // a load has started and not yet applied
        bool loaded = false;                   // the first load has applied (saving allowed)
        int loads = 0;
        int saves = 0;
        // "written", "failed", "refused" (before the first load, or a read-only store), or
        // empty before any save.
        std::string lastSave;
        double timeAway = 0.0;              // of the last applied load, clamped
        bool damaged = false;               // the last load found a damaged save
        std::vector<std::string> problems;  // the steps of the last load that failed
    };
    const Status& status() const { return status_; }
    SaveStore* store() const { return store_.get(); }

    // The running game as a save; nothing without a city and a wallet.
    std::optional<SaveGame> Gather() const;
    // Seconds between the save and now, in UTC when both offsets are known; 0 to a week.
    static double TimeAway(const SaveGame& game, engine::DateTime now,
                           std::chrono::seconds utcOffsetNow);

  private:
    static engine::Routine LoadRoutine(std::weak_ptr<SaveLoad> self, int run);
    // Steps 2 to 21 of the load; false when no save was applied.
    bool ApplyLoad();
    void Apply(const SaveRead& read, double deltaTime);

    std::shared_ptr<SaveStore> store_;
    std::shared_ptr<engine::Clock> clock_;
    std::shared_ptr<ICooldownManager> timers_;
    engine::Handle<engine::Component> host_;
    engine::Scene* scene_ = nullptr;
    int run_ = 0;
    // When the last load started: the game came back then, and the time away ends there.
    engine::DateTime loadStartedAt_{};
    std::chrono::seconds offsetAtLoad_{0};
    // The menu's count of windows shown when the last load started (0 before there is one).
    int menuShownAtLoad_ = 0;
    bool lastSaveFailed_ = false;
    std::optional<SaveGame> lastGame_;  // the last save written or applied
    Status status_;
};

}  // namespace game
