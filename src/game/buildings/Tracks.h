#pragma once
#include <vector>

namespace game {

class PointInformer;

// One alternative way in or out for a floor's clients.
struct Tracks {
    std::vector<PointInformer*> points;
};

}  // namespace game
