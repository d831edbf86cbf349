#pragma once
// Small builders for the building templates: named children with local positions.
#include <string>
#include <string_view>

#include "engine/math/Vec3.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Label.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/PointInformer.h"
#include "game/economy/OpenUpgrateBtn.h"

namespace game::templates {

inline engine::GameObject* Child(engine::GameObject& parent, const std::string& name,
                                 engine::Vec3 local = {}) {
    engine::GameObject* o = parent.scene().CreateGameObject(name, &parent);
    o->transform().localPosition = local;
    return o;
}

inline PointInformer* Point(engine::GameObject& parent, const std::string& name, engine::Vec3 local,
                            PointType type, engine::GameObject* building = nullptr) {
    auto* p = Child(parent, name, local)->AddComponent<PointInformer>();
    p->pointType = type;
    if (building) p->building = engine::HandleOf(building);
    return p;
}

inline engine::SpriteRenderer* Sprite(engine::GameObject& parent, const std::string& name,
                                      engine::Vec3 local, const std::string& sprite,
                                      int order = 0) {
    auto* s = Child(parent, name, local)->AddComponent<engine::SpriteRenderer>();
    s->sprite = sprite;
    s->sortingOrder = order;
    return s;
}

// The flat 2D look of a building or decoration: a sprite on the object itself, under everything
// that stands or moves on it (sortingOrder kGroundOrder for ground, kBuildingOrder for bodies).
inline constexpr int kGroundOrder = -30;
inline constexpr int kRoadOrder = -20;
inline constexpr int kBuildingOrder = 1;
// Buttons and bars standing in the world, over walkers and indicators.
inline constexpr int kUiOrder = 24;
inline engine::SpriteRenderer* Look(engine::GameObject& object, const std::string& sprite,
                                    int order) {
    auto* s = object.AddComponent<engine::SpriteRenderer>();
    s->sprite = sprite;
    s->sortingOrder = order;
    return s;
}

// The 3D look of an object: the model at that resource path (the generated models live under
// "city/", "buildings/", "vehicles/", "characters/" and "props/").
inline engine::MeshRenderer* Model(engine::GameObject& object, std::string_view model,
                                   bool castShadows = true) {
    auto* m = object.AddComponent<engine::MeshRenderer>();
    m->model = model;
    m->castShadows = castShadows;
    return m;
}

inline engine::Label* Text(engine::GameObject& parent, const std::string& name, engine::Vec3 local,
                           const std::string& text = {}) {
    auto* l = Child(parent, name, local)->AddComponent<engine::Label>();
    l->text = text;
    return l;
}

// A click area on `on` (a direct child of the building's root), given by its centre and size in
// the building's own coordinates: a flat rectangle in 2D (size's z unused), a box in 3D.
inline void ClickArea(engine::GameObject& on, bool is3d, engine::Vec3 centre, engine::Vec3 size) {
    const engine::Vec3 local = centre - on.transform().localPosition;
    if (is3d) {
        auto* box = on.AddComponent<engine::BoxCollider>();
        box->center = local;
        box->size = size;
    } else {
        auto* rect = on.AddComponent<engine::Collider2D>();
        rect->offsetX = local.x;
        rect->offsetY = local.y;
        rect->width = size.x;
        rect->height = size.y;
    }
}

// The building's button that opens its upgrade window, at `local` (2D: a little nearer the
// camera than the building's own click area, so the tap reaches the button first).
inline void OpenUpgradeButton(engine::GameObject& root, BaseUpgradeObj& building, bool is3d,
                              engine::Vec3 local) {
    engine::GameObject* open = Child(root, "OpenUpgrateBtn", local);
    open->AddComponent<OpenUpgrateBtn>()->UpgradeObj = &building;
    Look(*open, "upgradeBtn", kUiOrder);
    ClickArea(*open, is3d, local, is3d ? engine::Vec3(3, 3, 3) : engine::Vec3(64, 64, 0));
}

}  // namespace game::templates
