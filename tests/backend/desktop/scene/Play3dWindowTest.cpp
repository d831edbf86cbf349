// The 3D game in a window under Xvfb: its frame shows the ground, and each building,
// vehicle and walker where the game's tracks have put it (its own pixels change when its
// models are left out, and they change around its projected place); a tap on a building's
// projected place reaches that building.
#ifdef BC_HAVE_DESKTOP_SCENE
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../XvfbServer.h"
#include "app/DesktopPlay.h"
#include "app/PlayCommand.h"
#include "app/SimGame.h"
#include "backend/desktop/Screenshot.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/CarController.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/buildings/UnitController.h"
#include "game/city/CityController.h"
#include "game/managers/Manager.h"
#include "game/managers/PlayBtn.h"
#include "game/ui/Tutorial.h"
#include "renderer/Image.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;
using renderer::Image;

class Play3dWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server = std::make_unique<testsupport::XvfbServer>();
        std::string why;
        if (!server->Start(&why)) GTEST_SKIP() << why;
        dir = fs::temp_directory_path() / ("bc-play3d-" + server->display().substr(1));
        fs::remove_all(dir);
        app::PlayOptions options;
        options.is3d = true;
        options.frames = 45;
        options.dataDir = (dir / "data").string();
        session = std::make_unique<app::DesktopPlay>(options);
        ASSERT_EQ(session->Start(why), app::DesktopPlay::StartResult::Started) << why;
        // A player past the guide, three managers hired (a new city's guide hides the vehicles'
        // bodies and looks at the floor), at the start of the city.
        game::Manager::Count = 3;
        game::Tutorial::Instance->OnLoad();
        app::SimGame::MoveCamera(-1e30);
        for (int i = 0; i < 45; ++i) session->Frame();
        shot = session->Capture();
        camera = engine::Camera::FindMain(session->engine().scene());
        ASSERT_NE(camera, nullptr);
        city = game::CityController::instance;
        ASSERT_NE(city, nullptr);
    }
    void TearDown() override {
        game::Manager::Count = 0;
        session.reset();
        if (!dir.empty()) fs::remove_all(dir);
    }

    // The picture drawn again now, without advancing the game.
    Image Redraw() {
        session->renderer().Render(session->engine().scene());
        return session->Capture();
    }
    static void SetModels(engine::GameObject& o, bool on) {
        for (auto* m : o.GetComponents<engine::MeshRenderer>()) m->SetEnabled(on);
        for (auto* c : o.transform().children()) SetModels(c->gameObject(), on);
    }
    static bool Differs(renderer::Rgba8 a, renderer::Rgba8 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
    }

    std::unique_ptr<testsupport::XvfbServer> server;
    fs::path dir;
    std::unique_ptr<app::DesktopPlay> session;
    Image shot;
    engine::Camera* camera = nullptr;
    game::CityController* city = nullptr;
};

TEST_F(Play3dWindowTest, GroundBuildingsVehiclesAndWalkersShowWhereTheTracksPutThem) {
    ASSERT_EQ(shot.width, app::kWindowWidth);
    int grass = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const auto p = shot.AtFromBottom(x, y);
            // A pixel counts as grass when green leads both red and blue by more than 25: (60, 90,
            // 50) counts, (70, 90, 50) does not. The comparison adds 0 or 1.
            grass += p.g > p.r + 25 && p.g > p.b + 25;
        }
    EXPECT_GT(grass, shot.width * shot.height / 6) << "the quarters' ground lies under the city";
    EXPECT_GT(session->renderer().lastMeshDrawCalls(), 0);

    // These checks stop the test before front() is called on an empty list or a missing truck is
    // dereferenced below.
    ASSERT_FALSE(city->Floors.empty());
    game::Floor& floor = *city->Floors.front();
    ASSERT_FALSE(floor.workers.empty());
    ASSERT_NE(city->Storage->car, nullptr);
    ASSERT_FALSE(city->Bank->cars.empty());
    ASSERT_FALSE(city->Pedestrians.empty());
    struct Thing {
        const char* name;
        engine::GameObject* object;
        float height;  // metres above its position that it stands
    };
    const Thing things[] = {
        {"the first floor", &floor.gameObject(), 6},
        {"the warehouse", &city->Storage->gameObject(), 8},
        {"the bank", &city->Bank->gameObject(), 9},
        {"the truck", &city->Storage->car->gameObject(), 2.5f},
        {"an armoured car", &city->Bank->cars.front()->gameObject(), 2.5f},
        {"a worker", &floor.workers.front()->gameObject(), 1.8f},
        {"a pedestrian", &city->Pedestrians.front()->gameObject(), 1.8f},
    };
    // The reference picture is drawn by the same call as the ones it is compared with, and the
    // game stands still in between, so a difference comes from the models that were switched off.
    const Image base = Redraw();
    for (const Thing& t : things) {
        const Vec3 at = t.object->transform().position();
        const Vec3 foot = camera->WorldToScreenPoint(at);
        const Vec3 head = camera->WorldToScreenPoint(at + Vec3{0, t.height, 0});
        // A depth of zero or less means the point is not in front of the camera, where its x and y
        // say nothing about the picture. The failure is recorded and the loop goes on, so one
        // misplaced object does not hide the results of the others.
        if (foot.z <= 0 || foot.x < 0 || foot.x >= shot.width || foot.y < 0 ||
            foot.y >= shot.height) {
            ADD_FAILURE() << t.name << " stands outside the picture";
            continue;
        }
        // Around its place: as wide as it is tall on the screen, and some.
        const float reach = std::max(16.0f, 1.5f * Vec3::Distance(foot, head));
        SetModels(*t.object, false);
        const Image without = Redraw();
        // The models come back before the next object is tested, so each picture lacks just one of
        // the things.
        SetModels(*t.object, true);
        int near = 0, all = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                if (!Differs(base.AtFromBottom(x, y), without.AtFromBottom(x, y))) continue;
                ++all;
                // The area is a square centred on the foot's x and halfway between foot and head
                // in y, reaching the same distance to each side. Rows are counted from the bottom
                // to match the projected coordinates.
                near += std::abs(static_cast<float>(x) - foot.x) <= reach &&
                        std::abs(static_cast<float>(y) - (foot.y + head.y) * 0.5f) <= reach;
            }
        // At least 13 changed pixels must lie near the place, and they must make up at least half
        // of all changed ones: 30 of 60 passes, 30 of 61 does not.
        EXPECT_GT(near, 12) << t.name << " is not drawn around its place on the screen";
        // Its shadow may fall a little beyond, but most of what it draws is there.
        EXPECT_GE(near * 2, all) << t.name << ": " << near << " of " << all
                                 << " pixels near its place";
    }
}

// Neither the bank nor the warehouse has a manager at the start, so a manager at the bank
// afterwards is the effect of the tap, and the warehouse still without one shows that the tap did
// not land there.
TEST_F(Play3dWindowTest, ATapOnABuildingsProjectedPlaceReachesThatBuilding) {
    game::BankBuilding& bank = *city->Bank;
    ASSERT_FALSE(bank.IsManagerPresence());
    ASSERT_FALSE(city->Storage->IsManagerPresence());
    auto* btn = bank.gameObject().GetComponentInChildren<game::PlayBtn>(true);
    ASSERT_NE(btn, nullptr);
    auto* box = btn->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The collider's centre is given relative to the button, so it is taken to world space first
    // and then projected. The depth check below makes sure that the result lies in front of the
    // camera.
    const Vec3 p = camera->WorldToScreenPoint(btn->transform().TransformPoint(box->center));
    ASSERT_GT(p.z, 0.0f);
    const std::string error = app::SimGame::TapAt(session->engine(), p.x, p.y);
    ASSERT_EQ(error, "");
    // The game gets one more frame after the tap before its effect is checked.
    session->Frame();
    EXPECT_TRUE(bank.IsManagerPresence())
        << "the tap at " << p.x << ", " << p.y << " missed the bank";
    EXPECT_FALSE(city->Storage->IsManagerPresence());
}

}  // namespace
#endif
