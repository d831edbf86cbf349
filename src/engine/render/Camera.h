#pragma once
// A camera: what part of the world is drawn, and where on the screen. Plain data the backend
// reads; the conversions here are what the game uses to turn touches into world positions and
// rays. The camera looks along its transform's forward axis (+z), with +x right and +y up.
//
// Screen points are framebuffer pixels, origin bottom left; the z of a screen or viewport point
// is the distance in front of the camera along its forward axis. Viewport points are 0..1 over
// the camera's own viewport rectangle.
#include <array>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"
#include "engine/render/Color.h"
#include "engine/render/Ray.h"
#include "engine/render/ScreenInfo.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// A rectangle: x, y of the bottom-left corner, width, height.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
    constexpr bool operator==(const Rect&) const = default;
};

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;
    enum class ClearFlags { SolidColor, DepthOnly, Nothing };

    bool orthographic = true;
    // Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    // Half the least width the view shows (orthographic; 0: none): on a screen narrower than
    // that at orthographicSize (a phone held upright) the view grows to keep this width.
    float orthographicMinHalfWidth = 0.0f;
    // Half the view's height as drawn: orthographicSize, or more to keep the least width.
    float OrthographicHalfHeight() const {
        const float a = aspect();
        const float byWidth = a > 0.0f ? orthographicMinHalfWidth / a : 0.0f;
        return byWidth > orthographicSize ? byWidth : orthographicSize;
    }
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    // Perspective: on a screen narrower than this aspect (width / height; 0: none), the view
    // widens upwards and downwards to keep the width it would have at this aspect.
    float minAspect = 0.0f;
    // Tangent of half the vertical view as drawn (perspective).
    float TanHalfFov() const;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    // RGBA, 0..1.
    std::array<float, 4> backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Multiplies the colour of everything this camera draws, its background included (the
    // menu dims the city under a window this way, with no veil drawn over the whole screen).
    Color tint{};
    // The viewport as fractions of the screen.
    Rect rect{};
    // Cameras draw in increasing depth: a UI camera draws over the world's.
    float depth = 0.0f;
    // The game's main camera (what FindMain returns first).
    bool mainCamera = false;

    // The backend keeps this current; tests set it.
    void SetScreen(const ScreenInfo& screen) { screen_ = screen; }
    const ScreenInfo& screen() const { return screen_; }
    // The viewport in screen pixels.
    Rect pixelRect() const;
    float aspect() const;

    Mat4 worldToCameraMatrix() const;
    // Clip space with OpenGL's depth range (-1 at the near plane, +1 at the far plane).
    Mat4 projectionMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(Vec3 screen) const;

    // The first active camera flagged mainCamera, else the first active camera, else null.
    static Camera* FindMain(const Scene& scene);
    // Every enabled camera of an active object of the scene, in the order a walk over the
    // scene's objects, and over each one's components, would meet them. From the list of
    // cameras the engine keeps, so it costs the few cameras there are, not the scene's objects.
    static void FindActive(const Scene& scene, std::vector<Camera*>& out);

  private:
    // View-space point of a viewport point (z: distance in front of the camera).
    Vec3 ViewportToView(Vec3 viewport) const;
    ScreenInfo screen_{};
};

}  // namespace engine
