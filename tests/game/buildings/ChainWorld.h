#pragma once
// A fresh game world per test: the scene the game builds at start (context with the
// services, balance tables, view-model root, application object) plus the building
// templates; buildings are then instantiated directly, as the city would.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/PointInformer.h"
#include "game/buildings/Storage.h"
#include "game/config/Configs.h"
#include "game/core/CooldownManager.h"
#include "game/core/GameContext.h"
#include "game/core/RootContext.h"
#include "game/economy/PlayerComtext.h"
#include "game/managers/Manager.h"
#include "game/scenes/BuildingTemplates.h"
#include "game/scenes/GameScene.h"
#include "game/ui/SoundManager.h"
#include "game/ui/Tutorial.h"

namespace chaintest {

// Records what the chain tells the tutorial.
struct FakeTutorial : game::Tutorial {
    int floorCoins = 0, storageCoins = 0, bankCoins = 0;
    std::vector<std::string> clicks;
    void OnFloorSetCoins() override { ++floorCoins; }
    void OnStorageSetCoins() override { ++storageCoins; }
    void OnBankSetCoins() override { ++bankCoins; }
    void OnFloorClick() override { clicks.push_back("floor"); }
    void OnStorageClick() override { clicks.push_back("storage"); }
    void OnBankClick() override { clicks.push_back("bank"); }

  protected:
    void Awake() override { Instance = this; }
};

struct FakeSound : game::SoundManager {
    struct Cue {
        game::SoundType type;
        float maxDistance;
        engine::GameObject* target;
    };
    std::vector<Cue> played;
    void Play3D(game::SoundType type, float maxDistance, engine::GameObject* target) override {
        played.push_back({type, maxDistance, target});
    }

  protected:
    void Awake() override { instance = this; }
};

// A point of a hand-made track at a horizontal coordinate (x in 2D, z in 3D).
inline game::PointInformer* TrackPoint(engine::Scene& scene, bool is3d, float h,
                                       game::PointType type) {
    auto* p = scene.CreateGameObject("TestPoint")->AddComponent<game::PointInformer>();
    p->transform().localPosition = is3d ? engine::Vec3(0, 0, h) : engine::Vec3(h, 0, 0);
    p->pointType = type;
    return p;
}

struct ChainWorld {
    explicit ChainWorld(bool is3d_ = false) : is3d(is3d_) {
        game::GameSceneOptions options;
        options.is3d = is3d;
        options.withCity = false;
        context = &game::BuildGameScene(engine, options);
        engine.random().Seed(12345);
    }
    ~ChainWorld() {
        // The scene goes first, while the services its callbacks reach still exist.
        engine.scene().Clear();
    }

    engine::Scene& scene() { return engine.scene(); }
    game::PlayerComtext& wallet() { return *game::PlayerComtext::instance; }
    game::ICooldownManager& timers() { return *context->container().Get<game::ICooldownManager>(); }
    int frame() { return static_cast<int>(engine.time().frameCount()); }

    template <typename T>
    T* Make(const std::string& templateName, engine::Vec3 at = {}) {
        engine::GameObject* go = scene().Instantiate(templateName, at, {}, nullptr);
        return go ? go->GetComponent<T>() : nullptr;
    }
    game::Floor* AddFloor(int id, engine::Vec3 at = {}) {
        auto* f = Make<game::Floor>(game::BuildingTemplateNames::Floor(is3d), at);
        f->Init(id, 1);
        return f;
    }
    game::BankBuilding* AddBank(engine::Vec3 at = {}) {
        auto* b = Make<game::BankBuilding>(game::BuildingTemplateNames::Bank(is3d), at);
        b->Init(1);
        return b;
    }
    // A straight road along x with turning ends, as the city makes it; its second point lies
    // just past the first, where a new vehicle heads first.
    std::vector<game::PointInformer*> Road(float fromX, float toX, float y = 0) {
        auto* road = scene().CreateGameObject("Road");
        std::vector<game::PointInformer*> points;
        for (float x : {fromX, fromX + 20, toX}) {
            auto* p =
                scene().CreateGameObject("RoadPoint", road)->AddComponent<game::PointInformer>();
            p->transform().localPosition = is3d ? engine::Vec3(x, 0, y) : engine::Vec3(x, y, 0);
            p->pointType =
                x == fromX || x == toX ? game::PointType::idleAndAround : game::PointType::trek;
            points.push_back(p);
        }
        return points;
    }
    game::Storage* AddStorage(const std::vector<game::PointInformer*>& road, engine::Vec3 at = {}) {
        auto* s = Make<game::Storage>(game::BuildingTemplateNames::Storage(is3d), at);
        s->Init(1, road);
        return s;
    }

    FakeTutorial* AddTutorial() {
        return scene().CreateGameObject("Tutorial")->AddComponent<FakeTutorial>();
    }
    FakeSound* AddSound() { return scene().CreateGameObject("Sound")->AddComponent<FakeSound>(); }
    // Stands in for a hired manager: the building runs by itself.
    template <typename B>
    static void GiveManager(B* building) {
        building->manager->config.type = game::ManagerType::Speed;
    }

    void Run(double seconds) { engine.AdvanceVirtual(seconds, 30.0); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.AdvanceVirtual(1.0 / 30.0, 30.0);
    }

    bool is3d;
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    game::GameContext* context = nullptr;
};

}  // namespace chaintest
