/*
 * Publishes the live 2D camera controller and turns finger movement from screen pixels into world
 * units.
 */
#include "game/ui/DragableCamera.h"

#include "engine/render/Camera.h"

namespace game {

DragableCamera::~DragableCamera() {
    // Only the published controller clears the pointer, so an old one torn down late leaves its
    // successor in place.
    if (instance == this) instance = nullptr;
}

void DragableCamera::Awake() {
    instance = this;
    BaseDragableCamera::Awake();
}

void DragableCamera::OnDestroy() {
    if (instance == this) instance = nullptr;
}

float DragableCamera::WorldPerPixel() const {
    const engine::Camera* cam = OwnCamera();
    if (!cam || !cam->orthographic) return 1.0f;
    const float pixels = cam->pixelRect().height;
    // A half height of 360 on 1440 pixels gives 2 * 360 / 1440 = 0.5 units per pixel.
    return pixels > 0.0f ? 2.0f * cam->OrthographicHalfHeight() / pixels : 1.0f;
}

float DragableCamera::FingerMovement(const engine::Touch& from, const engine::Touch& to) const {
    return (to.position.x - from.position.x) * WorldPerPixel();
}

}  // namespace game
