#pragma once
// Everything that moves in the city walks a track of points back and forth; each point's
// type decides whether the walker stops, turns or waits for its building's manager.
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vec3.h"
#include "engine/random/Random.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace game {

class IBuilding;
class PointInformer;

class BaseCharacter : public engine::Component, public engine::Injectable {
  public:
    // Track points belong to buildings and the road, which outlive every walker on them,
    // so the walker keeps plain pointers (cheap to follow every frame).
    PointInformer* target = nullptr;     // being walked to
    PointInformer* oldTarget = nullptr;  // reached last
    int deltaId = 1;                     // walking direction along the track, +1 or -1
    int currentId = 1;                   // index of target in the track
    bool isIdel = false;                 // stopping at a point
    float currentIdleTime = 0.0f;
    double IdleTime = 1.0;  // seconds to stop; the hooks set it, else the template's value
    float Speed = 0.5f;     // world units per second
    float BuffSpeed = 1.0f;
    double LoadingSpeed = 2.0;      // coins per second at a loading stop (workers and vehicles)
    double BuffLoadingSpeed = 1.0;  // a playing manager's factor on it
    int id = 0;                     // index among its siblings
    bool is3d = false;
    engine::PooledVector<PointInformer*> TrackPoints;  // a private copy
    IBuilding* building = nullptr;                     // whose manager it waits for
    bool idleManager = false;                          // waiting for the manager
    float timeEndIdleManager = 0.0f;                   // game time the wait ends; 0 = not scheduled

    std::shared_ptr<engine::Time> time;
    std::shared_ptr<engine::Random> random;

    void Inject(engine::Container& container) override;
    void OnInject() override {}

    void SetTrackPoints(const std::vector<PointInformer*>& points);
    void SetBuilding(IBuilding* newBuilding) { building = newBuilding; }
    // A playing manager's loading and walking factors; the duration is the building's affair.
    void SetBuff(double buffLoadingSpeed, float buffSpeed, float /*time*/) {
        BuffLoadingSpeed = buffLoadingSpeed;
        BuffSpeed = buffSpeed;
    }
    void StopBuff() {
        BuffLoadingSpeed = 1.0;
        BuffSpeed = 1.0f;
    }
    // Appends a point and sorts the track by horizontal position (x in 2D, z in 3D).
    virtual void AddNewPoint(PointInformer* point);
    // Turns back unless already walking in the -1 direction.
    void Around();
    int GetDir() const { return deltaId; }

    // One frame of walking; Update calls it with the frame's time.
    void Walk(float deltaTime, double gameTime);

  protected:
    void Awake() override;
    void Update() override;

    virtual void OnStartIdelState() {}
    virtual void OnEndIdelState() {}
    // After each step, with the walker's and its target's world positions.
    virtual void UpdateView(engine::Vec3 /*own*/, engine::Vec3 /*targetPosition*/) {}

    // The track point at index, or none outside the track.
    PointInformer* PointAt(int index) const;
    // The coordinate tracks are ordered by: x in 2D, z in 3D.
    float Horizontal(engine::Vec3 p) const { return is3d ? p.z : p.x; }
    // Sorts the track by x (byX) or by the horizontal coordinate, ascending, and keeps
    // currentId on the point being walked to.
    void SortTrack(bool byX);
};

}  // namespace game
