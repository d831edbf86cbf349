// The warehouse truck and the bank's armoured car.
//
//   2D: "Center" holds the body sprite, one sprite per driving diagonal
//       (truck "truck_rU/rD/lU/lD", armoured car "armoured_rU/rD/lU/lD"), and four coin
//       groups, one per diagonal, of five coin sprites each, stacked 6 px apart:
//         CoinsPoint1 (left-down)  at (-14, 20)    CoinsPoint2 (left-up)   at (-14, 26)
//         CoinsPoint3 (right-up)   at ( 14, 26)    CoinsPoint4 (right-down) at ( 14, 20)
//   3D: "Center" holds the body model ("truckModel" / "armouredModel", models
//       "vehicles/truck" / "vehicles/armoured", facing -x) and "Coins" with six coin models
//       stacked 0.25 m apart; Center turns to the driving direction, and along the road the
//       model turns itself (VehicleView3d).
//   Both: the load label "CoinCountLbl" 2D (0, 70), 3D (0, 3.5, 0).
#include "game/buildings/CarController.h"
#include "game/buildings/FigureView3d.h"
#include "game/scenes/BuildingTemplates.h"
#include "game/scenes/TemplateParts.h"

namespace game {
namespace {

void BuildCar(engine::GameObject& root, bool is3d, bool isBank) {
    using namespace templates;
    auto* car = root.AddComponent<CarController>();
    car->is3d = is3d;
    car->isBank = isBank;
    const std::string kind = isBank ? "armoured" : "truck";
    engine::GameObject* center = Child(root, "Center");
    car->center = center;
    if (is3d) {
        engine::GameObject* body = Child(*center, kind + "Model");
        Model(*body, isBank ? "vehicles/armoured" : "vehicles/truck");
        root.AddComponent<VehicleView3d>()->body = body;
        car->coins = Child(*center, "Coins", {0, 1.5f, -1});
        for (int i = 0; i < 6; ++i)
            Model(*Child(*car->coins, "Coin" + std::to_string(i),
                         {0, 0.25f * static_cast<float>(i), 0}),
                  "props/coin");
        car->CoinCountLbl = Text(root, "CoinCountLbl", {0, 3.5f, 0});
    } else {
        car->rU = kind + "_rU";
        car->rD = kind + "_rD";
        car->lU = kind + "_lU";
        car->lD = kind + "_lD";
        car->renderer = Sprite(*center, "Body", {}, car->rU, 5);
        const engine::Vec3 groupAt[] = {{-14, 20}, {-14, 26}, {14, 26}, {14, 20}};
        engine::GameObject* groups[4];
        for (int g = 0; g < 4; ++g) {
            groups[g] = Child(*center, "CoinsPoint" + std::to_string(g + 1), groupAt[g]);
            for (int i = 0; i < 5; ++i)
                Sprite(*groups[g], "Coin" + std::to_string(i), {0, 6.0f * static_cast<float>(i)},
                       "coinStack", 6);
            groups[g]->SetActive(g == 2);  // facing right-up until the first move
        }
        car->CoinsPoint1 = groups[0];
        car->CoinsPoint2 = groups[1];
        car->CoinsPoint3 = groups[2];
        car->CoinsPoint4 = groups[3];
        car->CoinCountLbl = Text(root, "CoinCountLbl", {0, 70});
    }
}

}  // namespace

void RegisterCarTemplates(engine::Scene& scene, bool is3d) {
    scene.RegisterTemplate(BuildingTemplateNames::Truck(is3d),
                           [is3d](engine::GameObject& root) { BuildCar(root, is3d, false); });
    scene.RegisterTemplate(BuildingTemplateNames::ArmouredCar(is3d),
                           [is3d](engine::GameObject& root) { BuildCar(root, is3d, true); });
}

}  // namespace game
