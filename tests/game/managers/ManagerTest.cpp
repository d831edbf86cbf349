#include <gtest/gtest.h>

#include <set>

#include "../buildings/ChainWorld.h"
#include "game/managers/Manager.h"
#include "game/managers/PlayBtn.h"

namespace {
using namespace chaintest;
using game::ConfigBuff;
using game::Manager;
using game::ManagerSkillType;
using game::ManagerType;

TEST(ManagerCatalogue, ThirteenRowsWithTheLastThreeRepeatingThePriceRows) {
    ASSERT_EQ(Manager::Configs.size(), 13u);
    for (std::size_t i = 0; i < Manager::Configs.size(); ++i) {
        const ConfigBuff& row = Manager::Configs[i];
        EXPECT_EQ(row.id, static_cast<int>(i) + 1);
        EXPECT_EQ(row.prefub, "characters/prefub/" + row.icon);
    }
    const ConfigBuff& empty = Manager::Configs[0];
    EXPECT_EQ(empty.icon, "Aristocrat");
    EXPECT_EQ(empty.type, ManagerType::Empty);
    EXPECT_EQ(empty.durationBuff, 0.0f);
    for (int i = 0; i < 3; ++i) {
        const ConfigBuff& a = Manager::Configs[7 + static_cast<std::size_t>(i)];
        const ConfigBuff& b = Manager::Configs[10 + static_cast<std::size_t>(i)];
        EXPECT_EQ(a.type, ManagerType::Price);
        EXPECT_EQ(b.type, a.type);
        EXPECT_EQ(b.skillType, a.skillType);
        EXPECT_EQ(b.buffPrice, a.buffPrice);
        EXPECT_EQ(b.durationBuff, a.durationBuff);
    }
    EXPECT_EQ(Manager::Configs[3].buffSpeed, 7.0f);      // Hooligan
    EXPECT_EQ(Manager::Configs[5].buffLoadSpeed, 4.0f);  // Nerd
    EXPECT_EQ(Manager::Configs[9].buffPrice, 0.2f);      // Secretary
}

TEST(ManagerCatalogue, LookupsGiveCopiesAndNeverTheEmptyManagerAtRandom) {
    EXPECT_EQ(Manager::GetConfigById(99).id, 1);
    EXPECT_EQ(Manager::GetConfigById(0).id, 1);
    ConfigBuff doctor = Manager::GetConfigById(3);
    EXPECT_EQ(doctor.icon, "Doctor");
    doctor.durationBuff = 1;
    EXPECT_EQ(Manager::GetConfigById(3).durationBuff, 300.0f);  // the catalogue is untouched

    engine::Random random(7);
    std::set<int> ids;
    for (int i = 0; i < 2000; ++i) ids.insert(Manager::GetRandomConfig(random).id);
    EXPECT_EQ(ids.size(), 12u);
    EXPECT_EQ(*ids.begin(), 2);
    EXPECT_EQ(*ids.rbegin(), 13);
}

TEST(ManagerFigure, BuildingsCreateAnEmptySlotAndAHireMakesThemRunByThemselves) {
    ChainWorld w;
    // A stand-in for the character models, which come as resources.
    w.scene().RegisterTemplate("characters/prefub/Trucker", [](engine::GameObject&) {});
    auto* floor = w.AddFloor(1);
    Manager* figure = floor->manager;
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->building, floor);
    EXPECT_EQ(figure->config.id, 1);
    EXPECT_TRUE(figure->EmptyManager->activeSelf());
    EXPECT_FALSE(figure->PlayBuffBtn->activeSelf());
    EXPECT_EQ(figure->model->transform().childCount(), 0u);
    EXPECT_EQ(figure->setcolor, figure->goodColor);
    EXPECT_FALSE(floor->IsManagerPresence());

    floor->SetManager(Manager::GetConfigById(11));  // a Trucker
    EXPECT_TRUE(floor->IsManagerPresence());
    EXPECT_EQ(figure->config.id, 8);  // the first price row of its grade
    EXPECT_EQ(figure->model->transform().childCount(), 1u);
    EXPECT_FALSE(figure->EmptyManager->activeSelf());
    EXPECT_TRUE(figure->PlayBuffBtn->activeSelf());
    EXPECT_EQ(figure->PlayBuffIcon->sprite, "IconDownPrice");
    EXPECT_EQ(figure->setcolor, figure->luserColor);

    floor->SetManager(Manager::GetConfigById(1));
    EXPECT_FALSE(floor->IsManagerPresence());
    w.Frames(1);  // the replaced model goes at the end of the frame
    EXPECT_EQ(figure->model->transform().childCount(), 0u);
    EXPECT_TRUE(figure->EmptyManager->activeSelf());
}

TEST(PlayBtn, ATapWithoutAManagerTellsTheTutorialWhichBuildingAndRunsIt) {
    ChainWorld w;
    auto* tutorial = w.AddTutorial();
    auto* floor = w.AddFloor(1);
    auto* storage = w.AddStorage(w.Road(-100, 100));
    auto* bank = w.AddBank();
    w.Frames(1);
    auto tap = [](game::BaseUpgradeObj* b) {
        b->gameObject().GetComponentInChildren<game::PlayBtn>()->OnClick();
    };
    tap(floor);
    tap(storage);
    tap(bank);
    EXPECT_EQ(tutorial->clicks, (std::vector<std::string>{"floor", "storage", "bank"}));
    EXPECT_TRUE(floor->IsManagerPresence());
    EXPECT_TRUE(storage->IsManagerPresence());
    EXPECT_TRUE(bank->IsManagerPresence());
    // While present, a tap does nothing.
    const int until = storage->PlayFrame;
    w.Frames(2);
    tap(storage);
    EXPECT_EQ(storage->PlayFrame, until);
    EXPECT_EQ(tutorial->clicks.size(), 3u);
}

TEST(PlayBtn, WorksWithoutATutorial) {
    ChainWorld w;
    auto* bank = w.AddBank();
    auto* btn = bank->gameObject().GetComponentInChildren<game::PlayBtn>();
    btn->OnClick();  // before its first frame
    EXPECT_EQ(btn->building, bank);
    EXPECT_TRUE(bank->IsManagerPresence());
}

}  // namespace
