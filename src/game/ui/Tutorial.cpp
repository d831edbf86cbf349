/*
 * A state machine held in currentState and driven from outside. Each coin or hire notification
 * returns at once unless its own step is current; otherwise it shows what the next step needs and
 * moves the arrow. The click notifications only hide the arrow, and the step waits for the coins.
 * OnLoad must fill playBtns before anything else, because FirstOf and SetManagersVisible search
 * that list, and only then picks the step. The arrow helpers accept a missing object and do
 * nothing, so a step can advance without an arrow.
 */
#include "game/ui/Tutorial.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/CarController.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/city/CityController.h"
#include "game/economy/OpenUpgrateBtn.h"
#include "game/managers/Manager.h"
#include "game/managers/PlayBtn.h"
#include "game/services/IAnalytics.h"
#include "game/ui/DragableCamera3d.h"
#include "game/ui/MainMenuController.h"

namespace game {

const char* Tutorial::StateName(State state) {
    switch (state) {
        case State::clickFloor:
            return "clickFloor";
        case State::clickStorage:
            return "clickStorage";
        case State::clickBank:
            return "clickBank";
        case State::buyManager:
            return "buyManager";
        case State::finish:
            return "finish";
    }
    return "finish";
}

Tutorial::~Tutorial() {
    // The test matters when a second guide has already taken Instance: the old one going away must
    // not clear the newer pointer.
    if (Instance == this) Instance = nullptr;
}

void Tutorial::Awake() {
    Instance = this;
    if (Arrow) Arrow->SetActive(false);
    RequestInjection();
}

void Tutorial::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Tutorial::Inject(engine::Container& container) {
    // Analytics stays null when nothing is bound, which is why OnUpagrapeFloor tests it before
    // logging.
    if (container.IsBound<IAnalytics>()) container.Fill(Analytics);
}

// ---- the notifications ----

void Tutorial::OnFloorClick() {
    // currentState is left alone here: the arrow stays away until OnFloorSetCoins puts it on the
    // warehouse.
    if (currentState == State::clickFloor) HideArrow();
}

void Tutorial::OnStorageClick() {
    if (currentState == State::clickStorage) HideArrow();
}

void Tutorial::OnBankClick() {
    if (currentState == State::clickBank) HideArrow();
}

void Tutorial::OnFloorSetCoins() {
    if (currentState != State::clickFloor) return;
    // Only the truck's body appears; the bank's cars stay as OnLoad left them until coins reach
    // the warehouse.
    SetVehicleBodiesVisible(true, false, true);
    if (PlayBtn* storage = FirstOf(BuildingKind::Storage)) {
        ShowDown();
        PlaceArrowAt(storage->ArrowPos);
    }
    // Advances even when no warehouse button was found, so the later notifications still find
    // their step.
    currentState = State::clickStorage;
}

void Tutorial::OnStorageSetCoins() {
    if (currentState != State::clickStorage) return;
    // The truck also stops at the warehouse with nothing on board; only coins move the guide on.
    const CityController* city = CityController::instance;
    if (!city || !city->Storage || city->Storage->capacity <= 0) return;
    SetVehicleBodiesVisible(false, true, true);
    if (PlayBtn* bank = FirstOf(BuildingKind::Bank)) {
        ShowDown();
        PlaceArrowAt(bank->ArrowPos);
    }
    currentState = State::clickBank;
}

void Tutorial::OnBankSetCoins() {
    if (currentState != State::clickBank) return;
    // All figures appear now, though the arrow will visit them one at a time as the hires come in.
    SetManagersVisible(3, true);
    if (PlayBtn* floor = FirstOf(BuildingKind::Floor)) {
        ShowFloor();
        PlaceArrowAtFigure(*floor);
    }
    currentState = State::buyManager;
}

void Tutorial::OnBuyManager() {
    if (currentState != State::buyManager) return;
    // With Manager::Count still at 0, as after an unpaid try, no step is shown and the open
    // windows stay open.
    if (ShowStepAfterHires()) BackToRoot();
}

bool Tutorial::ShowStepAfterHires() {
    // Only the number of hires picks the step, not which building got the manager: after one hire
    // the arrow goes to the warehouse in either case.
    switch (Manager::Count) {
        case 1:
            // The floors come after the warehouse in playBtns, so this can leave the camera on
            // them; ShowDown below turns it back to the warehouse.
            SetManagersVisible(2, true);
            if (PlayBtn* storage = FirstOf(BuildingKind::Storage)) {
                ShowDown();
                PlaceArrowAtFigure(*storage);
            }
            return true;
        case 2:
            SetManagersVisible(3, true);
            if (PlayBtn* bank = FirstOf(BuildingKind::Bank)) {
                ShowDown();
                PlaceArrowAtFigure(*bank);
            }
            return true;
        case 3:
            // The figures need no change here. The step stays buyManager until OnUpagrapeFloor
            // ends the guide.
            if (PlayBtn* floor = FirstOf(BuildingKind::Floor)) {
                ShowFloor();
                const float raise = is3d ? kUpgradeRaise3d : kUpgradeRaise2d;
                PlaceArrowAt(UpgradeButtonOf(*floor), {0.0f, raise, 0.0f});
            }
            return true;
        default:
            return false;
    }
}

void Tutorial::OnUpagrapeFloor() {
    // An upgrade in this step ends the guide whatever the number of hires. The event is logged on
    // this path alone; OnLoad and Skip reach finish without it.
    if (currentState == State::buyManager) {
        HideArrow();
        currentState = State::finish;
        SetVideoButtonShown(true);
        if (Analytics) Analytics->LogEvent(kEndEvent, IAnalytics::kLevel, 1);
    }
    // A second restaurant means the player knows the game: the video button shows in any step.
    CityController* city = CityController::instance;
    MainMenuController* menu = MainMenuController::Instance;
    if (city && city->Floors.size() > 1 && menu && menu->PlayAdsBtn &&
        !menu->PlayAdsBtn->activeInHierarchy())
        SetVideoButtonShown(true);
}

void Tutorial::Skip() {
    HideArrow();
    currentState = State::finish;
    SetVehicleBodiesVisible(true, true, true);
    // The camera is told to stay where it is. Figures are reached through playBtns, so this covers
    // the buildings the last load collected.
    SetManagersVisible(3, true, false);
    SetVideoButtonShown(true);
}

void Tutorial::OnLoad() {
    HideArrow();
    SetVideoButtonShown(false);
    // Must come before the step is chosen: the branches below look up their buttons in this list.
    CollectPlayBtns();
    // A camera set by the scene is kept; while there is none, ShowFloor and ShowDown do nothing.
    if (is3d && !DragableCamera3d) DragableCamera3d = DragableCamera3d::instance;

    if (IsNewGame()) {
        currentState = State::clickFloor;
        SetVehicleBodiesVisible(true, true, false);
    } else {
        // What a load of this run hid while the game was still new (the start's own load comes
        // before the saved game's) shows again: the guide is past those steps for good.
        SetVehicleBodiesVisible(true, true, true);
        // Three hires count as finished after a load, even if the floor upgrade the arrow asked
        // for was never made.
        if (Manager::Count > 2) {
            currentState = State::finish;
            SetVideoButtonShown(true);
            SetManagersVisible(3, true, false);
        } else if (Manager::Count == 0) {
            // No hires, but the city has grown, say a floor at level 2. Setting clickBank first
            // lets OnBankSetCoins pass its own guard; it then shows the figures, points at the
            // floor's and leaves the step at buyManager.
            SetManagersVisible(3, false);
            currentState = State::clickBank;
            OnBankSetCoins();
        } else {
            // The step of the hires so far; the windows stay as they are (the load closed
            // those of before the return, and one opened since is the player's).
            SetManagersVisible(3, true);
            currentState = State::buyManager;
            // One hire puts the arrow on the warehouse figure, two on the bank's. The result is
            // ignored because it only decides whether to call BackToRoot.
            ShowStepAfterHires();
        }
    }

    // Only the new-game branch above leaves this step. The figures are hidden last, and that call
    // also moves the camera for each building it handles.
    if (currentState == State::clickFloor) {
        ShowFloor();
        if (PlayBtn* floor = FirstOf(BuildingKind::Floor)) PlaceArrowAt(floor->ArrowPos);
        SetManagersVisible(3, false);
    }
}

// ---- helpers ----

bool Tutorial::IsNewGame() {
    const CityController* city = CityController::instance;
    // A missing building makes the game count as not new, and these tests must precede the level
    // reads below, which dereference all three.
    if (!city || city->Floors.size() != 1 || !city->Floors.front() || !city->Storage || !city->Bank)
        return false;
    return city->Floors.front()->level == 1 && city->Storage->level == 1 &&
           city->Bank->level == 1 && Manager::Count == 0;
}

void Tutorial::CollectPlayBtns() {
    // Emptied before the city is checked, so without a city no buttons of an earlier load remain.
    playBtns.clear();
    CityController* city = CityController::instance;
    if (!city) return;
    // Inactive buildings and those without a play button are left out, so FirstOf returns null for
    // a kind that has none.
    auto add = [this](Building* building) {
        if (!building || !building->gameObject().activeInHierarchy()) return;
        PlayBtn* btn = building->gameObject().GetComponentInChildren<PlayBtn>();
        if (!btn) return;
        // A button that has not woken yet has not looked for its building.
        if (!btn->building) btn->building = building;
        playBtns.push_back(btn);
    };
    // This order decides two things: which floor FirstOf finds first, and where SetManagersVisible
    // points the camera last.
    add(city->Bank);
    add(city->Storage);
    for (Floor* floor : city->Floors) add(floor);
}

PlayBtn* Tutorial::FirstOf(BuildingKind kind) const {
    for (PlayBtn* btn : playBtns)
        if (btn && btn->building && btn->building->Kind() == kind) return btn;
    return nullptr;
}

engine::GameObject* Tutorial::FigureOf(const PlayBtn& btn) const {
    // The button holds only the general building interface, while the manager belongs to Building.
    // A null or different building casts to null and so gives no figure.
    auto* building = dynamic_cast<Building*>(btn.building);
    return building && building->manager ? &building->manager->gameObject() : nullptr;
}

engine::GameObject* Tutorial::UpgradeButtonOf(const PlayBtn& btn) const {
    auto* building = dynamic_cast<Building*>(btn.building);
    if (!building) return nullptr;
    auto* open = building->gameObject().GetComponentInChildren<OpenUpgrateBtn>(true);
    return open ? &open->gameObject() : nullptr;
}

void Tutorial::SetManagersVisible(int n, bool visible, bool moveCamera) {
    for (PlayBtn* btn : playBtns) {
        if (!btn || !btn->building) continue;
        const BuildingKind kind = btn->building->Kind();
        const bool floor = kind == BuildingKind::Floor && n >= 1;
        // The kinds add up with n: 1 takes the floors, 2 adds the warehouse, 3 adds the bank. With
        // n = 2 a bank button is passed over, camera included.
        if (!floor && !(kind == BuildingKind::Storage && n >= 2) &&
            !(kind == BuildingKind::Bank && n >= 3))
            continue;
        // Runs before the figure is looked up, so the camera moves even for a building without
        // one, and when hiding as well as showing.
        if (moveCamera) floor ? ShowFloor() : ShowDown();
        if (engine::GameObject* figure = FigureOf(*btn)) figure->SetActive(visible);
    }
}

// The first two flags choose the vehicles and the third is the state they get; vehicles not chosen
// keep theirs.
void Tutorial::SetVehicleBodiesVisible(bool truck, bool bankCars, bool visible) {
    CityController* city = CityController::instance;
    if (!city) return;
    if (truck && city->Storage && city->Storage->car && city->Storage->car->center)
        city->Storage->car->center->SetActive(visible);
    if (bankCars && city->Bank)
        for (CarController* car : city->Bank->cars)
            if (car && car->center) car->center->SetActive(visible);
}

void Tutorial::PlaceArrow(engine::Vec3 at) {
    if (!Arrow) return;
    // Moved before it is activated, so it never appears at its former place.
    Arrow->transform().SetPosition(at);
    Arrow->SetActive(true);
}

void Tutorial::PlaceArrowAt(engine::GameObject* target, engine::Vec3 raise) {
    // A null target leaves the arrow as it was, both in place and in visibility.
    if (target) PlaceArrow(target->transform().position() + raise);
}

void Tutorial::PlaceArrowAtFigure(const PlayBtn& btn) {
    PlaceArrowAt(FigureOf(btn), {0.0f, is3d ? kFigureRaise3d : kFigureRaise2d, 0.0f});
}

void Tutorial::HideArrow() {
    if (Arrow) Arrow->SetActive(false);
}

bool Tutorial::IsArrowShown() const { return Arrow && Arrow->activeInHierarchy(); }

engine::Vec3 Tutorial::ArrowPosition() const {
    return Arrow ? Arrow->transform().position() : engine::Vec3{};
}

void Tutorial::ShowFloor() {
    if (is3d && DragableCamera3d) DragableCamera3d->ShowFloor();
}

void Tutorial::ShowDown() {
    if (is3d && DragableCamera3d) DragableCamera3d->ShowDown();
}

void Tutorial::SetVideoButtonShown(bool shown) {
    MainMenuController* menu = MainMenuController::Instance;
    if (menu && menu->PlayAdsBtn) menu->PlayAdsBtn->SetActive(shown);
    // The banner comes and goes with it.
    if (menu) menu->FollowBanner();
}

void Tutorial::BackToRoot() {
    if (MainMenuController::Instance) MainMenuController::Instance->BackToRoot();
}

}  // namespace game
