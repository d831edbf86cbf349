#include "game/scenes/LabelPoolTemplates.h"

#include "engine/render/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "game/ui/GuiLbl.h"
#include "game/ui/GuiManagerLbl.h"
#include "game/ui/GuiPool.h"

namespace game {

namespace {

// A label that holds fully visible for most of its life, then fades out while growing a
// little, so the amount stays readable.
template <typename LabelKind>
void BuildLabel(engine::GameObject& root, engine::Color addManyColor) {
    auto* text = root.AddComponent<engine::Label>();
    auto* alpha = root.AddComponent<engine::TweenAlpha>();
    alpha->from = 1.0f;
    alpha->to = 0.0f;
    alpha->animationCurve = engine::AnimationCurve{{0.0f, 0.0f}, {0.6f, 0.0f}, {1.0f, 1.0f}};
    auto* scale = root.AddComponent<engine::TweenScale>();
    scale->from = engine::Vec3::One();
    scale->to = engine::Vec3{1.3f, 1.3f, 1.0f};
    scale->animationCurve = engine::AnimationCurve{{0.0f, 0.0f}, {0.3f, 1.0f}, {1.0f, 1.0f}};

    auto* lbl = root.AddComponent<LabelKind>();
    lbl->label = engine::HandleOf(text);
    lbl->tweenAlpha = engine::HandleOf(alpha);
    lbl->tweenScale = engine::HandleOf(scale);
    lbl->AddManyColor = addManyColor;
}

}  // namespace

void RegisterLabelPoolTemplates(engine::Scene& scene) {
    // Coins are gold, manager buffs green.
    scene.RegisterTemplate(label_pool::kGuiLbl, [](engine::GameObject& root) {
        BuildLabel<GuiLbl>(root, engine::Color{1.0f, 0.84f, 0.0f, 1.0f});
    });
    scene.RegisterTemplate(label_pool::kGuiManagerLbl, [](engine::GameObject& root) {
        BuildLabel<GuiManagerLbl>(root, engine::Color{0.3f, 1.0f, 0.3f, 1.0f});
    });
    scene.RegisterTemplate(label_pool::kGuiPool, [](engine::GameObject& root) {
        // The caches are filled when the pool wakes, after this factory returns.
        root.AddComponent<GuiPool>(std::vector<GOPool::ObjectCache>{
            GOPool::ObjectCache(label_pool::kGuiLbl, label_pool::kGuiLblCopies, true),
            GOPool::ObjectCache(label_pool::kGuiManagerLbl, label_pool::kGuiManagerLblCopies, true),
        });
    });
}

GuiPool* CreateLabelPool(engine::Scene& scene, engine::GameObject* parent) {
    RegisterLabelPoolTemplates(scene);
    engine::GameObject* root = scene.Instantiate(label_pool::kGuiPool, {}, {}, parent);
    return root ? root->GetComponent<GuiPool>() : nullptr;
}

}  // namespace game
