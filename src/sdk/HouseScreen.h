#pragma once
// What the offline services' own screens share: their canvases over everything the game draws,
// and the widgets they are made of, in canvas units (720 tall, at least 560 wide).
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace sdk::house {

// Over the game's windows (50) and its overlay (100): these screens cover the game.
inline constexpr int kScreenOrder = 200;
// The banner lies over the city and its display, under the game's windows.
inline constexpr int kBannerOrder = 40;

inline engine::GameObject* Canvas(engine::Scene& scene, const char* name, int order) {
    engine::GameObject* root = scene.CreateGameObject(name);
    root->AddComponent<engine::Canvas>()->sortingOrder = order;
    return root;
}

// A widget placed by `pivot` at `offset` from `anchor` of its parent.
template <typename W>
W* Place(W* w, engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size,
         engine::Vec2 pivot = {0.5f, 0.5f}) {
    w->anchor = anchor;
    w->pivot = pivot;
    w->offset = offset;
    w->size = size;
    return w;
}

inline engine::SpriteWidget* Sprite(engine::GameObject* parent, const std::string& name,
                                    const char* sprite, engine::Vec2 anchor, engine::Vec2 offset,
                                    engine::Vec2 size) {
    auto* w = parent->scene().CreateGameObject(name, parent)->AddComponent<engine::SpriteWidget>();
    w->sprite = sprite;
    return Place(w, anchor, offset, size);
}

inline engine::LabelWidget* Text(engine::GameObject* parent, const std::string& name,
                                 engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size,
                                 float font, engine::Color colour) {
    auto* w = parent->scene().CreateGameObject(name, parent)->AddComponent<engine::LabelWidget>();
    w->fontSize = font;
    w->color = colour;
    return Place(w, anchor, offset, size);
}

}  // namespace sdk::house
