// The 3D look on the game's own objects: a hired manager's model comes with its clip player
// and plays an idle clip without drawing from the game's random numbers; walkers play the
// clip of what they do and face the way they go; the truck's model faces along the road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/GameStart.h"
#include "engine/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/buildings/CarController.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/buildings/UnitController.h"
#include "game/city/CityController.h"
#include "game/managers/Manager.h"

namespace {

using engine::Vec3;

struct World3d {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    World3d() {
        engine.random().Seed(7);
        app::GameStartOptions start;
        start.is3d = true;
        app::StartGame(engine, start);
        engine.AdvanceVirtual(1.0, 30.0);
    }
    game::CityController& city() { return *game::CityController::instance; }
};

TEST(Presentation3d, AHiredManagersModelPlaysAnIdleClipWithoutTheGamesRandomNumbers) {
    std::uint32_t next[2] = {0, 0};
    for (int withModels = 0; withModels < 2; ++withModels) {
        World3d w;
        if (!withModels)  // a model without a clip player, as a file without clips would give
            w.engine.scene().RegisterTemplate("characters/prefub/Doctor",
                                              [](engine::GameObject&) {});
        game::Floor& floor = *w.city().Floors.front();
        floor.SetManager(game::Manager::GetConfigById(3));  // the Doctor
        game::Manager& figure = *floor.manager;
        ASSERT_EQ(figure.model->transform().childCount(), 1u);
        if (withModels) {
            ASSERT_NE(figure.anim, nullptr);
            const auto& idle = game::Manager::IdleClips;
            EXPECT_NE(std::find(idle.begin(), idle.end(), figure.anim->current()), idle.end())
                << figure.anim->current();
            auto* mesh = figure.model->transform()
                             .GetChild(0)
                             ->gameObject()
                             .GetComponentInChildren<engine::MeshRenderer>(
                                 true);  // a new city's guide hides the figures
            ASSERT_NE(mesh, nullptr);
            EXPECT_EQ(mesh->model, "characters/prefub/Doctor");
        } else {
            EXPECT_EQ(figure.anim, nullptr);
        }
        next[withModels] = w.engine.random().NextUInt();
    }
    EXPECT_EQ(next[0], next[1]) << "the clip's pick moved the game's random sequence";
}

TEST(Presentation3d, WalkersPlayWhatTheyDoAndFaceTheWayTheyGo) {
    World3d w;
    game::Floor& floor = *w.city().Floors.front();
    ASSERT_FALSE(floor.workers.empty());
    game::UnitController& walker = *floor.workers.front();
    engine::GameObject* body = walker.gameObject().FindChild("Body");
    ASSERT_NE(body, nullptr);
    auto* anim = body->GetComponent<engine::Animation>();
    ASSERT_NE(anim, nullptr);
    int walking = 0, standing = 0, facing = 0, carrying = 0;
    Vec3 last = walker.transform().position();
    for (int i = 0; i < 600; ++i) {
        if (i == 200) floor.PlayFrame = 1 << 30;  // the player taps the floor: it runs
        w.engine.AdvanceVirtual(1.0 / 30.0, 30.0);
        const Vec3 p = walker.transform().position();
        const Vec3 d = p - last;
        last = p;
        if (d.Length() > 1e-3f) {
            ++walking;
            const bool coin = walker.coin->gameObject().activeSelf();
            EXPECT_EQ(anim->current(), coin ? "carry" : "walk");
            carrying += coin;
            // The figure's forward (+z of its model) in the world, through the walker's mirroring.
            const Vec3 forward =
                body->transform().TransformPoint({0, 0, 1}) - body->transform().position();
            facing += Vec3::Dot(forward.Normalized(), d.Normalized()) > 0.9f;
        } else {
            ++standing;
            EXPECT_EQ(anim->current(), "idle");
        }
    }
    EXPECT_GT(walking, 100);
    EXPECT_GT(carrying, 10);
    EXPECT_GT(standing, 10);  // waiting for the tap, and loading
    EXPECT_GE(facing, walking - 1);
}

TEST(Presentation3d, TheTrucksModelFacesAlongTheRoadTheWayItDrives) {
    World3d w;
    game::CarController& truck = *w.city().Storage->car;
    w.city().Storage->PlayFrame = 1 << 30;  // kept running
    engine::GameObject* model = truck.center->FindChild("truckModel");
    ASSERT_NE(model, nullptr);
    int checked = 0;
    Vec3 last = truck.transform().position();
    for (int i = 0; i < 600; ++i) {
        w.engine.AdvanceVirtual(1.0 / 30.0, 30.0);
        const Vec3 p = truck.transform().position();
        const Vec3 d = p - last;
        last = p;
        if (std::fabs(d.x) < 1e-3f || std::fabs(d.z) > 1e-5f) continue;  // along the road only
        // The model faces its -x.
        const Vec3 forward =
            model->transform().TransformPoint({-1, 0, 0}) - model->transform().position();
        EXPECT_GT(forward.x * d.x, 0.0f) << "frame " << i;
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

}  // namespace
