#pragma once
// The city's templates: the quarter, the unlock button, the construction site and the city
// object holding the authored grid.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game::CityScene {

inline constexpr const char* kQuarter = "city/Quarter";
inline constexpr const char* kUnlockFloorBtn = "city/UnlockFloorBtn";
inline constexpr const char* kTimerBuilding = "city/TimerBuilding";
inline constexpr const char* kCity = "city/City";
// The construction site's video button (PlayAdsTime), a child of the site.
inline constexpr const char* kPlayAdsTimeBtn = "PlayAdsTimeBtn";

void RegisterTemplates(engine::Scene& scene, bool is3d);

}  // namespace game::CityScene
