#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/art/Art.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/CarController.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/buildings/UnitController.h"
#include "game/city/CityController.h"
#include "game/config/Configs.h"
#include "game/managers/Manager.h"
#include "game/managers/PlayBtn.h"
#include "game/scenes/GameScene.h"
#include "renderer/DrawList.h"
#include "renderer/art/Pen.h"

namespace {

using game::art::Entries;
using game::art::Entry;
using game::art::Find;
using game::art::Pen;
using renderer::DrawKey;
using renderer::DrawList;

// What a played 2D game asks the registry for: every sprite its scene shows or can switch to,
// and the sprites the game tints (which must be drawn light for the tint to show).
struct GameSprites {
    std::set<std::string> names;
    std::set<std::string> tinted;
};

void Collect(const engine::Scene& scene, GameSprites& out) {
    auto add = [&out](const std::string& name) {
        if (!name.empty()) out.names.insert(name);
    };
    for (const auto& object : scene.objects()) {
        for (auto* s : object->GetComponents<engine::SpriteRenderer>()) add(s->sprite);
        for (auto* w : object->GetComponents<engine::SpriteWidget>()) add(w->sprite);
        for (auto* u : object->GetComponents<game::UnitController>()) {
            for (const auto* list : {&u->castomerHair, &u->castomerDress, &u->DreamItem})
                for (const auto& n : *list) add(n);
            out.tinted.insert(u->castomerHair.begin(), u->castomerHair.end());
            out.tinted.insert(u->castomerDress.begin(), u->castomerDress.end());
        }
        for (auto* c : object->GetComponents<game::CarController>())
            for (const auto* n : {&c->rU, &c->rD, &c->lU, &c->lD}) add(*n);
        for (auto* m : object->GetComponents<game::Manager>()) {
            for (const auto* n : {&m->speedIcon, &m->speedLoadIcon, &m->priceIcon}) add(*n);
            if (m->dream) out.tinted.insert(m->dream->sprite);
            if (m->PlayBuffBtn)
                if (auto* b = m->PlayBuffBtn->GetComponent<engine::SpriteRenderer>())
                    out.tinted.insert(b->sprite);
        }
    }
}

// Plays a fresh 2D game: the buildings tapped so that workers, clients, the truck and the
// armoured cars are out, then a manager of each kind hired, and the names collected after
// each stage. Built once: every test here only reads it.
const GameSprites& PlayedGame() {
    static const GameSprites sprites = [] {
        GameSprites out;
        engine::VirtualClock clock;
        engine::Engine engine(clock);
        game::GameSceneOptions options;
        game::BuildGameScene(engine, options);
        engine.random().Seed(7);
        engine.AdvanceVirtual(1.0);
        auto* city = game::CityController::instance;
        if (!city || city->Floors.empty() || !city->Storage || !city->Bank) {
            ADD_FAILURE() << "the game scene has no city with a floor, a warehouse and a bank";
            return out;
        }
        for (int round = 0; round < 6; ++round) {
            for (engine::Component* b : {static_cast<engine::Component*>(city->Floors[0]),
                                         static_cast<engine::Component*>(city->Storage),
                                         static_cast<engine::Component*>(city->Bank)})
                if (auto* btn = b->gameObject().GetComponentInChildren<game::PlayBtn>(true))
                    btn->OnClick();
            engine.AdvanceVirtual(1.0);
            Collect(engine.scene(), out);
        }
        // One manager of each kind: speed, loading, price.
        city->Floors[0]->SetManager(game::Manager::GetConfigById(2));
        city->Storage->SetManager(game::Manager::GetConfigById(5));
        city->Bank->SetManager(game::Manager::GetConfigById(8));
        engine.AdvanceVirtual(2.0);
        Collect(engine.scene(), out);
        // The next floor's construction site takes the unlock button's plot.
        city->CreateTimerBuilding(60.0f);
        engine.AdvanceVirtual(0.1);
        Collect(engine.scene(), out);
        // The bank's boost slots take their icons from the chip catalogue, and the roster shows
        // each manager's picture.
        for (const auto& chip : game::Configs::ConfigChips) out.names.emplace(chip.IconName);
        for (const auto& m : game::Manager::Configs) out.names.insert(m.icon);
        engine.scene().Clear();
        return out;
    }();
    return sprites;
}

TEST(Art, EverySpriteOfAPlayedGameHasAnEntry) {
    const GameSprites& game = PlayedGame();
    // The scene must really have been walked: the city, its buildings, walkers, cars and piles
    // all show sprites.
    for (const char* seen : {"quarterGround", "roadSegment", "house1", "trees1", "floorBuilding",
                             "storageBuilding", "bankBuilding", "unlockFloorBtn", "buildSite",
                             "unitBody", "truck_rU", "armoured_rU", "coinPile", "dreamBubble"})
        EXPECT_TRUE(game.names.count(seen)) << seen << " never appeared in the scene";
    std::string missing;
    for (const auto& name : game.names)
        if (!Find(name)) missing += " \"" + name + "\"";
    EXPECT_TRUE(missing.empty()) << "sprites without an entry:" << missing;
}

TEST(Art, TheHeadUpDisplayAndWindowSpritesHaveEntries) {
    std::string missing;
    for (const char* name :
         {"CoinIcon", "DollarIcon", "Panel", "Button", "ArrowLeft", "ArrowRight", "SoundBtn",
          "SoundOffBtnClick", "IconSpeed", "IconLoadSpeed", "IconDownPrice", "ButtonPressed",
          "ButtonDisabled", "CloseBtn", "CloseBtnPressed", "WindowDim"})
        if (!Find(name)) missing += std::string(" \"") + name + "\"";
    EXPECT_TRUE(missing.empty()) << "sprites without an entry:" << missing;
}

// The bank stands right under the road in 2D: its level text, level-up arrows and boost
// panel must not cover the road (which they did when they hung above the building).
TEST(Art, TheBanksLabelArrowsAndBoostPanelStayOffTheRoad) {
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    game::BuildGameScene(engine, {});
    engine.AdvanceVirtual(0.1);
    auto* bank = game::CityController::instance->Bank;
    ASSERT_NE(bank, nullptr);
    // The road's lower edge: the pavement piece nearest to the bank, its art box placed there.
    const Entry* road = Find("roadSegment");
    ASSERT_NE(road, nullptr);
    const engine::Vec3 at = bank->transform().position();
    float roadBottom = 1e9f;
    for (const auto& object : engine.scene().objects()) {
        if (object->name != "Pavement") continue;
        const engine::Vec3 p = object->transform().position();
        if (std::abs(p.x - at.x) > 600.0f) continue;
        roadBottom = std::min(roadBottom, p.y - road->height * road->pivotY);
    }
    ASSERT_LT(roadBottom, 1e9f);
    auto topOf = [](const engine::GameObject& o, float halfHeight) {
        return o.transform().position().y + halfHeight;
    };
    const float labelHalf = 15.0f;  // half the line of a world label
    EXPECT_LT(topOf(bank->LevelStr->gameObject(), labelHalf), roadBottom);
    for (engine::GameObject* arrow : bank->LevelUp) {
        const Entry* e = Find(arrow->GetComponent<engine::SpriteRenderer>()->sprite);
        ASSERT_NE(e, nullptr);
        EXPECT_LT(topOf(*arrow, e->height * (1.0f - e->pivotY)), roadBottom) << arrow->name;
    }
    for (engine::SpriteRenderer* icon : bank->BoostIcons) {
        const Entry* e = Find(icon->sprite);
        ASSERT_NE(e, nullptr);
        EXPECT_LT(topOf(icon->gameObject(), e->height * (1.0f - e->pivotY)), roadBottom);
    }
    EXPECT_LT(topOf(bank->boostSpeed->gameObject(), labelHalf), roadBottom);
    engine.scene().Clear();
}

TEST(Art, NamesAreUniqueAndFoundAsThemselves) {
    std::set<std::string_view> seen;
    for (const Entry& e : Entries()) {
        EXPECT_FALSE(e.name.empty());
        EXPECT_TRUE(seen.insert(e.name).second) << "\"" << e.name << "\" is registered twice";
        EXPECT_EQ(Find(e.name), &e);
    }
    EXPECT_EQ(Find("no such sprite"), nullptr);
}

struct Bounds {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
};

// Every entry (and the stand-in for a missing one) draws visible shapes and stays inside its
// box, which is what the renderer bakes: anything outside would be cut off.
TEST(Art, EachEntryDrawsVisibleShapesInsideItsBox) {
    std::vector<Entry> all = Entries();
    all.push_back(game::art::Missing());
    constexpr float kTolerance = 0.05f;
    std::ostringstream faults;
    for (const Entry& e : all) {
        const std::string name = e.name.empty() ? "(missing)" : std::string(e.name);
        if (!(e.width > 0 && e.height > 0 && e.pivotX >= 0 && e.pivotX <= 1 && e.pivotY >= 0 &&
              e.pivotY <= 1)) {
            faults << "\n  " << name << ": bad box or pivot";
            continue;
        }
        DrawList list;
        e.draw(Pen(list, DrawKey{}));
        if (list.itemCount() == 0) {
            faults << "\n  " << name << ": draws nothing";
            continue;
        }
        const float x0 = -e.pivotX * e.width, x1 = x0 + e.width;
        const float y0 = -e.pivotY * e.height, y1 = y0 + e.height;
        Bounds b;
        bool visible = false;
        for (const auto& v : list.vertices()) {
            b = {std::min(b.x0, v.x), std::min(b.y0, v.y), std::max(b.x1, v.x),
                 std::max(b.y1, v.y)};
            visible = visible || v.colour.a > 0;
        }
        if (b.x0 < x0 - kTolerance || b.x1 > x1 + kTolerance || b.y0 < y0 - kTolerance ||
            b.y1 > y1 + kTolerance)
            faults << "\n  " << name << ": draws over (" << b.x0 << ", " << b.y0 << ")-(" << b.x1
                   << ", " << b.y1 << "), box (" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1
                   << ")";
        if (!visible) faults << "\n  " << name << ": fully transparent";
    }
    EXPECT_TRUE(faults.str().empty()) << faults.str();
}

// The game tints customers' hair and clothes and the manager's button and bubble: drawn dark,
// every tint would look alike. Their area-weighted brightness must stay high.
TEST(Art, TintedSpritesAreDrawnLight) {
    const GameSprites& game = PlayedGame();
    EXPECT_GE(game.tinted.size(), 5u);
    for (const auto& name : game.tinted) {
        const Entry* e = Find(name);
        if (!e) continue;  // reported by the test of missing names
        DrawList list;
        e->draw(Pen(list, DrawKey{}));
        list.Build();
        const auto& v = list.vertices();
        const auto& idx = list.indices();
        double area = 0, light = 0;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const auto &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
            const double t = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            const auto col = a.colour;
            area += t;
            light += t * (0.3 * col.r + 0.59 * col.g + 0.11 * col.b) * col.a / 255.0;
        }
        ASSERT_GT(area, 0) << name;
        EXPECT_GE(light / area, 180.0) << name << " is too dark to take a tint";
    }
}

// A part drawn through a mirrored pen lands mirrored and keeps its winding.
TEST(ArtPen, TransformedPenMovesScalesAndMirrorsKeepingWinding) {
    DrawList list;
    const Pen pen(list, DrawKey{});
    const Pen part = pen.Transformed(10, 5, -2, 1);
    part.Triangle(0, 0, 1, 0, 0, 1, {});
    part.Transformed(0, 0, 1, -1).Rect(0, 0, 1, 1, {});  // mirrored twice: no flip
    const auto& v = list.vertices();
    ASSERT_EQ(v.size(), 7u);
    auto signedArea = [&v](std::size_t i) {
        return (v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) -
               (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y);
    };
    std::set<std::pair<float, float>> corners;
    for (std::size_t i = 0; i < 3; ++i) corners.insert({v[i].x, v[i].y});
    EXPECT_EQ(corners, (std::set<std::pair<float, float>>{{10, 5}, {8, 5}, {10, 6}}));
    EXPECT_GT(signedArea(0), 0) << "mirrored triangle turned clockwise";
    EXPECT_GT(signedArea(3), 0) << "twice-mirrored quad turned clockwise";
    EXPECT_FLOAT_EQ(std::min({v[3].x, v[4].x, v[5].x, v[6].x}), 8);
    EXPECT_FLOAT_EQ(std::min({v[3].y, v[4].y, v[5].y, v[6].y}), 4);
}

}  // namespace
