/*
 * Converts points between world, viewport and screen, builds the view and projection matrices, and
 * finds a scene's cameras. World and screen points meet in viewport form, with z carrying the
 * distance in front of the camera throughout. Matrices and point conversions take their extents
 * from the same helpers, so a change to one of those helpers moves drawing and picking together.
 * Both searches read a shared list that the constructor adds to and the destructor removes from.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Every camera there is: widgets ask for the main camera every frame, and a scene holds
// thousands of objects but a few cameras.
std::vector<Camera*>& AllCameras() {
    // Built on first use, so it exists even for a camera constructed during static initialisation.
    static std::vector<Camera*> all;
    return all;
}

}  // namespace

Camera::Camera() { AllCameras().push_back(this); }

Camera::~Camera() { std::erase(AllCameras(), this); }

Rect Camera::pixelRect() const {
    auto w = static_cast<float>(screen_.width), h = static_cast<float>(screen_.height);
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// Half the width is this tangent times the aspect, so scaling by minAspect / a holds the width. At
// 60 degrees, minAspect 1 and aspect 0.5, 0.577 becomes 1.155, and 1.155 * 0.5 is 0.577 again.
float Camera::TanHalfFov() const {
    const float t = std::tan(fieldOfView * 0.5f * (3.14159265358979f / 180.0f));
    const float a = aspect();
    return minAspect > 0.0f && a > 0.0f && a < minAspect ? t * minAspect / a : t;
}

Mat4 Camera::worldToCameraMatrix() const {
    return Mat4::WorldToView(transform().position(), transform().rotation());
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic)
        return Mat4::Orthographic(OrthographicHalfHeight() * aspect(), OrthographicHalfHeight(),
                                  nearClipPlane, farClipPlane);
    // Perspective takes an angle and applies tan itself, so the widened tangent is turned back
    // into degrees first.
    const float fov = 2.0f * std::atan(TanHalfFov()) * (180.0f / 3.14159265358979f);
    return Mat4::Perspective(fov, aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 v = transform().rotation().Inverse() * (world - transform().position());
    // In perspective the extents grow with v.z. Behind the camera they turn negative and mirror x
    // and y, so a caller must check that the returned z is positive before using the point.
    float halfH = orthographic ? OrthographicHalfHeight() : v.z * TanHalfFov();
    float halfW = halfH * aspect();
    // A point in the camera's own plane has no perspective projection; keep it at the centre.
    float nx = halfW != 0.0f ? v.x / halfW : 0.0f;
    float ny = halfH != 0.0f ? v.y / halfH : 0.0f;
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, v.z};
}

Vec3 Camera::ViewportToView(Vec3 viewport) const {
    float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    float halfH = orthographic ? OrthographicHalfHeight() : viewport.z * TanHalfFov();
    float halfW = halfH * aspect();
    return {nx * halfW, ny * halfH, viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return transform().position() + transform().rotation() * ViewportToView(viewport);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    Rect r = pixelRect();
    float vx = r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f;
    float vy = r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f;
    return {vx, vy, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    Vec3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform().rotation() * Vec3{0, 0, 1});
    // Perspective rays spread from the camera's position, so the direction depends on the
    // near-plane point; this needs a nonzero nearClipPlane. Orthographic rays are parallel and all
    // take the forward axis.
    return Ray(onNear, onNear - transform().position());
}

namespace {

// Whether a walk over the scene's objects in order, and over each one's components in order,
// meets camera a before camera b.
bool WalkedBefore(const Camera* a, const Camera* b) {
    const GameObject& oa = a->gameObject();
    const GameObject& ob = b->gameObject();
    if (&oa != &ob) return oa.creationOrder() < ob.creationOrder();
    // Both cameras sit on one object here, so whichever turns up first among its components wins.
    for (const auto& c : oa.components()) {
        if (c.get() == a) return true;
        if (c.get() == b) return false;
    }
    return false;
}

bool Drawable(const Camera* cam, const Scene& scene) {
    // A listed camera may not be on an object yet, so attached() is tested before anything that
    // reaches for its scene or object.
    if (!cam->attached() || &cam->scene() != &scene || !cam->enabled()) return false;
    const GameObject& obj = cam->gameObject();
    return obj.activeInHierarchy() && !obj.IsDestroying();
}

}  // namespace

// What a walk over the scene's objects in order, and over each one's components in order,
// would meet first.
Camera* Camera::FindMain(const Scene& scene) {
    Camera* main = nullptr;
    Camera* first = nullptr;
    // The list is in construction order, which need not be walk order, so one pass keeps the
    // earliest of each kind by WalkedBefore instead of stopping at the first match.
    for (Camera* cam : AllCameras()) {
        if (!Drawable(cam, scene)) continue;
        if (!first || WalkedBefore(cam, first)) first = cam;
        if (cam->mainCamera && (!main || WalkedBefore(cam, main))) main = cam;
    }
    return main ? main : first;
}

void Camera::FindActive(const Scene& scene, std::vector<Camera*>& out) {
    out.clear();
    for (Camera* cam : AllCameras())
        if (Drawable(cam, scene)) out.push_back(cam);
    std::sort(out.begin(), out.end(), WalkedBefore);
}

}  // namespace engine
