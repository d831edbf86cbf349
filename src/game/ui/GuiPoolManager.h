#pragma once
#include "game/ui/IGuiPoolManager.h"

namespace game {

// The label pool itself arrives with the floating labels; until then nothing is spawned.
class GuiPoolManager final : public IGuiPoolManager {
public:
    void SetPool(GOPool* p) override { pool = p; }
    engine::GameObject* SpawnOfKind(KindTest, engine::Vec3, engine::Quat) override { return nullptr; }
    void Unspawn(engine::GameObject*) override {}
    void AddCache(const std::string&) override {}
    GOPool* pool = nullptr;
};

}  // namespace game
