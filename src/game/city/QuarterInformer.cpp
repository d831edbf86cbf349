/*
 * Switches a quarter's decoration variants off and on; showing one leaves the others as they are,
 * so HideAll has to run first for a single variant to be visible.
 */
#include "game/city/QuarterInformer.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

void Hide(const std::vector<engine::GameObject*>& list) {
    for (auto* o : list)
        if (o) o->SetActive(false);
}

void ViewRandom(const std::vector<engine::GameObject*>& list, engine::Random& random) {
    if (list.empty()) return;
    // The upper bound must be exclusive: three entries give indexes 0 to 2. A null entry, if
    // drawn, shows nothing.
    auto* o = list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    if (o) o->SetActive(true);
}

}  // namespace

void QuarterInformer::HideAll() {
    Hide(Buildings);
    Hide(TreesTop);
    Hide(TreesBottom);
}

void QuarterInformer::ViewRandomBuilding(engine::Random& random) { ViewRandom(Buildings, random); }
void QuarterInformer::ViewRandomTreesTop(engine::Random& random) { ViewRandom(TreesTop, random); }
void QuarterInformer::ViewRandomTreesBottom(engine::Random& random) {
    ViewRandom(TreesBottom, random);
}

}  // namespace game
