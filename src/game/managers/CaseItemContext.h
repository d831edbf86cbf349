#pragma once
// One tile of the chip case: a chip kind and the texts its tile shows, or the shop tile (the
// case's first), which leads to the shop.
#include <string>

#include "engine/binding/Property.h"
#include "game/config/ConfigChips.h"

namespace game {

class CaseItemContext : public engine::Context {
  public:
    // The duration text's places: days, hours, minutes, seconds.
    static constexpr const char* kTimeFormat = "{0}{1}{2}{3}";

    CaseItemContext();

    // The chip kind, a row of the catalogue (shared, never changed); null for the shop tile.
    const ConfigChips* config = nullptr;
    engine::Property<bool> IsOpenShop;
    engine::Property<std::string> Icon;   // the chip's icon sprite
    engine::Property<std::string> Time;   // its duration, "1h "
    engine::Property<std::string> Speed;  // its additive multiplier, "2"

    void Init(const ConfigChips& chip);
    // Takes this tile out of the case and starts its chip on the bank for the chip's whole
    // duration. A tile that is not in the case starts nothing.
    void Use();
    // Opens the shop, hiding the case, at its chips.
    void OpenShop();
};

}  // namespace game
