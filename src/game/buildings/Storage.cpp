/*
 * Sets up the warehouse and lets its truck follow the building's state. Init must run first: it
 * loads the level's configuration, creates the truck on the city road and fills the pile. Later
 * configuration changes and manager buffs are forwarded to the truck, if one was created.
 */
#include "game/buildings/Storage.h"

#include "game/buildings/BuildingText.h"
#include "game/buildings/CarController.h"
#include "game/buildings/PileView.h"
#include "game/config/Configs.h"
#include "game/ui/Tutorial.h"

namespace game {

void Storage::Init(int lvl, const std::vector<PointInformer*>& treck) {
    if (!BeginInit("Storage")) return;
    config = Configs::instance->GetStorage(lvl);
    CarTrackPoints = treck;
    level = config.Level;

    car = CreateCar(CarPrefub, CarTrackPoints, 0);
    if (car) {
        if (StopPoint) car->AddNewPoint(StopPoint);
        if (IdleManagerPoint) car->AddNewPoint(IdleManagerPoint);
    }

    SetLevelText();
    coins = PileView::Collect(CoinsPoint, is3d);
    RefreshPile();
    StartLevelUp();
    CreateManagerFigure();
    FollowLanguage();
    maxCapacity = config.MaxCapacity;
}

void Storage::OnCoinsAdded(double /*count*/) {
    if (Tutorial::Instance) Tutorial::Instance->OnStorageSetCoins();
}

void Storage::ApplyConfig() {
    if (car) car->SetConfig(config);
    maxCapacity = config.MaxCapacity;
}

// The key has no placeholder: the level shows only where a translation asks for it.
std::string Storage::GetTitle() { return FormatKey(Localization.get(), "Склад", level); }

// Repeated calls move the deadline instead of adding up: calls at frames 100 and 105 give 115, not
// 120.
void Storage::Play() { PlayFrame = Frame() + 10; }

void Storage::BuffWalkers(const ConfigBuff& configBuff) {
    if (car) car->SetBuff(configBuff.buffLoadSpeed, configBuff.buffSpeed, configBuff.durationBuff);
}

void Storage::StopWalkers() {
    if (car) car->StopBuff();
}

}  // namespace game
