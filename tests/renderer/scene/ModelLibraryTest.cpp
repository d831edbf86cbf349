// The generated models as the renderer loads them: every model a 3D game asks for is there
// with the nodes and clips the game names; a missing or broken file gives a stand-in and one
// clear log line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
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

// Walks the object and all its descendants. The set drops repeats, so a model used many times, or
// an object reached twice, counts once.
void CollectModels(const engine::GameObject& o, std::set<std::string>& out) {
    for (const auto* m : o.GetComponents<engine::MeshRenderer>()) out.insert(std::string(m->model));
    for (const auto* c : o.transform().children()) CollectModels(c->gameObject(), out);
}

// A build without tinygltf generates no models (and draws stand-ins).
bool HaveModels() { return fs::exists(ModelLibrary::DefaultRoot() + "/models.stamp"); }

// Gathers the model paths from a started 3D game instead of a fixed list, so a model newly placed
// in the opening scene is covered without touching this test.
TEST(ModelLibraryTest, EveryModelOfTheGameLoadsWithTheNodesAndClipsItIsAskedFor) {
    if (!HaveModels()) GTEST_SKIP() << "no generated models in " << ModelLibrary::DefaultRoot();
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    app::GameStartOptions start;
    start.is3d = true;
    app::StartGame(engine, start);
    // Runs the game on its virtual clock, without waiting, so that what it creates just after the
    // start is in the scene before the walk.
    engine.AdvanceVirtual(1.0, 30.0);
    std::set<std::string> used;
    for (const auto& obj : engine.scene().objects()) CollectModels(*obj, used);
    // The managers are added from their table, so each one's model and shut-eyed twin are tried
    // whether or not the scene shows them at this moment.
    for (const auto& row : game::Manager::Configs) {
        used.insert(row.prefub);
        used.insert("characters/eyesShut/" + row.icon);
    }
    // Without this, a game that failed to fill its scene would leave the loop below little to
    // check and the test would still pass.
    ASSERT_GT(used.size(), 20u);

    // Has to exist before the first Get, since a failed load logs its line from there.
    engine::ScopedLogCapture log;
    ModelLibrary models;
    for (const std::string& path : used) {
        const Model& m = models.Get(path);
        EXPECT_FALSE(m.standIn) << path;
        EXPECT_FALSE(m.vertices.empty()) << path;
        EXPECT_GT(m.radius, 0.0f) << path;
    }
    // The message is only evaluated when the check fails, and then there is at least one entry, so
    // front() has something to return.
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
    // Joins the idle, rest and work clips into one list, as every manager's model must hold all of
    // them, whichever the game picks.
    std::vector<std::string> managerClips = game::Manager::IdleClips;
    managerClips.insert(managerClips.end(), game::Manager::RestClips.begin(),
                        game::Manager::RestClips.end());
    managerClips.insert(managerClips.end(), game::Manager::WorkClips.begin(),
                        game::Manager::WorkClips.end());
    // Each manager's model and its twin with shut eyes, which the figure draws in its place.
    for (const auto& row : game::Manager::Configs)
        for (const std::string& path : {row.prefub, "characters/eyesShut/" + row.icon})
            expects.push_back({path, {"Hips", "ArmL", "ArmR"}, managerClips});
    for (const Expect& e : expects) {
        const Model& m = models.Get(e.model);
        // Node returns an index, and a negative one means that the name is unknown.
        for (const std::string& n : e.nodes)
            EXPECT_GE(m.Node(n), 0) << e.model << " has no node " << n;
        for (const std::string& c : e.clips) {
            const ModelClip* clip = m.Clip(c);
            // Ends the test on a missing clip, because the lines after it, and the walk check
            // further down, read through the pointer.
            ASSERT_NE(clip, nullptr) << e.model << " has no clip " << c;
            EXPECT_GT(clip->length, 0.0f) << e.model << " " << c;
            EXPECT_FALSE(clip->channels.empty()) << e.model << " " << c;
        }
    }
    // A clip moves what it names: the walk swings the left leg away from its rest.
    const Model& unit = models.Get("characters/unit");
    // The same figure is posed twice, with no clip and a quarter of the way into the walk. The
    // test point lies 0.8 below the leg's node in the node's own space, so turning the leg moves
    // it even if the node stays in place.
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

// A binary glTF of this JSON and binary chunk, padded as the format wants.
std::string Glb(std::string json, std::string bin = {}) {
    // Four bytes, lowest first, whatever the host's byte order: 36 becomes 24 00 00 00 in hex. The
    // cast keeps the low eight bits of each shifted value.
    auto le32 = [](std::size_t v) {
        std::string b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
        return b;
    };
    // Rounds up to a multiple of four, so 37 bytes become 40. JSON is filled with spaces, which a
    // parser skips, and the binary chunk with zeros. The size is written after padding, since a
    // chunk's length includes it.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    std::string body = le32(json.size()) + "JSON" + json;
    // An empty `bin` leaves the chunk out altogether, which the case with an outside buffer file
    // uses.
    if (!bin.empty()) {
        bin.resize((bin.size() + 3) / 4 * 4, '\0');
        // The length is given because the tag's fourth byte is zero; built from the bare literal,
        // the string would stop after three.
        body += le32(bin.size()) + std::string("BIN\0", 4) + bin;
    }
    // The header is 12 bytes: the magic, format version 2 and the length of the whole file, header
    // included.
    return "glTF" + le32(2) + le32(12 + body.size()) + body;
}

// Copies the floats' bytes in the host's order, which matches glTF's on a little-endian machine.
// Two values give 8 bytes.
std::string Floats(std::initializer_list<float> values) {
    std::string out(values.size() * 4, '\0');
    std::size_t i = 0;
    for (float v : values) std::memcpy(&out[4 * i++], &v, 4);
    return out;
}

// One triangle on one node, with room to change each part of the JSON.
struct Triangle {
    std::string nodes = R"([{"mesh":0}])";
    std::string primitives = R"([{"attributes":{"POSITION":0}}])";
    // Three positions of three 4-byte floats are 36 bytes. The view, the buffer and `bin` all
    // state that size, so a case that changes one has to change the others too, unless the
    // mismatch is what it tests.
    std::string accessors = R"([{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"}])";
    std::string bufferViews = R"([{"buffer":0,"byteLength":36}])";
    std::string buffers = R"([{"byteLength":36}])";
    std::string scenes = R"([{"nodes":[0]}])";
    std::string extra;  // more top-level members, each with a leading comma
    std::string bin = Floats({0, 0, 0, 1, 0, 0, 0, 1, 0});

    // Only joins the fields and checks nothing, so a case can put in whatever it likes. `extra`
    // goes in after the buffers, which is why each of its members brings its own comma; left
    // empty, the JSON is still valid.
    std::string Bytes() const {
        return Glb(R"({"asset":{"version":"2.0"},"scene":0,"scenes":)" + scenes + R"(,"nodes":)" +
                       nodes + R"(,"meshes":[{"primitives":)" + primitives + R"(}],"accessors":)" +
                       accessors + R"(,"bufferViews":)" + bufferViews + R"(,"buffers":)" + buffers +
                       extra + "}",
                   bin);
    }
};

// Puts the separator before each item but the first: "{}" three times gives "{},{},{}", and n = 0
// gives an empty string.
std::string Repeat(const std::string& text, std::size_t n, const char* between = ",") {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += (i ? between : "") + text;
    return out;
}

// Each case makes one file broken in one way, then asks the library for it. The model returned,
// the reason in the log line and a second request for the same path are all checked.
TEST(ModelLibraryTest, AMissingOrBrokenFileGivesAStandInAndOneLogLine) {
    if (!HaveModels()) GTEST_SKIP() << "no generated models in " << ModelLibrary::DefaultRoot();
    // The process id keeps test runs going on at the same time out of each other's files;
    // leftovers of an earlier run with the same id are removed first.
    const fs::path dir = fs::temp_directory_path() / ("bc-models-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "city");
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the library opens it.
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / (name + ".glb"), std::ios::binary) << bytes;
    };
    std::ifstream in(ModelLibrary::DefaultRoot() + "/city/house1.glb", std::ios::binary);
    std::string house((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened reads as an empty string, and the cases cut or altered from
    // this model would then break for another reason.
    ASSERT_GT(house.size(), 100u);
    {
        // The untouched triangle has to load. Otherwise the cases built on it could be refused for
        // a fault they share and not for the one each plants.
        Triangle good;
        Model m;
        std::string why;
        ASSERT_TRUE(ModelLibrary::LoadBytes(good.Bytes(), m, &why)) << why;
        ASSERT_EQ(m.vertices.size(), 3u);
    }

    // `path` is both what the library is asked for and, for most cases, the name `make` writes the
    // file under. `says` is only a part of the log line, long enough to tell the reasons apart.
    struct Case {
        const char* path;
        std::function<void(const std::string& path)> make;
        const char* says;  // the reason, in the one log line
    };
    const Case cases[] = {
        {"city/absent", [](const std::string&) {}, ": no such file;"},
        {"city/garbage", [&](const std::string& p) { write(p, "not a model at all"); },
         ": not a glTF binary;"},
        {"city/cut", [&](const std::string& p) { write(p, house.substr(0, house.size() / 2)); },
         "its header gives another length than the file has"},
        {"city/overcount",
         [&](const std::string& p) {
             // The first accessor claims more elements than its data holds.
             std::string over = house;
             // The searched text is 8 characters long, so the loop begins at the first digit. Each
             // digit is replaced in place, 120 becoming 999, which keeps the file's length and
             // chunk sizes right, so that only the count is wrong.
             const std::size_t count = over.find("\"count\":");
             for (std::size_t i = count + 8;
                  i < over.size() && std::isdigit(static_cast<unsigned char>(over[i])); ++i)
                 over[i] = '9';
             write(p, over);
         },
         "reaches past its buffer"},
        {"../city/house1", [](const std::string&) {}, ": not a model path;"},
        {"city/emptyBuffer",  // the glTF library throws std::out_of_range on it
         [&](const std::string& p) {
             Triangle t;
             t.buffers = R"([{"byteLength":0}])";
             write(p, t.Bytes());
         },
         "the glTF reader failed: "},
        {"city/deepJson",  // 30,000 arrays deep would overflow the stack in the library's parser
         [&](const std::string& p) {
             Triangle t;
             // The brackets balance, so the JSON is well formed and only its depth can be the
             // reason for refusal.
             t.extra = ",\"extras\":" + std::string(30000, '[') + std::string(30000, ']');
             write(p, t.Bytes());
         },
         "its JSON nests deeper than 64 levels"},
        {"city/bigJson",
         [&](const std::string& p) {
             Triangle t;
             // The string alone is as long as the limit, so the JSON around it takes the chunk
             // over.
             t.extra = ",\"extras\":\"" + std::string(ModelLibrary::kMaxJsonBytes, 'x') + "\"";
             write(p, t.Bytes());
         },
         "bytes, larger than a model's may be (1048576)"},
        {"city/bigFile",  // refused from its size alone, before it is read
         [&](const std::string& p) {
             write(p, Triangle().Bytes());
             // Grows a small valid file to one byte over the limit without the test having to
             // build 16 MB of data.
             fs::resize_file(dir / (p + ".glb"), ModelLibrary::kMaxFileBytes + 1);
         },
         "bytes, larger than a model may be (16777216)"},
        {"city/shortSpline",  // 2 keys, 4 values: three a key would read past the end
         [&](const std::string& p) {
             Triangle t;
             // The new accessors are 2 float keys (8 bytes at offset 36) and 4 vectors (48 bytes
             // at offset 44), 92 bytes in all. A cubic spline keeps an in-tangent, a value and an
             // out-tangent for each key, so 2 keys need 6 vectors. Each accessor fits its view, so
             // the mismatch only shows when keys and values are compared.
             t.accessors =
                 R"([{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                     {"bufferView":1,"componentType":5126,"count":2,"type":"SCALAR"},
                     {"bufferView":2,"componentType":5126,"count":4,"type":"VEC3"}])";
             t.bufferViews = R"([{"buffer":0,"byteLength":36},
                                 {"buffer":0,"byteOffset":36,"byteLength":8},
                                 {"buffer":0,"byteOffset":44,"byteLength":48}])";
             t.buffers = R"([{"byteLength":92}])";
             t.bin += Floats({0, 1}) + std::string(48, '\0');
             t.extra = R"(,"animations":[{"name":"wave","samplers":[{"input":1,"output":2,
                 "interpolation":"CUBICSPLINE"}],"channels":[{"sampler":0,
                 "target":{"node":0,"path":"translation"}}]}])";
             write(p, t.Bytes());
         },
         "clip \"wave\" has 2 keys but its cubic spline holds 4 values"},
        {"city/farTranslation",  // 1e39 is no float: the model would vanish
         [&](const std::string& p) {
             Triangle t;
             t.nodes = R"([{"mesh":0,"name":"Far","translation":[1e39,0,0]}])";
             write(p, t.Bytes());
         },
         "node \"Far\" has a transform that is not a finite number"},
        {"city/farRotation",
         [&](const std::string& p) {
             Triangle t;
             // A negative value this time, so a check against the upper limit alone would not
             // catch it.
             t.nodes = R"([{"mesh":0,"name":"Spun","rotation":[0,-1e39,0,1]}])";
             write(p, t.Bytes());
         },
         "node \"Spun\" has a transform that is not a finite number"},
        {"city/farMatrix",
         [&](const std::string& p) {
             Triangle t;
             // One bad number among the sixteen, the z of the translation as glTF stores matrices
             // by column, has to be enough.
             t.nodes = R"([{"mesh":0,"name":"M","matrix":[1,0,0,0,0,1,0,0,0,0,1,0,0,0,3e40,1]}])";
             write(p, t.Bytes());
         },
         "node \"M\" has a transform that is not a finite number"},
        {"city/manyNodes",
         [&](const std::string& p) {
             Triangle t;
             // The scene still names only node 0, so the limit applies to the nodes the file
             // declares and not just to those drawn.
             t.nodes = "[" + Repeat("{}", ModelLibrary::kMaxNodes + 1) + "]";
             write(p, t.Bytes());
         },
         "it has 1025 nodes, more than a model may (1024)"},
        {"city/deepNodes",  // a chain of 70 nodes, each the child of the one before
         [&](const std::string& p) {
             Triangle t;
             t.nodes = "[";
             // Nodes 0 to 68 each name the next as their child and node 69 carries the mesh. The
             // scene starts at node 0, so reaching the mesh means going through all 70 levels.
             for (int i = 0; i < 70; ++i)
                 t.nodes +=
                     (i ? "," : "") + (i < 69 ? "{\"children\":[" + std::to_string(i + 1) + "]}"
                                              : std::string("{\"mesh\":0}"));
             t.nodes += "]";
             write(p, t.Bytes());
         },
         "the node hierarchy nests deeper than 64 levels"},
        {"city/manyVertices",  // 300 nodes drawing the same 1000 vertices
         [&](const std::string& p) {
             Triangle t;
             // 999 vertices of 12 bytes are 11,988 bytes. The file stays small, but each node that
             // draws the mesh adds its vertices again: 300 times 999 is 299,700, over the limit of
             // 262,144.
             t.accessors = R"([{"bufferView":0,"componentType":5126,"count":999,"type":"VEC3"}])";
             t.bufferViews = R"([{"buffer":0,"byteLength":11988}])";
             t.buffers = R"([{"byteLength":11988}])";
             t.bin = std::string(11988, '\0');
             t.nodes = "[" + Repeat(R"({"mesh":0})", 300) + "]";
             t.scenes = "[{\"nodes\":[";
             // Each node has to be a root of the scene; one that is not reached from there would
             // not be drawn.
             for (int i = 0; i < 300; ++i) t.scenes += (i ? "," : "") + std::to_string(i);
             t.scenes += "]}]";
             write(p, t.Bytes());
         },
         "it has more than 262144 vertices"},
        {"city/manyIndices",  // 10 primitives of the same 120,000 indices
         [&](const std::string& p) {
             Triangle t;
             // Component type 5121 is an unsigned byte, so 120,000 indices take as many bytes. All
             // are zero and thus point at an existing vertex, leaving the total of 1,200,000 as
             // the only thing to refuse.
             t.accessors = R"([{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                 {"bufferView":1,"componentType":5121,"count":120000,"type":"SCALAR"}])";
             t.bufferViews = R"([{"buffer":0,"byteLength":36},
                 {"buffer":0,"byteOffset":36,"byteLength":120000}])";
             t.buffers = R"([{"byteLength":120036}])";
             t.bin += std::string(120000, '\0');
             t.primitives = "[" + Repeat(R"({"attributes":{"POSITION":0},"indices":1})", 10) + "]";
             write(p, t.Bytes());
         },
         "it has more than 1048576 indices"},
        {"city/otherFile",  // a model never makes the loader read another file
         [&](const std::string& p) {
             // The outside file holds a correct triangle, so following the link would give a good
             // model. The refusal therefore comes from the link itself and not from bad data.
             std::ofstream(dir / "triangle.bin", std::ios::binary)
                 << Floats({0, 0, 0, 1, 0, 0, 0, 1, 0});
             Triangle t;
             t.buffers = R"([{"byteLength":36,"uri":")" + (dir / "triangle.bin").string() + "\"}]";
             t.bin.clear();
             write(p, t.Bytes());
         },
         "a model reads no other file"},
        {"city/directory",
         [&](const std::string& p) { fs::create_directories(dir / (p + ".glb")); },
         ": it is a directory;"},
        {"city/fifo",
         [&](const std::string& p) { ASSERT_EQ(::mkfifo((dir / (p + ".glb")).c_str(), 0644), 0); },
         ": it is a FIFO, not a file;"},
        {"city/device",
         [&](const std::string& p) { fs::create_symlink("/dev/zero", dir / (p + ".glb")); },
         ": it is a device, not a file;"},
    };
    // One capture spans all the cases, so each compares the number of entries with the count taken
    // just before its own request.
    engine::ScopedLogCapture log;
    ModelLibrary models(dir.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        c.make(c.path);
        const std::size_t before = log.sink().entries.size();
        const Model& m = models.Get(c.path);
        EXPECT_TRUE(m.standIn);
        EXPECT_FALSE(m.vertices.empty()) << "the stand-in shows where the model stands";
        // Ends the test unless exactly one line was added, as the next statement takes the last
        // entry to be this case's.
        ASSERT_EQ(log.sink().entries.size(), before + 1);
        const std::string& line = log.sink().entries.back().message;
        EXPECT_NE(line.find(std::string("\"") + c.path + "\""), std::string::npos) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_NE(line.find("; a stand-in box is drawn in its place"), std::string::npos) << line;
        // The paths and names in the message come from outside, and a line break would split the
        // one entry in two.
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one line: " << line;
        // Asked again: the same stand-in, no second line.
        EXPECT_EQ(&models.Get(c.path), &m);
        // A failed load is remembered like a good one: the second request returns the same object
        // and does not try, or log, again.
        EXPECT_EQ(log.sink().entries.size(), before + 1);
    }
    // A real model with its geometry scrambled after the header may still parse into a model of
    // broken numbers; either way no crash.
    for (std::size_t i = house.size() / 2; i < house.size(); i += 7)
        house[i] = static_cast<char>(0xff);
    write("city/scrambled", house);
    EXPECT_FALSE(models.Get("city/scrambled").vertices.empty());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace renderer
