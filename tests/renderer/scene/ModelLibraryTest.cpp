// The generated models as the renderer loads them: every model a 3D game asks for is there
// with the nodes and clips the game names; a missing or broken file gives a stand-in and one
// clear log line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/GameStart.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/managers/Manager.h"
#include "renderer/scene/ModelLibrary.h"

namespace renderer {
namespace {

namespace fs = std::filesystem;

void CollectModels(const engine::GameObject& o, std::set<std::string>& out) {
    for (const auto* m : o.GetComponents<engine::MeshRenderer>()) out.insert(std::string(m->model));
    for (const auto* c : o.transform().children()) CollectModels(c->gameObject(), out);
}

// A build without tinygltf generates no models (and draws stand-ins).
bool HaveModels() { return fs::exists(ModelLibrary::DefaultRoot() + "/models.stamp"); }

TEST(ModelLibraryTest, EveryModelOfTheGameLoadsWithTheNodesAndClipsItIsAskedFor) {
    if (!HaveModels()) GTEST_SKIP() << "no generated models in " << ModelLibrary::DefaultRoot();
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    app::GameStartOptions start;
    start.is3d = true;
    app::StartGame(engine, start);
    engine.AdvanceVirtual(1.0, 30.0);
    std::set<std::string> used;
    for (const auto& obj : engine.scene().objects()) CollectModels(*obj, used);
    for (const auto& row : game::Manager::Configs) used.insert(row.prefub);
    ASSERT_GT(used.size(), 20u);

    engine::ScopedLogCapture log;
    ModelLibrary models;
    for (const std::string& path : used) {
        const Model& m = models.Get(path);
        EXPECT_FALSE(m.standIn) << path;
        EXPECT_FALSE(m.vertices.empty()) << path;
        EXPECT_GT(m.radius, 0.0f) << path;
    }
    EXPECT_TRUE(log.sink().entries.empty()) << log.sink().entries.front().message;

    struct Expect {
        std::string model;
        std::vector<std::string> nodes, clips;
    };
    std::vector<Expect> expects = {
        {"characters/unit",
         {"Hips", "Torso", "Head", "ArmL", "ArmR", "LegL", "LegR"},
         {"idle", "walk", "carry"}},
        {"buildings/floor", {"Counter", "Kitchen", "Sign"}, {}},
    };
    std::vector<std::string> managerClips = game::Manager::IdleClips;
    managerClips.insert(managerClips.end(), game::Manager::RestClips.begin(),
                        game::Manager::RestClips.end());
    managerClips.insert(managerClips.end(), game::Manager::WorkClips.begin(),
                        game::Manager::WorkClips.end());
    for (const auto& row : game::Manager::Configs)
        expects.push_back({row.prefub, {"Hips", "ArmL", "ArmR"}, managerClips});
    for (const Expect& e : expects) {
        const Model& m = models.Get(e.model);
        for (const std::string& n : e.nodes)
            EXPECT_GE(m.Node(n), 0) << e.model << " has no node " << n;
        for (const std::string& c : e.clips) {
            const ModelClip* clip = m.Clip(c);
            ASSERT_NE(clip, nullptr) << e.model << " has no clip " << c;
            EXPECT_GT(clip->length, 0.0f) << e.model << " " << c;
            EXPECT_FALSE(clip->channels.empty()) << e.model << " " << c;
        }
    }
    // A clip moves what it names: the walk swings the left leg away from its rest.
    const Model& unit = models.Get("characters/unit");
    std::vector<engine::Mat4> rest, walking;
    PoseNodes(unit, nullptr, 0, rest);
    const ClipSample walk{unit.Clip("walk"), unit.Clip("walk")->length * 0.25f, 1.0f};
    PoseNodes(unit, &walk, 1, walking);
    const auto leg = static_cast<std::size_t>(unit.Node("LegL"));
    const engine::Vec3 foot{0, -0.8f, 0};
    EXPECT_GT(
        engine::Vec3::Distance(TransformPoint(rest[leg], foot), TransformPoint(walking[leg], foot)),
        0.2f);
}

TEST(ModelLibraryTest, AMissingOrBrokenFileGivesAStandInAndOneLogLine) {
    if (!HaveModels()) GTEST_SKIP() << "no generated models in " << ModelLibrary::DefaultRoot();
    const fs::path dir = fs::temp_directory_path() / ("bc-models-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "city");
    std::ofstream(dir / "city/garbage.glb") << "not a model at all";
    {
        // A real model cut in half.
        std::ifstream in(ModelLibrary::DefaultRoot() + "/city/house1.glb", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 100u);
        std::ofstream(dir / "city/cut.glb", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        // A real model whose first accessor claims more elements than its data holds.
        std::string over = bytes;
        const std::size_t count = over.find("\"count\":");
        ASSERT_NE(count, std::string::npos);
        for (std::size_t i = count + 8;
             i < over.size() && std::isdigit(static_cast<unsigned char>(over[i])); ++i)
            over[i] = '9';
        std::ofstream(dir / "city/overcount.glb", std::ios::binary) << over;
        // A real model with its geometry scrambled after the header.
        for (std::size_t i = bytes.size() / 2; i < bytes.size(); i += 7)
            bytes[i] = static_cast<char>(0xff);
        std::ofstream(dir / "city/scrambled.glb", std::ios::binary) << bytes;
    }
    engine::ScopedLogCapture log;
    ModelLibrary models(dir.string());
    for (const char* path : {"city/absent", "city/garbage", "city/cut", "city/overcount",
                             "city/scrambled", "../city/house1"}) {
        const std::size_t before = log.sink().entries.size();
        const Model& m = models.Get(path);
        // The scrambled file may still parse into a model of broken numbers; either way no crash.
        if (std::string(path) == "city/scrambled" && !m.standIn) continue;
        EXPECT_TRUE(m.standIn) << path;
        EXPECT_FALSE(m.vertices.empty()) << path << ": the stand-in shows where the model stands";
        ASSERT_EQ(log.sink().entries.size(), before + 1) << path;
        EXPECT_NE(log.sink().entries.back().message.find(std::string("\"") + path + "\""),
                  std::string::npos)
            << log.sink().entries.back().message;
        EXPECT_NE(log.sink().entries.back().message.find("stand-in"), std::string::npos);
        // Asked again: the same stand-in, no second line.
        EXPECT_EQ(&models.Get(path), &m);
        EXPECT_EQ(log.sink().entries.size(), before + 1) << path;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace renderer
