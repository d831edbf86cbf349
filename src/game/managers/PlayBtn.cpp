#include "game/managers/PlayBtn.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/ui/Tutorial.h"

namespace game {

void PlayBtn::Start() { FindBuilding(); }

void PlayBtn::FindBuilding() {
    if (!building) building = gameObject().GetComponentInParent<IBuilding>(true);
}

void PlayBtn::OnClick() {
    FindBuilding();  // a tap can come before the first frame
    if (!building || building->IsManagerPresence()) return;
    if (Tutorial* tutorial = Tutorial::Instance) {
        if (dynamic_cast<Floor*>(building))
            tutorial->OnFloorClick();
        else if (dynamic_cast<Storage*>(building))
            tutorial->OnStorageClick();
        else if (dynamic_cast<BankBuilding*>(building))
            tutorial->OnBankClick();
    }
    building->Play();
}

}  // namespace game
