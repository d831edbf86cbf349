/*
 * Checks that the camera's conversions between screen, viewport, world and clip space agree with
 * one another, and which cameras the scene-wide lookups return. The projection tests run once per
 * table entry: each entry configures a camera in the fixture's own scene, and screen points are
 * then sent out to the world and back by separate routes. The remaining tests build small scenes
 * by hand and change flags, activity and parents between lookups, so their steps depend on the
 * order in which they stand.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Camera;
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

struct CameraCase {
    const char* name;
    bool orthographic;
    Vec3 position;
    engine::Quat rotation;
    engine::Rect rect;
};

// A case prints as its name, which the ctest names then end in ("…/OrthoFacingForward"):
// without it the framework prints the raw bytes, a pointer among them.
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class CameraProjection : public ::testing::TestWithParam<CameraCase> {
  protected:
    // The scene owns the returned camera, so the pointer is good for the length of the test. The
    // fixture must therefore keep the scene as a member, not as a local here.
    Camera* Make() {
        const auto& p = GetParam();
        auto* obj = scene.CreateGameObject("cam");
        obj->transform().localPosition = p.position;
        obj->transform().localRotation = p.rotation;
        auto* cam = obj->AddComponent<Camera>();
        cam->orthographic = p.orthographic;
        cam->orthographicSize = 6.0f;
        cam->fieldOfView = 50.0f;
        cam->rect = p.rect;
        cam->SetScreen({1280, 720, 2.0f});
        return cam;
    }
    engine::Scene scene;
};

TEST_P(CameraProjection, ScreenAndWorldRoundTripAndAgreeWithTheMatrix) {
    Camera* cam = Make();
    // The z of each point is its depth from the camera. Some points lie outside the smaller
    // viewports on purpose, since the mapping must hold beyond the edges too.
    for (Vec3 s : {Vec3{0, 0, 10}, Vec3{640, 360, 1}, Vec3{1279, 15, 55.5f}, Vec3{300, 700, 3}}) {
        Vec3 w = cam->ScreenToWorldPoint(s);
        // The tolerance grows with depth because float error does: 0.004 at depth 1, 0.113 at
        // depth 55.5.
        ExpectNear(cam->WorldToScreenPoint(w), s, 2e-3f * (1.0f + s.z));
        // The GL matrix puts the same world point at the same place on the screen.
        auto clip = cam->viewProjectionMatrix().Apply(w);
        engine::Rect px = cam->pixelRect();
        // Dividing by w gives -1..1 across the viewport, which is then scaled to pixels. With px.x
        // and px.width both 640, a ratio of 0 lands at 960 and a ratio of -3 at 0, left of the
        // viewport.
        float sx = px.x + (clip[0] / clip[3] + 1.0f) * 0.5f * px.width;
        float sy = px.y + (clip[1] / clip[3] + 1.0f) * 0.5f * px.height;
        EXPECT_NEAR(sx, s.x, 0.05f);
        EXPECT_NEAR(sy, s.y, 0.05f);
    }
    // Depth: near maps to -1 and far to +1 in clip space.
    Vec3 nearPt = cam->ViewportToWorldPoint({0.3f, 0.6f, cam->nearClipPlane});
    Vec3 farPt = cam->ViewportToWorldPoint({0.3f, 0.6f, cam->farClipPlane});
    auto cn = cam->viewProjectionMatrix().Apply(nearPt);
    auto cf = cam->viewProjectionMatrix().Apply(farPt);
    EXPECT_NEAR(cn[2] / cn[3], -1.0f, 1e-3f);
    EXPECT_NEAR(cf[2] / cf[3], 1.0f, 1e-3f);
}

TEST_P(CameraProjection, ScreenRayPassesThroughTheScreenPointAtEveryDepth) {
    Camera* cam = Make();
    Vec3 s{200, 500, 0};
    engine::Ray ray = cam->ScreenPointToRay(s);
    EXPECT_NEAR(ray.direction.Length(), 1.0f, 1e-5f);
    // The direction has unit length, so d is a true distance along the ray.
    for (float d : {0.0f, 5.0f, 40.0f}) {
        Vec3 onScreen = cam->WorldToScreenPoint(ray.GetPoint(d));
        EXPECT_NEAR(onScreen.x, s.x, 0.02f);
        EXPECT_NEAR(onScreen.y, s.y, 0.02f);
    }
    // The ray starts on the near plane, although the screen point was given with z 0.
    EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-4f);
}

// Fields go by position: name, orthographic, position, rotation, rect. An empty {} leaves that
// field at its type's default.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraProjection,
    ::testing::Values(CameraCase{"OrthoFacingForward", true, {3, -2, -10}, {}, {}},
                      CameraCase{"OrthoTurnedInHalfViewport",
                                 true,
                                 {1, 2, 3},
                                 engine::Quat::Euler(20, -35, 10),
                                 {0.5f, 0.0f, 0.5f, 1.0f}},
                      CameraCase{"PerspectiveFacingForward", false, {0, 5, -30}, {}, {}},
                      CameraCase{"PerspectiveLookingDown",
                                 false,
                                 {-75, 40, -20},
                                 engine::Quat::Euler(35, 90, 0),
                                 {0.1f, 0.2f, 0.8f, 0.7f}}));

TEST(Camera, ViewportCentreMinusCornerIsHalfTheOrthographicWidthAndZeroInPerspective) {
    engine::Scene scene;
    auto* cam = scene.CreateGameObject("cam")->AddComponent<Camera>();
    cam->transform().localPosition = {10, 0, -10};
    cam->orthographicSize = 5.0f;
    cam->SetScreen({1280, 720, 1.0f});
    // Relies on a new camera being orthographic and unrotated, so world x runs along the view's
    // width. The size is half the height: 5 * 1280 / 720 gives about 8.89.
    float half =
        cam->ViewportToWorldPoint({0.5f, 0.5f, 0}).x - cam->ViewportToWorldPoint({0, 0, 0}).x;
    EXPECT_NEAR(half, 5.0f * 1280.0f / 720.0f, 1e-4f);
    cam->orthographic = false;
    // At depth 0 all perspective rays meet in the camera's position, so the two x values are
    // exactly equal.
    EXPECT_EQ(cam->ViewportToWorldPoint({0.5f, 0.5f, 0}).x, cam->ViewportToWorldPoint({0, 0, 0}).x);
    // A bottom-left screen pixel of an orthographic camera lands at the view's bottom-left.
    cam->orthographic = true;
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {10 - half, -5, 0}, 1e-4f);
}

TEST(Camera, FindMainPrefersTheFlaggedActiveCamera) {
    engine::Scene scene;
    EXPECT_EQ(Camera::FindMain(scene), nullptr);
    auto* ui = scene.CreateGameObject("ui")->AddComponent<Camera>();
    auto* hidden = scene.CreateGameObject("hidden")->AddComponent<Camera>();
    hidden->mainCamera = true;
    hidden->gameObject().SetActive(false);
    // The flagged camera is inactive, so the unflagged one is the fallback.
    EXPECT_EQ(Camera::FindMain(scene), ui);
    auto* main = scene.CreateGameObject("main")->AddComponent<Camera>();
    main->mainCamera = true;
    EXPECT_EQ(Camera::FindMain(scene), main);

    // Ties go by object creation, then by the order of an object's components, whatever the
    // order the cameras were made in; disabled, destroyed and other scenes' cameras do not count.
    engine::Scene other;
    other.CreateGameObject("elsewhere")->AddComponent<Camera>()->mainCamera = true;
    auto* late = ui->gameObject().AddComponent<Camera>();  // made last, on the first object
    late->mainCamera = true;
    EXPECT_EQ(Camera::FindMain(scene), late);
    ui->mainCamera = true;
    EXPECT_EQ(Camera::FindMain(scene), ui);
    ui->SetEnabled(false);
    EXPECT_EQ(Camera::FindMain(scene), late);
    // Takes both cameras on that object, ui and late. No flush follows, so being marked for
    // destruction is enough to be passed over.
    scene.Destroy(&ui->gameObject());
    EXPECT_EQ(Camera::FindMain(scene), main);
    main->mainCamera = false;
    hidden->mainCamera = false;
    EXPECT_EQ(Camera::FindMain(scene), main);  // none flagged: the first active one
}

TEST(Camera, FindActiveListsTheDrawnCamerasInWalkOrder) {
    engine::Scene scene, other;
    std::vector<Camera*> found;
    Camera::FindActive(scene, found);
    EXPECT_TRUE(found.empty());
    auto* a = scene.CreateGameObject("a")->AddComponent<Camera>();
    auto* b = scene.CreateGameObject("b")->AddComponent<Camera>();
    auto* off = scene.CreateGameObject("off")->AddComponent<Camera>();
    off->SetEnabled(false);
    auto* parent = scene.CreateGameObject("parent");
    auto* child = scene.CreateGameObject("child");
    child->transform().SetParent(&parent->transform());
    auto* hidden = child->AddComponent<Camera>();
    // Switches off the child's camera through its parent, while the child itself stays active.
    parent->SetActive(false);
    other.CreateGameObject("elsewhere")->AddComponent<Camera>();
    auto* second = a->gameObject().AddComponent<Camera>();  // made last, walked second
    Camera::FindActive(scene, found);
    EXPECT_EQ(found, (std::vector<Camera*>{a, second, b}));
    parent->SetActive(true);
    scene.Destroy(&b->gameObject());
    Camera::FindActive(scene, found);
    // The vector still held three cameras before this call, so the result replaces old contents
    // instead of adding to them.
    EXPECT_EQ(found, (std::vector<Camera*>{a, second, hidden}));
}

}  // namespace
