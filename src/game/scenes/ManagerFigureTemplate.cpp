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
//
// The figure and its play button take taps through click areas of their own: the figure's
// opens the roster, the button's starts the manager's play. Neither overlaps its building's.
//
// A hired manager's model is the template at his resource path ("characters/prefub/Doctor"):
// in 3D the model file with its clips, in 2D his standing figure "figureDoctor"; both blink
// (ManagerGlaza), in 2D by the eyes' sprite over the figure, in 3D by the model's twin with
// shut eyes.
#include "engine/render/Animation.h"
#include "engine/render/Color.h"
#include "game/managers/Manager.h"
#include "game/managers/ManagerGlaza.h"
#include "game/managers/PlayBuffBtn.h"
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
            m->PlayBuffBtn->AddComponent<PlayBuffBtn>()->manager = m;
            // The button's own click area, a finger wide; the figure's covers the figure.
            ClickArea(*m->PlayBuffBtn, is3d, m->PlayBuffBtn->transform().localPosition,
                      is3d ? engine::Vec3(1.8f, 1.8f, 1.8f) : engine::Vec3(56, 56, 0));
            ClickArea(root, is3d, at({0, 45}, {0, 1.2f, 0}),
                      is3d ? engine::Vec3(1.6f, 2.6f, 1.6f) : engine::Vec3(64, 100, 0));
            m->timeLbl = Text(root, "TimeLbl", at({0, 150}, {0, 5, 0}));
            engine::GameObject* badge = Child(root, "LockBadge", at({0, 130}, {0, 4.5f, 0}));
            m->lockTimeLbl = Text(*badge, "LockTimeLbl", {});
            m->iconSR = Sprite(root, "IconSR", at({40, 60}, {1, 2.5f, 0}), "iconSpeedScene", 9);
            m->dream = Sprite(root, "Dream", at({-40, 80}, {-1, 3, 0}), "managerDream", 9);
        });
    if (!is3d) {
        // The standing figures of the 2D city, over the slot's sprites and under the walkers.
        for (const ConfigBuff& row : Manager::Configs) {
            scene.RegisterTemplate(row.prefub, [icon = row.icon](engine::GameObject& root) {
                templates::Sprite(root, "Figure", {}, "figure" + icon, 9);
                // The eyes sit on the figure's head, 47 above its feet.
                engine::SpriteRenderer* eyes =
                    templates::Sprite(root, "Eyes", {0, 47, 0}, "managerEyesOpen", 9);
                auto* glaza = eyes->gameObject().AddComponent<ManagerGlaza>();
                glaza->spriteRenderer = eyes;
                glaza->galaz1 = "managerEyesOpen";
                glaza->galaz2 = "managerEyesShut";
            });
        }
        return;
    }
    // The manager models, by their resource paths: the model file of the same path, its clip
    // player starting with the files' default take. The figures face +z; turned to face the
    // camera, which looks along +x, and a little taller than the walkers. The eyes blink by
    // drawing the same model with shut eyes ("characters/eyesShut/Doctor") in its place.
    for (const ConfigBuff& row : Manager::Configs) {
        scene.RegisterTemplate(
            row.prefub, [path = row.prefub, icon = row.icon](engine::GameObject& root) {
                engine::GameObject* figure = templates::Child(root, "Figure");
                figure->transform().localRotation = engine::Quat::AngleAxis(-90.0f, {0, 1, 0});
                figure->transform().localScale = engine::Vec3::One() * 1.2f;
                engine::MeshRenderer* mesh = templates::Model(*figure, path);
                figure->AddComponent<engine::Animation>()->clip = Manager::IdleClips.front();
                auto* glaza = figure->AddComponent<ManagerGlaza>();
                glaza->meshRenderer = mesh;
                glaza->galaz1 = path;
                glaza->galaz2 = "characters/eyesShut/" + icon;
            });
    }
}

}  // namespace game
