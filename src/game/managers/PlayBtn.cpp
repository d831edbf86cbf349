/*
 * Turns a tap into work by hand: it finds the building among the parents, tells the tutorial which
 * kind was tapped, then starts the work.
 */
#include "game/managers/PlayBtn.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/IBuilding.h"
#include "game/ui/Tutorial.h"

namespace game {

void PlayBtn::Start() { FindBuilding(); }

void PlayBtn::FindBuilding() {
    if (!building) building = gameObject().GetComponentInParent<IBuilding>(true);
}

void PlayBtn::OnClick() {
    FindBuilding();  // a tap can come before the first frame
    // A building that has a manager ignores the tap, so the tutorial does not hear of it either.
    if (!building || building->IsManagerPresence()) return;
    if (Tutorial* tutorial = Tutorial::Instance) {
        switch (building->Kind()) {
            case BuildingKind::Floor:
                tutorial->OnFloorClick();
                break;
            case BuildingKind::Storage:
                tutorial->OnStorageClick();
                break;
            case BuildingKind::Bank:
                tutorial->OnBankClick();
                break;
        }
    }
    building->Play();
}

}  // namespace game
