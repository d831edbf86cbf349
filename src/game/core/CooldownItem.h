#pragma once
#include "game/core/ICooldownItem.h"

namespace game {

class CooldownManager;

// A plain timer; every timer the service advances is one of these, because the pass sets
// its elapsed time directly.
class CooldownItem : public ICooldownItem {
  public:
    CooldownItem() = default;
    CooldownItem(int id, float duration, CooldownCallback onTick, CooldownCallback onEnd,
                 float elapsedTime, float tickInterval);

    int Id() const override { return id_; }
    float Duration() const override { return duration_; }
    float ElapsedTime() const override { return elapsedTime_; }
    const CooldownCallback& OnTick() const override { return onTick_; }
    const CooldownCallback& OnEnd() const override { return onEnd_; }
    float TickInterval() const override { return tickInterval_; }
    float GetPCT() const override;
    float GetTimeLeft() const override;
    void AddDuration(float delta) override;
    float GetDuration() const override { return duration_; }

    void SetId(int v) { id_ = v; }
    void SetDuration(float v) { duration_ = v; }
    void SetElapsedTime(float v) { elapsedTime_ = v; }
    void SetOnTick(CooldownCallback v) { onTick_ = std::move(v); }
    void SetOnEnd(CooldownCallback v) { onEnd_ = std::move(v); }
    // The service keeps a copy beside its registry slot; it is told of the change.
    void SetTickInterval(float v);

    // Credits deltaTime, then raises OnTick.
    void Tick(float deltaTime);
    // True once the elapsed time has reached the duration, raising OnEnd first. 0/0 is not
    // an end; any positive elapsed time over a zero duration is.
    virtual bool ChackEnd();

  private:
    friend class CooldownManager;

    // The service this timer is registered with; a copied timer is registered nowhere.
    struct OwnerLink {
        CooldownManager* manager = nullptr;
        OwnerLink() = default;
        OwnerLink(const OwnerLink&) {}
        OwnerLink& operator=(const OwnerLink&) { return *this; }
    };

    OwnerLink owner_;
    int id_ = 0;
    float duration_ = 0.0f;
    float elapsedTime_ = 0.0f;
    CooldownCallback onTick_;
    CooldownCallback onEnd_;
    float tickInterval_ = 1.0f;
};

}  // namespace game
