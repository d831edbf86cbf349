// The table of every sprite the game draws. Each routine lives with its kind of art.
#include "game/art/Art.h"
#include "game/art/Kinds.h"

namespace game::art {

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> all;
        AddCityArt(all);
        AddBuildingArt(all);
        AddPeopleArt(all);
        AddVehicleArt(all);
        AddUiArt(all);
        return all;
    }();
    return entries;
}

}  // namespace game::art
