// The manager figure that stands beside every building. Empty until a manager is hired.
//
//   child                    2D (px)     3D (m)          what
//   EmptyManager             (0, 0)      (0, 0, 0)       placeholder sprite "emptyManager"
//   Model                    (0, 0)      (0, 0, 0)       the hired manager's model goes here
//   PlayBuffBtn              (0, 110)    (0, 4, 0)       play button "playBuffBtn" (skill tint)
//     PlayBuffIcon           (0, 0)                      buff kind icon
//   TimeLbl                  (0, 150)    (0, 5, 0)       play time left
//   LockBadge / LockTimeLbl  (0, 130)    (0, 4.5, 0)     rest time left
//   IconSR                   (40, 60)    (1, 2.5, 0)     buff kind sprite in the scene
//   Dream                    (-40, 80)   (-1, 3, 0)      skill-tinted bubble
#include "engine/render/Animation.h"
#include "engine/render/Color.h"
#include "game/managers/Manager.h"
#include "game/scenes/BuildingTemplates.h"
#include "game/scenes/TemplateParts.h"

namespace game {

void RegisterManagerFigureTemplate(engine::Scene& scene, bool is3d) {
    scene.RegisterTemplate(
        BuildingTemplateNames::ManagerFigure(is3d), [is3d](engine::GameObject& root) {
            using namespace templates;
            auto at = [is3d](engine::Vec3 px, engine::Vec3 m) { return is3d ? m : px; };
            auto* m = root.AddComponent<Manager>();
            m->luserColor = {0.45f, 0.8f, 0.35f, 1};
            m->normColor = {0.3f, 0.55f, 0.95f, 1};
            m->goodColor = {0.95f, 0.6f, 0.15f, 1};
            m->speedIcon = "iconSpeedScene";
            m->speedLoadIcon = "iconLoadScene";
            m->priceIcon = "iconPriceScene";
            m->EmptyManager = &Sprite(root, "EmptyManager", {}, "emptyManager", 8)->gameObject();
            m->model = Child(root, "Model");
            m->PlayBuffBtn =
                &Sprite(root, "PlayBuffBtn", at({0, 110}, {0, 4, 0}), "playBuffBtn", 15)
                     ->gameObject();
            m->PlayBuffIcon = Sprite(*m->PlayBuffBtn, "PlayBuffIcon", {}, "IconSpeed", 16);
            m->timeLbl = Text(root, "TimeLbl", at({0, 150}, {0, 5, 0}));
            engine::GameObject* badge = Child(root, "LockBadge", at({0, 130}, {0, 4.5f, 0}));
            m->lockTimeLbl = Text(*badge, "LockTimeLbl", {});
            m->iconSR = Sprite(root, "IconSR", at({40, 60}, {1, 2.5f, 0}), "iconSpeedScene", 9);
            m->dream = Sprite(root, "Dream", at({-40, 80}, {-1, 3, 0}), "managerDream", 9);
        });
    if (!is3d) return;
    // The manager models, by their resource paths: the model file of the same path, its clip
    // player starting with the files' default take. The figures face +z; turned to face the
    // camera, which looks along +x, and a little taller than the walkers.
    for (const ConfigBuff& row : Manager::Configs) {
        scene.RegisterTemplate(row.prefub, [path = row.prefub](engine::GameObject& root) {
            engine::GameObject* figure = templates::Child(root, "Figure");
            figure->transform().localRotation = engine::Quat::AngleAxis(-90.0f, {0, 1, 0});
            figure->transform().localScale = engine::Vec3::One() * 1.2f;
            templates::Model(*figure, path);
            figure->AddComponent<engine::Animation>()->clip = Manager::IdleClips.front();
        });
    }
}

}  // namespace game
