#pragma once
// The floating-label templates and the scene's label pool object built from them.
#include "engine/scene/Scene.h"

namespace game {

class GuiPool;

namespace label_pool {
// Template names; pooled copies are named after them with their slot number.
inline constexpr const char* kGuiLbl = "GuiLbl";
inline constexpr const char* kGuiManagerLbl = "GuiManagerLbl";
inline constexpr const char* kGuiPool = "GuiPool";
// Copies made when the pool is created; both caches grow by one when all are out.
inline constexpr int kGuiLblCopies = 10;
inline constexpr int kGuiManagerLblCopies = 5;
}  // namespace label_pool

// Registers the two label templates and the pool template (again is harmless).
void RegisterLabelPoolTemplates(engine::Scene& scene);
// Registers the templates and creates the label pool object, which publishes itself in
// GuiPool::guiPool. Create it before the application object so its injection finds it.
GuiPool* CreateLabelPool(engine::Scene& scene, engine::GameObject* parent = nullptr);

}  // namespace game
