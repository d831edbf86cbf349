#pragma once
// The chip case: its tiles, the shop tile first, then one per chip the player keeps, in the
// order they came; and how many chips it holds.
#include <memory>

#include "engine/binding/Property.h"
#include "engine/di/Injectable.h"
#include "game/config/ConfigChips.h"
#include "game/managers/CaseItemContext.h"

namespace game {

class CaseWindowContext : public engine::Context, public engine::Injectable {
  public:
    CaseWindowContext();

    engine::Collection<std::shared_ptr<CaseItemContext>> Items;
    engine::Property<int> Count;  // chips in the case: Items less the shop tile

    // Puts the shop tile first and keeps Count up to date from then on.
    void OnInject() override;
    // A new tile of the chip, at the end of the case.
    std::shared_ptr<CaseItemContext> AddChips(const ConfigChips& config);
    // Takes the tile out of the case; false when it is not there.
    bool Remove(const CaseItemContext& tile);
    // Empties the case: a new shop tile alone remains (a load then adds the saved chips).
    void Clear();

  private:
    void AddShopTile();
    void UpdateCount();
};

}  // namespace game
