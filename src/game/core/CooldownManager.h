#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/time/Clock.h"
#include "game/core/CooldownItem.h"
#include "game/core/ICooldownManager.h"

namespace game {

// The timer service. Its clock is wall-clock seconds since construction, so a pass after
// the app was suspended credits the whole gap at once.
//
// The registry is parallel flat vectors in registration order. Ids only grow and every
// timer is registered as soon as its id is drawn, so they are also sorted by id and lookups
// are binary searches. Two of them hold each timer's last tick time and a mirror of its tick
// interval (the timer reports changes), two dense float arrays, so the scan over timers that are
// not due reads nothing else, a block of them at a time. While a pass runs, removals leave
// tombstones so that slot indices stay valid; they are swept when the outermost pass ends.
class CooldownManager final : public ICooldownManager, public engine::Injectable {
  public:
    // fixedStepLength gives the engine's fixed step, the step of the replay.
    CooldownManager(const engine::Clock& clock, std::function<float()> fixedStepLength);
    // Built by the container: the engine's clock, and its fixed step as the replay step.
    explicit CooldownManager(engine::Container& container);
    ~CooldownManager() override;
    CooldownManager(const CooldownManager&) = delete;
    CooldownManager& operator=(const CooldownManager&) = delete;

    int GetUniqueId() override;
    std::shared_ptr<ICooldownItem> AddInfinityCooldown(CooldownCallback onTick,
                                                       float tickInterval) override;
    std::shared_ptr<ICooldownItem> AddCooldown(float duration, CooldownCallback onTick,
                                               CooldownCallback onEnd, float elapsedTime = 0.0f,
                                               float tickInterval = 1.0f) override;
    std::shared_ptr<ICooldownItem> GetById(int id) const override;
    using ICooldownManager::RemoveCooldown;
    void RemoveCooldown(const ICooldownItem* item) override;
    void Clear() override;
    int GetCount() const override { return liveCount; }

    // Service clock; during a replay it reads the replayed moment.
    float GetTime() const;
    // One pass at the current clock reading; called at every fixed step.
    void Update();
    // One pass at the given reading. A throwing callback, or the removal of a timer this
    // pass has not reached yet, ends the pass silently with the state reached so far.
    void UpdateOfTime(float currentTime);
    // Replays fixed steps from stopTime up to now.
    void Sync(engine::DateTime stopTime);
    void OnInject() override {}

    // The clock reading at the timer's registration or last tick; none when unknown.
    const float* LastTickTime(int id) const;

  private:
    friend class CooldownItem;

    // The rest of a slot, beside lastTickTimes_ and tickIntervals_ at the same index.
    struct Slot {
        int id = 0;
        std::uint32_t removedAt = 0;         // removal stamp of a tombstone
        std::shared_ptr<CooldownItem> item;  // null once removed during a pass
    };

    void OnTickIntervalChanged(const CooldownItem& item);

    void Register(std::shared_ptr<CooldownItem> item);
    // Index of the live slot with this id, or -1.
    std::ptrdiff_t Find(int id) const;
    void Kill(std::size_t index);
    void Erase(std::size_t index);
    void Sweep();

    const engine::Clock& clock_;
    std::function<float()> fixedStepLength_;

    int count = 0;
    // What the scan reads: each timer's last tick time, and a mirror of its tick interval
    // (NaN once removed, so the scan stops at tombstones).
    std::vector<float> lastTickTimes_;
    std::vector<float> tickIntervals_;
    std::vector<Slot> items;
    engine::DateTime startTime;
    bool isSync = false;
    float expectedSyncTime = 0.0f;

    int liveCount = 0;
    int passDepth_ = 0;
    std::size_t tombstones_ = 0;
    std::uint32_t removals_ = 0;  // bumped by every removal, to date tombstones
};

}  // namespace game
