#pragma once
// The main camera with its pan controller, the markers of the city's two ends, and the scroll
// arrows on their own canvas ("ScrollArrows").
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game::CameraScene {

inline constexpr const char* kCamera = "Main Camera";
inline constexpr const char* kArrowsCanvas = "ScrollArrows";

// Creates the markers and the main camera (with DragableCamera or DragableCamera3d); returns
// the camera's object.
engine::GameObject* CreateMainCamera(engine::Scene& scene, bool is3d);
// The two arrows, wired to the controller created by CreateMainCamera.
engine::GameObject* CreateScrollArrows(engine::Scene& scene, bool is3d);

}  // namespace game::CameraScene
