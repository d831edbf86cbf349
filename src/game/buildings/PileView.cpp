#include "game/buildings/PileView.h"

#include <utility>

#include "engine/scene/Transform.h"

namespace game {

std::vector<engine::GameObject*> PileView::Collect(engine::GameObject* parent, bool is3d) {
    std::vector<engine::GameObject*> out;
    if (!parent) return out;
    for (engine::Transform* child : parent->transform().children()) {
        out.push_back(&child->gameObject());
        child->gameObject().SetActive(false);
    }
    if (is3d) SortByHeight(out);
    return out;
}

// A stable insertion sort: the piles are short and nearly sorted, and unlike std::stable_sort
// it needs no buffer, so a pile refreshed in play allocates nothing. Same order as any stable
// sort by height.
void PileView::SortByHeight(std::vector<engine::GameObject*>& coins) {
    for (std::size_t i = 1; i < coins.size(); ++i) {
        engine::GameObject* coin = coins[i];
        const float y = coin->transform().position().y;
        std::size_t j = i;
        for (; j > 0 && y < coins[j - 1]->transform().position().y; --j) coins[j] = coins[j - 1];
        coins[j] = coin;
    }
}

void PileView::Refresh(std::vector<engine::GameObject*>& coins, double capacity, double maxCapacity,
                       bool is3d, double bigFactor, engine::Random* random) {
    const std::size_t c = coins.size();
    const double count = static_cast<double>(c);
    const bool scaled = is3d && capacity > count;
    for (std::size_t i = 0; i < c; ++i) {
        const double at = static_cast<double>(i);
        const bool shown =
            scaled ? capacity / (maxCapacity * bigFactor / count) > at
                   : capacity / static_cast<double>(static_cast<float>(maxCapacity)) * count > at;
        coins[i]->SetActive(shown);
    }
    if (capacity == 0.0 && random) {
        for (std::size_t i = 0; i < c; ++i) {
            const auto j = static_cast<std::size_t>(random->Range(0, static_cast<int>(c)));
            std::swap(coins[i], coins[j]);
        }
        if (is3d) SortByHeight(coins);
    }
}

}  // namespace game
