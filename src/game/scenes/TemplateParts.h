#pragma once
// Small builders for the building templates: named children with local positions.
#include <string>

#include "engine/math/Vec3.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/PointInformer.h"

namespace game::templates {

inline engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vec3 local = {}) {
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

inline engine::SpriteRenderer* Sprite(engine::GameObject& parent, const std::string& name, engine::Vec3 local,
                                      const std::string& sprite, int order = 0) {
    auto* s = Child(parent, name, local)->AddComponent<engine::SpriteRenderer>();
    s->sprite = sprite;
    s->sortingOrder = order;
    return s;
}

inline engine::Label* Text(engine::GameObject& parent, const std::string& name, engine::Vec3 local,
                           const std::string& text = {}) {
    auto* l = Child(parent, name, local)->AddComponent<engine::Label>();
    l->text = text;
    return l;
}

}  // namespace game::templates
