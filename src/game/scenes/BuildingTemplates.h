#pragma once
// The templates of the production chain: floor, warehouse, bank, the walker figure, the
// truck, the armoured car and the manager figure, for one presentation mode.
#include <string>

#include "engine/scene/Scene.h"

namespace game {

struct BuildingTemplateNames {
    static std::string Floor(bool is3d) { return is3d ? "Floor3d" : "Floor2d"; }
    static std::string Storage(bool is3d) { return is3d ? "Storage3d" : "Storage2d"; }
    static std::string Bank(bool is3d) { return is3d ? "Bank3d" : "Bank2d"; }
    // Workers, clients and pedestrians.
    static std::string Unit(bool is3d) { return is3d ? "Unit3d" : "Unit2d"; }
    static std::string Truck(bool is3d) { return is3d ? "Truck3d" : "Truck2d"; }
    static std::string ArmouredCar(bool is3d) { return is3d ? "ArmouredCar3d" : "ArmouredCar2d"; }
    static std::string ManagerFigure(bool is3d) {
        return is3d ? "ManagerFigure3d" : "ManagerFigure2d";
    }
};

void RegisterBuildingTemplates(engine::Scene& scene, bool is3d);

// One per template, each in its own file with its whole layout.
void RegisterFloorTemplate(engine::Scene& scene, bool is3d);
void RegisterStorageTemplate(engine::Scene& scene, bool is3d);
void RegisterBankTemplate(engine::Scene& scene, bool is3d);
void RegisterUnitTemplate(engine::Scene& scene, bool is3d);
void RegisterCarTemplates(engine::Scene& scene, bool is3d);
void RegisterManagerFigureTemplate(engine::Scene& scene, bool is3d);

}  // namespace game
