// The walker figure: floor workers, floor clients and city pedestrians share it.
//
//   part     2D (px)      3D (m)        sprite            order  shown
//   Body     (0, 0)       (0, 0, 0)     "unitBody"        10     yes
//   Dress    (0, 10)      (0, 0.6, 0)   "dress0"          11     yes
//   Hair     (0, 46)      (0, 1.6, 0)   "hair0"           11     yes
//   Hat      (0, 58)      (0, 1.9, 0)   "cookHat"         12     yes (workers and
//                                                                    customised figures hide it)
//   Coin     (18, 24)     (0.5, 1, 0)   "coinCarry"       12     yes: a new worker carries one
//   Brick    (-16, 20)    (-0.4, 1, 0)  "tray"            12     while walking +1
//   Dream    (30, 90)     (0.8, 2.6, 0) bubble "dreamBubble", picture under it
//
// In 3D each part is a model the part's sprite stands for (tinted by its colour, shown with
// it): Body "characters/unit" (the animated figure, FigureView3d picks its clip), Dress
// "characters/dress", Hair "characters/hair", Hat "characters/cookHat", Coin "props/coin",
// Brick "props/tray"; the thought bubble stays a sprite facing the camera.
//
// Template speeds: 2D 300 px/s, 3D 10 m/s. Clients get s + [-200, -100] (2D) or
// s + [5 - s, 5] (3D); pedestrians s + [0, 200] or s + [5 - s, 20]. A pedestrian stops
// IdleTime = 1 s at each end of the road.
#include "engine/render/Animation.h"
#include "engine/render/Color.h"
#include "game/buildings/BrickView.h"
#include "game/buildings/FigureView3d.h"
#include "game/buildings/UnitController.h"
#include "game/scenes/BuildingTemplates.h"
#include "game/scenes/TemplateParts.h"

namespace game {

void RegisterUnitTemplate(engine::Scene& scene, bool is3d) {
    scene.RegisterTemplate(BuildingTemplateNames::Unit(is3d), [is3d](engine::GameObject& root) {
        using namespace templates;
        auto at = [is3d](engine::Vec3 px, engine::Vec3 m) { return is3d ? m : px; };
        auto* unit = root.AddComponent<UnitController>();
        unit->is3d = is3d;
        unit->Speed = is3d ? 10.0f : 300.0f;
        unit->IdleTime = 1.0;

        engine::SpriteRenderer* body = Sprite(root, "Body", {}, "unitBody", 10);
        unit->Dress = Sprite(root, "Dress", at({0, 10}, {0, 0.6f, 0}), "dress0", 11);
        unit->Hair = Sprite(root, "Hair", at({0, 46}, {0, 1.6f, 0}), "hair0", 11);
        unit->hat = Sprite(root, "Hat", at({0, 58}, {0, 1.9f, 0}), "cookHat", 12);
        unit->coin = Sprite(root, "Coin", at({18, 24}, {0.5f, 1, 0}), "coinCarry", 12);

        auto* brick = root.AddComponent<BrickView>();
        brick->character = unit;
        brick->sprite = Sprite(root, "Brick", at({-16, 20}, {-0.4f, 1, 0}), "tray", 12);

        if (is3d) {
            Model(body->gameObject(), "characters/unit");
            body->gameObject().AddComponent<engine::Animation>()->clip = "idle";
            Model(unit->Dress->gameObject(), "characters/dress");
            Model(unit->Hair->gameObject(), "characters/hair");
            Model(unit->hat->gameObject(), "characters/cookHat");
            Model(unit->coin->gameObject(), "props/coin");
            unit->coin->transform().localScale = engine::Vec3::One() * 0.6f;
            Model(brick->sprite->gameObject(), "props/tray");
            auto* view = root.AddComponent<FigureView3d>();
            view->unit = unit;
            view->figure = &body->gameObject();
        }

        engine::SpriteRenderer* bubble =
            Sprite(root, "Dream", at({30, 90}, {0.8f, 2.6f, 0}), "dreamBubble", 13);
        unit->Dream = &bubble->gameObject();
        unit->DreamSR = Sprite(*unit->Dream, "DreamItem", {}, "dreamBurger", 14);
        unit->DreamItem = {"dreamBurger", "dreamFries", "dreamCola", "dreamIceCream"};

        // The last entry of each list is never picked by a customised figure.
        unit->castomerHair = {"hair1", "hair2", "hair3", "hairBald"};
        unit->castomerDress = {"dress1", "dress2", "dress3", "dress4", "dressCook"};
        unit->castomerHairColor = {
            {0.15f, 0.1f, 0.05f, 1}, {0.9f, 0.75f, 0.3f, 1}, {0.6f, 0.2f, 0.1f, 1}, {1, 1, 1, 1}};
        unit->castomerDressColor = {{0.8f, 0.2f, 0.2f, 1},
                                    {0.2f, 0.4f, 0.8f, 1},
                                    {0.3f, 0.7f, 0.3f, 1},
                                    {0.9f, 0.8f, 0.2f, 1},
                                    {1, 1, 1, 1}};
    });
}

}  // namespace game
