/*
 * Runs the registrars with one shared is3d, so the armoured car name the bank asks for is
 * registered for the same mode.
 */
#include "game/scenes/BuildingTemplates.h"

namespace game {

void RegisterBuildingTemplates(engine::Scene& scene, bool is3d) {
    RegisterUnitTemplate(scene, is3d);
    RegisterCarTemplates(scene, is3d);
    RegisterManagerFigureTemplate(scene, is3d);
    RegisterFloorTemplate(scene, is3d);
    RegisterStorageTemplate(scene, is3d);
    RegisterBankTemplate(scene, is3d);
}

}  // namespace game
