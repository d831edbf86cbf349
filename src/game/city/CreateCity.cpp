/*
 * Generates the grid of quarters and marks the ones the city later builds on. BuildObject discards
 * the old children, then places each quarter through Offset, hides its contents and switches on
 * what its row and column call for. The flags it sets on QuarterInformer are what CityController
 * collects to find the road, the bank and the warehouse.
 */
#include "game/city/CreateCity.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/util/CompositeFormat.h"
#include "game/city/QuarterInformer.h"

namespace game {

// With deltaX (4, 0, 0), deltaY (0, 2, 0) and a zero delta, column 1 of row 1 lands at (2, 2, 0)
// and column 2 at (4, 1, 0).
engine::Vec3 CreateCity::Offset(engine::Vec3 deltaX, engine::Vec3 deltaY, engine::Vec3 delta, int i,
                                int j) {
    engine::Vec3 offset =
        deltaX * 0.5f * static_cast<float>(i) + deltaY * static_cast<float>(j) - delta;
    // Even columns sit half a row lower, which staggers the grid.
    if (i % 2 == 0) offset -= deltaY * 0.5f;
    return offset;
}

void CreateCity::BuildObject(engine::Random& random) {
    auto& scene = this->scene();
    // The engine destroys at the end of the frame; detaching first takes the old grid out of
    // the hierarchy at once, so the new one never sits beside it.
    std::vector<engine::GameObject*> old;
    for (auto* child : transform().children()) old.push_back(&child->gameObject());
    for (auto* o : old) {
        o->SetParent(nullptr);
        scene.Destroy(o);
    }
    auto* parant = scene.CreateGameObject("parant", &gameObject());

    for (int i = 1; i <= xCount; ++i) {
        for (int j = 1; j <= yCount; ++j) {
            auto* q = scene.Instantiate(quarter, {}, {}, parant);
            if (!q) return;  // unknown template: already logged
            q->name =
                engine::CompositeFormat("x={0}, y = {1}", {std::to_string(i), std::to_string(j)});
            q->transform().SetPosition(q->transform().position() + QuarterOffset(i, j));

            auto* info = q->GetComponent<QuarterInformer>();
            if (!info) {
                engine::Log::Error("CreateCity: the quarter template \"" + quarter +
                                   "\" has no QuarterInformer");
                return;
            }
            info->HideAll();
            // Column 1 and rows above 3 match no branch and stay bare after HideAll. In the
            // warehouse row, columns 2, 4, 6 and so on carry the road; column 2 shows trees
            // instead of a building. The warehouse's column 3 is odd, so it never takes a road
            // site.
            if (j == kBankRow && i >= 2) {
                info->ViewRandomBuilding(random);
                if (i == kChainColumn) info->IsUsingBank = true;
            } else if (j == kStorageRow && i == 2) {
                info->ViewRandomTreesTop(random);
                info->IsUsingCarTrack = true;
            } else if (j == kStorageRow && i >= 3) {
                info->ViewRandomBuilding(random);
                if (i % 2 == 0) info->IsUsingCarTrack = true;
                if (i == kChainColumn) info->IsUsingStorage = true;
            } else if (j == 3 && i >= 2) {
                info->ViewRandomTreesTop(random);
            }
        }
    }
}

}  // namespace game
