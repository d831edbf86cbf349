/*
 * Exercises the bank in a small simulated world: the coin multiplier built from chips, the timers
 * that end those chips, the crediting of unloaded coins, and the number of cars by level. The
 * later tests cover manager buffs, comparing the bank with the floor and the warehouse for the
 * price buff and with the floor for the loading buff. Each test builds a fresh ChainWorld, adds
 * the buildings it needs, acts on them directly, and lets simulated seconds pass with Run before
 * checking timed effects. Amount labels are observed through a spy put in place of the bank's
 * label pool.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ChainWorld.h"
#include "game/buildings/CarController.h"
#include "game/buildings/UnitController.h"
#include "game/core/TimeHelper.h"
#include "game/economy/NumberFormatter.h"
#include "game/ui/GuiLbl.h"
#include "game/ui/IGuiPoolManager.h"

namespace {
using namespace chaintest;
using game::BankBuilding;

// The id must exist in the chip table, because the lookup result is dereferenced without a check.
const game::ConfigChips& Chip(int id) { return *game::Configs::FindChip(id); }

// A copy of a label's place, text and colour taken at one moment, so later changes to the object
// don't alter it.
struct Label {
    engine::Vec3 at;
    std::string text;
    engine::Color color;
};

// Stands between the bank and the real label pool and notes every amount label it hands out.
struct LabelSpy : game::IGuiPoolManager {
    // The pool that does the work; every call is passed on to it, so the bank behaves as it would
    // without the spy.
    std::shared_ptr<game::IGuiPoolManager> real;
    std::vector<Label> labels;
    // Non-owning, in spawn order. Unspawn does not remove entries, so a label already returned to
    // the pool is still read by Collect.
    std::vector<engine::GameObject*> spawned;

    explicit LabelSpy(std::shared_ptr<game::IGuiPoolManager> pool) : real(std::move(pool)) {}
    void SetPool(game::GOPool* pool) override { real->SetPool(pool); }
    engine::GameObject* SpawnOfKind(KindTest isKind, engine::Vec3 p, engine::Quat r) override {
        // The object is only noted here, since its caller can fill in text and colour only after
        // this returns; Collect reads them later.
        engine::GameObject* go = real->SpawnOfKind(isKind, p, r);
        if (go) spawned.push_back(go);
        return go;
    }
    void Unspawn(engine::GameObject* o) override { real->Unspawn(o); }
    void AddCache(const std::string& name) override { real->AddCache(name); }
    // Reads back what each spawned label shows now.
    void Collect() {
        // Starting empty lets Collect be called again without listing a label twice.
        labels.clear();
        for (engine::GameObject* go : spawned) {
            auto* lbl = go->GetComponent<game::GuiLbl>();
            auto* text = lbl ? go->scene().Resolve(lbl->label) : nullptr;
            if (text) labels.push_back({go->transform().position(), text->text, text->color});
        }
    }
};

// The current pool must be wrapped before it is replaced, or the spy would have nothing to forward
// to. Call this before the action whose labels matter; earlier ones are not seen.
std::shared_ptr<LabelSpy> SpyOn(BankBuilding* bank) {
    auto spy = std::make_shared<LabelSpy>(bank->GuiPoolManager);
    bank->GuiPoolManager = spy;
    return spy;
}

// The panel is the parent of the boost icons, so the bank needs at least one icon. Only the
// panel's own flag is read, not whether its ancestors are active.
bool PanelShown(BankBuilding* bank) {
    return bank->BoostIcons.front()->gameObject().parent()->activeSelf();
}

TEST(Bank, MultiplierAddsChipsAndMultipliesByDoublingOnes) {
    struct Case {
        std::vector<int> chips;
        int buster;
    };
    // Chip 1 counts 2, chip 3 counts 4 and chip 4 counts 10, and these add up; chip 7 then doubles
    // the sum. So 1, 4 and 7 give (2 + 10) * 2 = 24, chip 7 alone doubles the base of 1, and two
    // of chip 1 give 2 + 2 = 4.
    const Case cases[] = {{{}, 1},  {{1, 3}, 6},     {{4, 7}, 20},
                          {{7}, 2}, {{1, 4, 7}, 24}, {{1, 1}, 4}};
    for (const Case& c : cases) {
        ChainWorld w;
        auto* bank = w.AddBank();
        for (int id : c.chips) bank->AddBoost(Chip(id), 0);
        // The case without chips never enters AddBoost, so this call is what puts it through the
        // calculation. For the others it shows that recalculating leaves the result unchanged.
        bank->RecalculateBoost();
        EXPECT_EQ(bank->buster, c.buster);
        EXPECT_EQ(bank->boostSpeed->text, std::to_string(c.buster) + "x");
        EXPECT_EQ(PanelShown(bank), !c.chips.empty());
        for (std::size_t i = 0; i < bank->BoostIcons.size(); ++i) {
            // Icons fill from the front in the order of Boost: with two chips, icons 0 and 1 are
            // on and the rest are off.
            EXPECT_EQ(bank->BoostIcons[i]->gameObject().activeSelf(), i < bank->Boost.size());
            if (i < bank->Boost.size()) {
                EXPECT_EQ(bank->BoostIcons[i]->sprite, Chip(bank->Boost[i].Id).IconName);
            }
        }
    }
}

TEST(Bank, AnUnloadCreditsTimesTheMultiplierWithLabelSoundAndTutorial) {
    for (bool is3d : {false, true}) {
        SCOPED_TRACE(is3d ? "3D" : "2D");
        ChainWorld w(is3d);
        auto* tutorial = w.AddTutorial();
        auto* sound = w.AddSound();
        auto* bank = w.AddBank();
        ASSERT_NE(bank->GuiPoolManager, nullptr);
        auto spyPtr = SpyOn(bank);
        LabelSpy& spy = *spyPtr;
        for (int id : {1, 4, 7}) bank->AddBoost(Chip(id), 0);
        ASSERT_EQ(bank->buster, 24);
        const double before = w.wallet().CoinsCount;
        bank->AddCoins(1000);
        // 1000 coins times the multiplier of 24.
        EXPECT_EQ(w.wallet().CoinsCount, before + 24000);
        spy.Collect();
        ASSERT_EQ(spy.labels.size(), 1u);
        EXPECT_EQ(spy.labels[0].text, "+" + game::NumberFormatter::Minify(24000));
        EXPECT_EQ(spy.labels[0].text, "+24K");
        EXPECT_EQ(spy.labels[0].color, spy.spawned[0]->GetComponent<game::GuiLbl>()->AddManyColor);
        // The label is scattered around its spawn point, so only the range is checked: on the
        // ground plane (x and z) in 3D, on the screen plane (x and y) in 2D.
        const engine::Vec3 off = spy.labels[0].at - bank->pointSpawnLbl->transform().position();
        if (is3d) {
            EXPECT_TRUE(off.x >= -4 && off.x < 1 && off.y == 0 && off.z >= -1 && off.z < 1);
        } else {
            EXPECT_TRUE(off.x >= -20 && off.x < 20 && off.y >= -50 && off.y < 50 && off.z == 0);
        }
        ASSERT_EQ(sound->played.size(), 1u);
        EXPECT_EQ(sound->played[0].type, game::SoundType::coin);
        EXPECT_EQ(sound->played[0].maxDistance, is3d ? 50.0f : 300.0f);
        EXPECT_EQ(sound->played[0].target, &bank->gameObject());
        EXPECT_EQ(tutorial->bankCoins, 1);

        // Nothing, or less than nothing, is not an unload.
        bank->AddCoins(0);
        // The spawn count is compared below rather than the labels, which stay as they were until
        // the next Collect.
        bank->AddCoins(-5);
        EXPECT_EQ(w.wallet().CoinsCount, before + 24000);
        EXPECT_EQ(spy.spawned.size(), 1u);
        EXPECT_EQ(tutorial->bankCoins, 1);
    }
}

TEST(Bank, ASecondVideoChipLengthensTheFirst) {
    ChainWorld w;
    auto* bank = w.AddBank();
    bank->AddBoost(Chip(4), 0);
    bank->AddBoost(Chip(7), 0);
    ASSERT_EQ(bank->buster, 20);
    // Kept to show below that the second chip 7 extends this same timer instead of replacing it.
    auto video = bank->cooldown2x;
    ASSERT_TRUE(video);
    bank->AddBoost(Chip(7), 0);
    EXPECT_EQ(bank->Boost.size(), 2u);
    // Still 10 * 2: the second chip 7 adds time, not another doubling to 40.
    EXPECT_EQ(bank->buster, 20);
    EXPECT_EQ(bank->cooldown2x, video);
    EXPECT_FLOAT_EQ(video->GetDuration(), 2 * 14400.0f);
    EXPECT_EQ(bank->mincooldown, bank->BoostCooldowns[0]);  // the 10x ends first
}

TEST(Bank, ChipsEndOneByOneAndTheLastHidesThePanel) {
    ChainWorld w;
    auto* bank = w.AddBank();
    // Restored chips with their time left, as a loaded game passes them.
    bank->AddBoost(Chip(1), 5);
    // Unlike chip 7, a repeated chip 1 gets its own entry and timer, so the two add to 4 and end
    // separately, after 5 and 10 seconds.
    bank->AddBoost(Chip(1), 10);
    EXPECT_EQ(bank->buster, 4);
    EXPECT_EQ(bank->mincooldown, bank->BoostCooldowns[0]);
    EXPECT_EQ(bank->boostTime->text, game::TimeHelper::GetTime(5, false, "{0}{1}{2}{3}"));
    w.Run(6);
    EXPECT_EQ(bank->buster, 2);
    EXPECT_EQ(bank->Boost.size(), 1u);
    // The ended chip has left the list, so index 0 is now the ten-second chip, with about 4
    // seconds to go.
    EXPECT_EQ(bank->mincooldown, bank->BoostCooldowns[0]);
    EXPECT_TRUE(PanelShown(bank));
    EXPECT_EQ(bank->boostTime->text,
              game::TimeHelper::GetTime(static_cast<int>(bank->mincooldown->GetTimeLeft()), false,
                                        "{0}{1}{2}{3}"));
    // Eleven seconds in all, past the end of the second chip.
    w.Run(5);
    EXPECT_EQ(bank->buster, 1);
    EXPECT_TRUE(bank->Boost.empty());
    EXPECT_EQ(bank->mincooldown, nullptr);
    EXPECT_FALSE(PanelShown(bank));
}

TEST(Bank, ClearAllBoostEndsEveryChipWithoutItsEndHandling) {
    ChainWorld w;
    auto* bank = w.AddBank();
    const int timersBefore = w.timers().GetCount();
    for (int id : {1, 4, 7}) bank->AddBoost(Chip(id), 0);
    // Three different chips mean three timers; the count must drop back fully after clearing, or a
    // leftover timer would later fire for a chip that is gone.
    EXPECT_EQ(w.timers().GetCount(), timersBefore + 3);
    bank->ClearAllBoost();
    EXPECT_EQ(w.timers().GetCount(), timersBefore);
    EXPECT_TRUE(bank->Boost.empty());
    EXPECT_TRUE(bank->BoostCooldowns.empty());
    EXPECT_EQ(bank->cooldown2x, nullptr);
    EXPECT_EQ(bank->mincooldown, nullptr);
    EXPECT_EQ(bank->buster, 1);
    EXPECT_FALSE(PanelShown(bank));
    // A chip added afterwards starts a fresh panel.
    bank->AddBoost(Chip(7), 0);
    EXPECT_EQ(bank->buster, 2);
    EXPECT_TRUE(bank->cooldown2x);
}

// Gives the lowest level whose table row has exactly n cars, or -1 if no row does.
int BankLevelWithCars(int n) {
    for (int lvl = 1; lvl <= game::Configs::BankTableSize; ++lvl)
        if (game::Configs::instance->GetBank(lvl).WorkerCount == n) return lvl;
    return -1;
}

TEST(Bank, UpgradingToASecondCarCreatesItAtOnceAndBothShareTheRow) {
    ChainWorld w;
    auto* bank = w.AddBank();
    ASSERT_EQ(bank->cars.size(), 1u);
    const int lvl = BankLevelWithCars(2);
    ASSERT_GT(lvl, 1);
    // Upgrade takes the number of levels to add, not the level to reach. No time is run before the
    // checks, so the new car must exist as soon as it returns.
    bank->Upgrade(lvl - bank->level);
    EXPECT_EQ(bank->cars.size(), 2u);
    EXPECT_EQ(bank->countWorker, 2);
    for (auto* car : bank->cars) {
        EXPECT_EQ(car->maxCapacity, bank->config.MaxCapacity);
        EXPECT_TRUE(car->isBank);
    }
    // The second car is 0.5 slower than the configured speed; ids count from 0.
    EXPECT_FLOAT_EQ(bank->cars[1]->Speed, bank->config.WorkerSpeed - 0.5f);
    EXPECT_EQ(bank->cars[1]->id, 1);
    EXPECT_EQ(bank->GetName(), "UpBank");
    EXPECT_EQ(bank->GetTitle(), "Bank");
}

TEST(Bank, OneTapReleasesOnlyTheFirstOfThreeWaitingCars) {
    ChainWorld w;
    auto* bank = w.Make<BankBuilding>(game::BuildingTemplateNames::Bank(false));
    bank->Init(BankLevelWithCars(3));
    ASSERT_EQ(bank->countWorker, 3);
    // Gives the cars time to appear and reach their waiting state. The assertions below stop the
    // test if one is not waiting, since the tap would then prove nothing.
    w.Run(8);
    ASSERT_EQ(bank->cars.size(), 3u);
    for (auto* car : bank->cars) ASSERT_TRUE(car->idleManager);
    bank->Play();
    w.Run(3);
    EXPECT_FALSE(bank->cars[0]->idleManager);
    EXPECT_TRUE(bank->cars[1]->idleManager);
    EXPECT_TRUE(bank->cars[2]->idleManager);
}

// The three buildings share the price buff.
struct Building {
    // The maker gets the world as an argument, so every combination of building and factor starts
    // with an unbuffed building.
    const char* name;
    std::function<game::BaseUpgradeObj*(ChainWorld&)> make;
};

TEST(PriceBuff, CutsTheUpgradePriceForItsDurationThenRaisesTheCoinEvent) {
    const Building buildings[] = {
        {"floor", [](ChainWorld& w) -> game::BaseUpgradeObj* { return w.AddFloor(2); }},
        {"warehouse",
         [](ChainWorld& w) -> game::BaseUpgradeObj* { return w.AddStorage(w.Road(-100, 100)); }},
        {"bank", [](ChainWorld& w) -> game::BaseUpgradeObj* { return w.AddBank(); }},
    };
    for (const Building& b : buildings) {
        for (float factor : {0.5f, 0.8f}) {
            SCOPED_TRACE(std::string(b.name) + " " + std::to_string(factor));
            ChainWorld w;
            game::BaseUpgradeObj* obj = b.make(w);
            // Prices are read through the upgrade interface and buffs are used through the
            // building interface, both on the same object.
            auto* building = dynamic_cast<game::IBuilding*>(obj);
            const double price = obj->GetDeltaConfig(1).Price;
            const double price10 = obj->GetDeltaConfig(10).Price;
            int raised = 0;
            // Subscribed after the building is made, so events from its set-up are not counted.
            w.wallet().OnChangeCoin.Subscribe([&raised] { ++raised; });
            game::ConfigBuff buff;
            buff.buffPrice = factor;
            buff.durationBuff = 10;
            building->UseBuff(buff);
            EXPECT_EQ(raised, 1);
            EXPECT_DOUBLE_EQ(obj->GetDeltaConfig(1).Price, price * factor);
            EXPECT_DOUBLE_EQ(obj->GetDeltaConfig(10).Price, price10 * factor);
            // Nine seconds leave the ten-second buff running; two more take it past its end, which
            // restores the price and raises the event a second time.
            w.Run(9);
            EXPECT_DOUBLE_EQ(obj->GetDeltaConfig(1).Price, price * factor);
            w.Run(2);
            EXPECT_DOUBLE_EQ(obj->GetDeltaConfig(1).Price, price);
            EXPECT_EQ(raised, 2);

            // Stopped early: the timer goes, the factor is back and the event is raised once.
            building->UseBuff(buff);
            // Using the buff again makes the third event and stopping it the fourth. Running 12
            // seconds, longer than the buff, shows that no timer is left to raise a fifth.
            building->StopBuff();
            EXPECT_DOUBLE_EQ(obj->GetDeltaConfig(1).Price, price);
            EXPECT_EQ(raised, 4);
            w.Run(12);
            EXPECT_EQ(raised, 4);
        }
    }
}

TEST(SpeedBuff, AppliesToWalkersNowAndToThoseCreatedLaterUntilStopped) {
    ChainWorld w;
    auto* floor = w.AddFloor(1);
    auto* bank = w.AddBank();
    game::ConfigBuff buff = game::Manager::GetConfigById(6);  // loading x4
    floor->UseBuff(buff);
    bank->UseBuff(buff);
    EXPECT_EQ(floor->workers[0]->BuffLoadingSpeed, 4.0);
    EXPECT_EQ(bank->cars[0]->BuffLoadingSpeed, 4.0);
    // The second car is created while the buff is active and must pick it up without another
    // UseBuff.
    bank->Upgrade(BankLevelWithCars(2) - bank->level);
    EXPECT_EQ(bank->cars[1]->BuffLoadingSpeed, 4.0);
    bank->StopBuff();
    floor->StopBuff();
    // Stopping reaches both the car present when the buff began and the one added during it; 1.0
    // is the unbuffed factor.
    for (auto* car : bank->cars) EXPECT_EQ(car->BuffLoadingSpeed, 1.0);
    EXPECT_EQ(floor->workers[0]->BuffLoadingSpeed, 1.0);
    EXPECT_FALSE(floor->UseBuffconfig.has_value());
}

}  // namespace
