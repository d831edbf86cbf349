#include "game/core/CooldownManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/Time.h"
#include "game/core/InfinityCooldownItem.h"

namespace game {

CooldownManager::CooldownManager(const engine::Clock& clock, std::function<float()> fixedStepLength)
    : clock_(clock), fixedStepLength_(std::move(fixedStepLength)), startTime(clock.LocalNow()) {}

CooldownManager::CooldownManager(engine::Container& container)
    : CooldownManager(*container.Get<engine::Clock>(), [time = container.Get<engine::Time>()] {
          return time ? time->fixedDeltaTime() : 0.0f;
      }) {}

CooldownManager::~CooldownManager() {
    // Callers may keep their handles longer than the service lives.
    for (auto& s : items)
        if (s.item) s.item->owner_.manager = nullptr;
}

int CooldownManager::GetUniqueId() {
    ++count;
    return count + 1;
}

std::shared_ptr<ICooldownItem> CooldownManager::AddInfinityCooldown(CooldownCallback onTick,
                                                                    float /*tickInterval*/) {
    auto item = std::make_shared<InfinityCooldownItem>(GetUniqueId(), 0.0f, std::move(onTick),
                                                       CooldownCallback{}, 0.0f, 1.0f);
    Register(item);
    return item;
}

std::shared_ptr<ICooldownItem> CooldownManager::AddCooldown(float duration, CooldownCallback onTick,
                                                            CooldownCallback onEnd,
                                                            float elapsedTime, float tickInterval) {
    auto item = std::make_shared<CooldownItem>(GetUniqueId(), duration, std::move(onTick),
                                               std::move(onEnd), elapsedTime, tickInterval);
    Register(item);
    return item;
}

void CooldownManager::Register(std::shared_ptr<CooldownItem> item) {
    lastTickTimes_.push_back(GetTime());
    tickIntervals_.push_back(item->tickInterval_);
    Slot slot;
    slot.id = item->Id();
    item->owner_.manager = this;
    slot.item = std::move(item);
    items.push_back(std::move(slot));
    ++liveCount;
}

std::ptrdiff_t CooldownManager::Find(int id) const {
    auto it = std::lower_bound(items.begin(), items.end(), id,
                               [](const Slot& s, int v) { return s.id < v; });
    // Tombstones keep their id, so a dead slot may be found: it does not count.
    if (it == items.end() || it->id != id || !it->item) return -1;
    return it - items.begin();
}

std::shared_ptr<ICooldownItem> CooldownManager::GetById(int id) const {
    auto i = Find(id);
    if (i < 0) return nullptr;
    return items[static_cast<std::size_t>(i)].item;
}

const float* CooldownManager::LastTickTime(int id) const {
    auto i = Find(id);
    if (i < 0) return nullptr;
    return &lastTickTimes_[static_cast<std::size_t>(i)];
}

void CooldownManager::OnTickIntervalChanged(const CooldownItem& item) {
    auto i = Find(item.id_);
    if (i < 0) return;
    const auto index = static_cast<std::size_t>(i);
    if (items[index].item.get() == &item) tickIntervals_[index] = item.tickInterval_;
}

void CooldownManager::Kill(std::size_t index) {
    Slot& slot = items[index];
    slot.item->owner_.manager = nullptr;
    slot.item.reset();
    tickIntervals_[index] = std::numeric_limits<float>::quiet_NaN();
    slot.removedAt = ++removals_;
    ++tombstones_;
    --liveCount;
}

void CooldownManager::RemoveCooldown(const ICooldownItem* item) {
    if (!item) return;
    auto i = Find(item->Id());
    if (i < 0) return;
    if (passDepth_ > 0) {
        Kill(static_cast<std::size_t>(i));
    } else {
        items[static_cast<std::size_t>(i)].item->owner_.manager = nullptr;
        Erase(static_cast<std::size_t>(i));
        --liveCount;
    }
}

void CooldownManager::Clear() {
    if (passDepth_ > 0) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].item) Kill(i);
    } else {
        for (auto& s : items)
            if (s.item) s.item->owner_.manager = nullptr;
        items.clear();
        lastTickTimes_.clear();
        tickIntervals_.clear();
        tombstones_ = 0;
        liveCount = 0;
    }
}

void CooldownManager::Erase(std::size_t index) {
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    lastTickTimes_.erase(lastTickTimes_.begin() + static_cast<std::ptrdiff_t>(index));
    tickIntervals_.erase(tickIntervals_.begin() + static_cast<std::ptrdiff_t>(index));
}

void CooldownManager::Sweep() {
    if (tombstones_ == 0) return;
    std::size_t write = 0;
    for (std::size_t read = 0; read < items.size(); ++read) {
        if (!items[read].item) continue;
        if (write != read) {
            items[write] = std::move(items[read]);
            lastTickTimes_[write] = lastTickTimes_[read];
            tickIntervals_[write] = tickIntervals_[read];
        }
        ++write;
    }
    items.resize(write);
    lastTickTimes_.resize(write);
    tickIntervals_.resize(write);
    tombstones_ = 0;
}

float CooldownManager::GetTime() const {
    if (isSync) return expectedSyncTime;
    return static_cast<float>(engine::SecondsBetween(startTime, clock_.LocalNow()));
}

void CooldownManager::Update() { UpdateOfTime(GetTime()); }

void CooldownManager::UpdateOfTime(float currentTime) {
    // The snapshot is the slots present now, walked newest first. Timers registered by a
    // callback land past `end` and wait for the next pass.
    const std::size_t end = items.size();
    const std::uint32_t removalsAtStart = removals_;
    ++passDepth_;
    try {
        std::size_t i = end;
        for (;;) {
            // Scan down to the next timer that is due or gone, touching nothing but the
            // flat slots: most timers are not due at a given step. A NaN difference or a
            // tombstone's NaN interval does not compare less, so the scan stops there.
            const float* last = lastTickTimes_.data();
            const float* interval = tickIntervals_.data();
            // Whole blocks first: the compiler checks a block in a few vector instructions.
            constexpr std::size_t kBlock = 16;
            while (i >= kBlock) {
                const float* l = last + (i - kBlock);
                const float* t = interval + (i - kBlock);
                int stops = 0;
                // Kept a loop: unrolled whole (as -O3 does first) it is no longer vectorised.
#pragma GCC unroll 1
                for (std::size_t k = 0; k < kBlock; ++k) stops += !(currentTime - l[k] < t[k]);
                if (stops != 0) break;
                i -= kBlock;
            }
            while (i > 0 && currentTime - last[i - 1] < interval[i - 1]) --i;
            if (i == 0) break;
            --i;

            Slot* slot = &items[i];
            if (!slot->item) {
                // Removed after this pass began, before we reached it: the pass ends here.
                // Older tombstones belong to an enclosing pass and are skipped.
                if (slot->removedAt > removalsAtStart) break;
                continue;
            }

            // Keep the timer alive while its own callbacks may unregister it.
            std::shared_ptr<CooldownItem> item = slot->item;
            const int id = slot->id;
            item->Tick(currentTime - lastTickTimes_[i]);
            // Callbacks may have grown the vectors (moving the slots) or removed this timer.
            slot = &items[i];
            if (slot->item && slot->id == id) lastTickTimes_[i] = currentTime;

            if (item->ChackEnd()) RemoveCooldown(item.get());
        }
    } catch (...) {
        // A failing callback ends the pass; the next fixed step runs a new one.
    }
    if (--passDepth_ == 0) Sweep();
}

void CooldownManager::Sync(engine::DateTime stopTime) {
    isSync = true;
    const float total = static_cast<float>(engine::SecondsBetween(stopTime, clock_.LocalNow()));
    const float offset = static_cast<float>(engine::SecondsBetween(startTime, stopTime));
    const float step = fixedStepLength_ ? fixedStepLength_() : 0.0f;
    // A missing or zero step would replay forever; a stop time in the future replays nothing.
    const float n = step > 0.0f ? std::floor(total / step) : 0.0f;
    if (n > 0.0f) {
        const long long steps = n < 1e15f ? static_cast<long long>(n) : 1000000000000000LL;
        for (long long i = 0; i < steps; ++i) {
            expectedSyncTime = offset + static_cast<float>(i) * step;
            UpdateOfTime(expectedSyncTime);
        }
    }
    isSync = false;
}

}  // namespace game
