// The log lines name components by their type: every component of the game's scenes, 2D and
// 3D, is named as the C++ ABI's demangler names it.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

#include "engine/Engine.h"
#include "engine/util/TypeName.h"
#include "game/scenes/GameScene.h"

namespace {

TEST(TypeNames, EveryComponentOfTheGameIsNamedAsTheAbiNamesIt) {
    std::set<std::type_index> seen;
    for (bool is3d : {false, true}) {
        engine::VirtualClock clock;
        engine::Engine engine{clock};
        game::GameSceneOptions options;
        options.is3d = is3d;
        game::BuildGameScene(engine, options);
        engine.AdvanceVirtual(2.0);
        for (const auto& object : engine.scene().objects())
            for (const auto& c : object->components()) {
                const std::type_info& type = typeid(*c);
                if (!seen.insert(type).second) continue;
                int status = 0;
                std::unique_ptr<char, void (*)(void*)> abi(
                    abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
                ASSERT_EQ(status, 0) << type.name();
                EXPECT_EQ(engine::DemangledName(type), abi.get());
            }
        engine.scene().Clear();
    }
    EXPECT_GT(seen.size(), 50u);
}

}  // namespace
