#pragma once
// Every call the city makes into the buildings, walkers and track points, in one place, so
// the city itself needs only their names.
#include <vector>

#include "engine/math/Vec3.h"
#include "game/economy/PlayerComtext.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace game {

class BankBuilding;
class CityController;
class Floor;
class PointInformer;
class Storage;
class UnitController;

namespace CityLinks {

// Makes a road object a plain track point (type trek) and returns it.
PointInformer* MakeRoadPoint(engine::GameObject& object);
// The track point on a road object, or null.
PointInformer* PointOf(engine::GameObject& object);
engine::Vec3 ObjectPosition(const PointInformer& point);
// Ascending by world x.
void SortByX(std::vector<PointInformer*>& points);
// True: idleAndAround (turns and stops); false: idle (stops on the way out only).
void SetTurning(PointInformer& point, bool turning);

// Gives a pedestrian the road, starts it and draws its walking speed.
UnitController* StartPedestrian(engine::GameObject& object, const std::vector<PointInformer*>& road,
                                bool is3d, engine::Random& random);
BankBuilding* InitBank(engine::GameObject& object, int lvl);
Storage* InitStorage(engine::GameObject& object, int lvl, const std::vector<PointInformer*>& road);

Floor* FloorOf(engine::GameObject& object);
PointInformer* StopPointOf(Floor& floor);
// Adds a stop to the warehouse truck's track (the truck keeps it sorted).
void AddTruckStop(Storage& storage, PointInformer* point);
void InitFloor(Floor& floor, int id, int lvl);
engine::GameObject& ObjectOf(Floor& floor);

// The production figures of the floors, the warehouse and the bank (0 for a missing one).
PlayerComtext::PassiveIncomeFigures Figures(const CityController& city);

}  // namespace CityLinks
}  // namespace game
