#pragma once
// One quarter of the city grid: its decoration variants and what stands on it.
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace game {

class QuarterInformer : public engine::Component {
  public:
    std::vector<engine::GameObject*> Buildings;
    std::vector<engine::GameObject*> TreesTop;
    std::vector<engine::GameObject*> TreesBottom;
    // The road's points in this quarter; each carries a PointInformer.
    std::vector<engine::GameObject*> CarTrackPoints;
    // A road quarter: its points join the road and a floor can stand on it.
    bool IsUsingCarTrack = false;
    bool IsUsingStorage = false;
    bool IsUsingBank = false;

    bool HasFrameHooks() const override { return false; }

    void HideAll();
    // Each shows one uniformly drawn entry of its list (nothing for an empty list).
    void ViewRandomBuilding(engine::Random& random);
    void ViewRandomTreesTop(engine::Random& random);
    void ViewRandomTreesBottom(engine::Random& random);
};

}  // namespace game
