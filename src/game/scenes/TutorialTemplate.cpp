// The guide's arrow: "Arrow" stands where the guide points (the tip of the arrow), hidden until
// the guide places it; its child "Sprite" ("tutorialArrow") bobs above that point, over every
// sprite of the city and the buttons standing in it. In 3D the sprite stands up facing the
// camera like the other signs over the buildings, drawn larger so that it reads from afar.
//
//                 2D (px)      3D (m)
//   bob height    18           0.6
//   sprite scale  1            2
#include "game/scenes/TutorialTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/scenes/TemplateParts.h"
#include "game/ui/ArrowBob.h"
#include "game/ui/DragableCamera3d.h"
#include "game/ui/Tutorial.h"

namespace game::tutorial {

namespace {
constexpr int kArrowOrder = templates::kUiOrder + 2;
}

Tutorial* CreateTutorial(engine::Scene& scene, bool is3d) {
    engine::GameObject* root = scene.CreateGameObject(kTutorial);
    engine::GameObject* arrow = templates::Child(*root, kArrow);
    arrow->SetActive(false);
    engine::SpriteRenderer* sprite =
        templates::Sprite(*arrow, "Sprite", {}, "tutorialArrow", kArrowOrder);
    auto* bob = sprite->gameObject().AddComponent<ArrowBob>();
    bob->height = is3d ? 0.6f : 18.0f;
    if (is3d) sprite->transform().localScale = engine::Vec3::One() * 2.0f;

    auto* guide = root->AddComponent<Tutorial>();
    guide->Arrow = arrow;
    guide->is3d = is3d;
    guide->DragableCamera3d = is3d ? DragableCamera3d::instance : nullptr;
    return guide;
}

}  // namespace game::tutorial
