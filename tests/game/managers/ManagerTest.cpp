/*
 * Checks the catalogue of managers, the figure that plays a manager's buff on a building, the
 * button that runs a building by hand, and the blinking eyes. A row is fetched by id, put on a
 * building through SetManager or Init, and Play then spreads its buff to the building and its
 * workers until a rest begins. Small cases build a ChainWorld or a bare engine, while those that
 * need real timers and workers run the whole game through RosterWorld. Time is virtual, so the
 * order of the Advance and Frames calls decides what state a check sees, and checks near a timer's
 * end leave a margin for its tick.
 */
#include <gtest/gtest.h>

#include <set>

#include "../buildings/ChainWorld.h"
#include "RosterWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/buildings/UnitController.h"
#include "game/core/GameContext.h"
#include "game/managers/Manager.h"
#include "game/managers/ManagerGlaza.h"
#include "game/managers/ManagerTexts.h"
#include "game/managers/PlayBtn.h"
#include "game/ui/GuiManagerLbl.h"

namespace {
using namespace chaintest;
using game::ConfigBuff;
using game::Manager;
using game::ManagerSkillType;
using game::ManagerType;

// Lookups elsewhere in these tests go by id, so the position and the id of a row must stay in
// step: index 0 holds id 1 and index 12 holds id 13. Inserting a row in the middle would shift
// every id after it.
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
    // Compares index 7 with 10, 8 with 11 and 9 with 12, that is ids 8 to 10 with ids 11 to 13.
    // Kind, grade, price factor and duration must agree; the icon may differ, so a pair can look
    // different and still play alike.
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

// An id outside the catalogue, above or below, falls back to row 1, the Empty entry, instead of
// failing. Callers therefore get a usable row for any number, but one that means no manager.
TEST(ManagerCatalogue, LookupsGiveCopiesAndNeverTheEmptyManagerAtRandom) {
    EXPECT_EQ(Manager::GetConfigById(99).id, 1);
    EXPECT_EQ(Manager::GetConfigById(0).id, 1);
    ConfigBuff doctor = Manager::GetConfigById(3);
    EXPECT_EQ(doctor.icon, "Doctor");
    doctor.durationBuff = 1;
    EXPECT_EQ(Manager::GetConfigById(3).durationBuff, 300.0f);  // the catalogue is untouched

    // Twelve distinct ids with 2 as the smallest and 13 as the largest can only be the full run
    // from 2 to 13, so id 1 is proved absent. The fixed seed makes the 2000 draws the same on
    // every run.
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
    // The slot exists from the moment the floor does: the figure is there with row 1 in it, and
    // hiring only changes its contents. The pointer taken here stays in use through both
    // SetManager calls below.
    Manager* figure = floor->manager;
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->building, floor);
    EXPECT_EQ(figure->config.id, 1);
    EXPECT_TRUE(figure->EmptyManager->activeSelf());
    EXPECT_FALSE(figure->PlayBuffBtn->activeSelf());
    EXPECT_EQ(figure->model->transform().childCount(), 0u);
    EXPECT_EQ(figure->setcolor, figure->goodColor);
    EXPECT_FALSE(floor->IsManagerPresence());

    // Ids 8 and 11 share kind and grade, so a figure that looked its row up again by those two
    // would end with id 8. Checking for 11 shows that the row passed in is the one kept.
    floor->SetManager(Manager::GetConfigById(11));  // a Trucker
    EXPECT_TRUE(floor->IsManagerPresence());
    EXPECT_EQ(figure->config.id, 11);  // his own row, not the Regular's of the same grade
    EXPECT_EQ(figure->model->transform().childCount(), 1u);
    EXPECT_FALSE(figure->EmptyManager->activeSelf());
    EXPECT_TRUE(figure->PlayBuffBtn->activeSelf());
    EXPECT_EQ(figure->PlayBuffIcon->sprite, "IconDownPrice");
    EXPECT_EQ(figure->setcolor, figure->luserColor);

    // Emptying the slot goes through the same SetManager call with row 1, so there is no separate
    // removal step for a building.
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
    // The button is found through the building's own children, so one lambda serves the floor, the
    // storage and the bank although their classes differ.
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
    // Two frames go by before the second tap, so a PlayFrame worked out afresh from the current
    // frame would differ from the saved value. The unchanged click count shows that the tutorial
    // isn't told either.
    w.Frames(2);
    tap(storage);
    EXPECT_EQ(storage->PlayFrame, until);
    EXPECT_EQ(tutorial->clicks.size(), 3u);
}

// With no frame run since the bank was added, the button can't rely on anything a first frame
// would set up. The click itself must leave it knowing its building, which the check on
// btn->building confirms.
TEST(PlayBtn, WorksWithoutATutorial) {
    ChainWorld w;
    auto* bank = w.AddBank();
    auto* btn = bank->gameObject().GetComponentInChildren<game::PlayBtn>();
    btn->OnClick();  // before its first frame
    EXPECT_EQ(btn->building, bank);
    EXPECT_TRUE(bank->IsManagerPresence());
}

}  // namespace

namespace {

using rostertest::RosterWorld;

// Play, then a rest as long, then free again, for each buff kind; across one long advance too.
TEST(ManagerFigure, PlaysForItsDurationRestsAsLongAndPlaysAgain) {
    // Each row changes one factor and leaves the other two at the neutral 1: id 2 doubles walking
    // speed, id 6 loads four times as fast, id 10 cuts the price to a fifth. A buff leaking into
    // another factor would show at once.
    const struct {
        int id;
        float speed, load, price;
    } rows[] = {{2, 2, 1, 1}, {6, 1, 4, 1}, {10, 1, 1, 0.2f}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        RosterWorld w;
        game::Floor& floor = w.floor(1);
        Manager& m = *floor.manager;
        floor.SetManager(Manager::GetConfigById(r.id));
        const float d = m.config.durationBuff;
        w.Advance(3);  // every worker is out
        m.Play();
        ASSERT_TRUE(floor.UseBuffconfig.has_value());
        EXPECT_EQ(floor.UseBuffconfig->id, r.id);
        EXPECT_EQ(floor.buffPrice, r.price);
        for (auto* worker : floor.workers) {
            EXPECT_EQ(worker->BuffSpeed, r.speed);
            EXPECT_EQ(worker->BuffLoadingSpeed, static_cast<double>(r.load));
        }
        EXPECT_FALSE(m.PlayBuffBtn->activeSelf());
        EXPECT_TRUE(m.timeLbl->gameObject().activeSelf());
        // During the play, a tap on the figure would free him only after a whole rest more.
        w.Advance(d - 2);
        EXPECT_NE(m.cooldownPlay, nullptr);
        // About 2 s of play are left here, yet the unlock time lies d seconds ahead, not d + 2: it
        // is counted from now, as though the play were cut short at this moment.
        EXPECT_NEAR(engine::SecondsBetween(w.roster().Now(), m.GetUnlockTime()), d, 1e-3);
        // This brings the total to d + 1.5 s since Play, past the end of the play even if its
        // timer notices a second late. The rest has then run for 0.5 to 1.5 s, which leaves more
        // than d - 3.
        w.Advance(3.5);
        EXPECT_EQ(m.cooldownPlay, nullptr);
        ASSERT_NE(m.cooldownStop, nullptr);
        EXPECT_FALSE(floor.UseBuffconfig.has_value());
        EXPECT_EQ(floor.buffPrice, 1.0f);
        for (auto* worker : floor.workers) EXPECT_EQ(worker->BuffSpeed, 1.0f);
        EXPECT_TRUE(m.lockTimeLbl->gameObject().parent()->activeSelf());
        EXPECT_GT(m.GetStopDuration(), d - 3);
        // Each timer notices its end at its first tick past it, about a second late at most.
        w.Advance(d - 4);
        // Now 2d - 2.5 s since Play, so the rest can't have ended yet. The next 5 s lead to 2d +
        // 2.5, beyond the end even when both timers were a second late.
        EXPECT_FALSE(m.isPlay());
        w.Advance(5);
        EXPECT_TRUE(m.isPlay());
        EXPECT_TRUE(m.PlayBuffBtn->activeSelf());
        EXPECT_FALSE(m.lockTimeLbl->gameObject().parent()->activeSelf());

        // Again, all in one long stretch: play, rest and free once more.
        m.Play();
        // The rest timer has to be started inside this single advance, when the play ends halfway
        // through it. The 5 s on top cover the late ticks of both.
        w.Advance(2 * d + 5);
        EXPECT_TRUE(m.isPlay());
        EXPECT_FALSE(floor.UseBuffconfig.has_value());
        EXPECT_TRUE(m.PlayBuffBtn->activeSelf());
    }
}

TEST(ManagerFigure, PlayFloatsTheBuffTextAndThePricePercentIsRoundedAsWritten) {
    EXPECT_EQ(game::manager_texts::PricePercent(0.6f), -40);
    EXPECT_EQ(game::manager_texts::PricePercent(0.4f), -61);
    EXPECT_EQ(game::manager_texts::PricePercent(0.2f), -81);
    RosterWorld w;
    Manager& m = *w.city().Bank->manager;
    const struct {
        int id;
        const char* text;
    } rows[] = {
        {4, "Workers walk x7 faster"}, {5, "Loading is x2 faster"}, {9, "-61% upgrade cost"}};
    for (const auto& r : rows) {
        // Init replaces the manager on the same figure, so each round begins with one who is free
        // to play, whatever the round before left running.
        m.Init(Manager::GetConfigById(r.id));
        m.Play();
        std::vector<std::string> shown;
        for (const auto& o : w.engine.scene().objects())
            if (auto* l = o->GetComponent<game::GuiManagerLbl>(); l && o->activeInHierarchy())
                if (auto* text = w.engine.scene().Resolve(l->label)) shown.push_back(text->text);
        // The labels of earlier rounds may still be on screen, as no time passes between rounds.
        // The expected text is therefore searched for among all visible labels instead of being
        // compared with a single one.
        EXPECT_NE(std::find(shown.begin(), shown.end(), r.text), shown.end()) << r.text;
    }
    w.Advance(5.5);  // the labels are gone
    int out = 0;
    for (const auto& o : w.engine.scene().objects())
        out += o->GetComponent<game::GuiManagerLbl>() && o->activeInHierarchy();
    EXPECT_EQ(out, 0);
}

// The manager who leaves takes his play and rest with him; a new entry starts free.
TEST(ManagerFigure, AReplacedManagersTimersGoAndANewEntryIsFree) {
    RosterWorld w;
    game::Floor& floor = w.floor(1);
    Manager& m = *floor.manager;
    auto timers = w.engine.scene()
                      .Find("GameContext")
                      ->GetComponent<game::GameContext>()
                      ->container()
                      .Get<game::ICooldownManager>();
    // The game keeps timers of its own, so the checks count from this baseline. Coming back to
    // exactly idle after a swap shows that the old manager's timers were removed and that the new
    // one brought none.
    const int idle = timers->GetCount();
    floor.SetManager(Manager::GetConfigById(10));  // a price manager: play and price buff
    m.Play(m.config.durationBuff);                 // (without the floating text's timer)
    EXPECT_EQ(timers->GetCount(), idle + 2);
    floor.SetManager(Manager::GetConfigById(2));
    EXPECT_EQ(timers->GetCount(), idle);
    EXPECT_EQ(floor.buffPrice, 1.0f);
    EXPECT_TRUE(m.isPlay());
    m.Play(m.config.durationBuff);
    w.Advance(122.5);  // now resting
    ASSERT_NE(m.cooldownStop, nullptr);
    floor.SetManager(Manager::GetConfigById(7));
    EXPECT_EQ(timers->GetCount(), idle);
    // Long enough for the rest of the manager who left to run out, so a timer that had survived
    // the swap would fire in this stretch and disturb the new figure.
    w.Advance(200);  // nothing of the Bodybuilder's ends on the Punker
    EXPECT_TRUE(m.isPlay());
    EXPECT_TRUE(m.PlayBuffBtn->activeSelf());

    // A fresh entry, or a row of the catalogue, is free at once, even with the clock set back.
    EXPECT_EQ(ConfigBuff{}.unlockTime, engine::DateTime{});
    // Sets the clock 400 days back, at 86400 s a day. An unlock time stamped from the clock when
    // the entry was made would now lie far in the future and lock the manager; the default
    // DateTime doesn't.
    w.clock.SetLocalNow(engine::AddSeconds(w.clock.LocalNow(), -400.0 * 86400));
    ConfigBuff fresh = Manager::Configs[3];
    fresh.unlockTime = ConfigBuff{}.unlockTime;
    for (const ConfigBuff& entry : {fresh, Manager::Configs[5]}) {
        floor.SetManager(entry);
        EXPECT_TRUE(m.isPlay());
        EXPECT_FALSE(m.lockTimeLbl->gameObject().parent()->activeSelf());
    }
}

// The engine here has no GameContext, so the figure finds no timers to play with. Play must then
// leave it free, since nothing could ever end a play that had begun, and log a warning.
TEST(ManagerFigure, WithoutTimersItDoesNotPlayAndSaysWhy) {
    engine::ScopedLogCapture log;
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    auto* m = engine.scene().CreateGameObject("Figure")->AddComponent<Manager>();
    m->config = Manager::GetConfigById(3);
    m->Play(10);
    EXPECT_TRUE(m->isPlay());
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Warning, "no timer service"));
}

TEST(ManagerGlaza, BlinksWithoutTheGamesRandomNumbers) {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine.random().Seed(99);
    auto* eyes = engine.scene().CreateGameObject("Eyes")->AddComponent<engine::SpriteRenderer>();
    eyes->sprite = "open";
    auto* glaza = eyes->gameObject().AddComponent<game::ManagerGlaza>();
    glaza->spriteRenderer = eyes;
    glaza->galaz1 = "open";
    glaza->galaz2 = "shut";
    glaza->gameObject().SetActive(false);
    // Switched off and on once the fields are filled, so that an activation happens with the
    // renderer and both sprite names in place.
    glaza->gameObject().SetActive(true);
    engine.AdvanceVirtual(20);
    // A second generator with the same seed stands for one that nobody has drawn from. If blinking
    // had taken even one number in those 20 s, the engine's next number would be further along the
    // sequence and differ.
    engine::Random fresh(99);
    EXPECT_EQ(engine.random().Range(0, 1 << 30), fresh.Range(0, 1 << 30));
}

// In 2D the eyes' sprite blinks over the figure; in 3D the model is drawn in turn with the
// eyes open and with them shut.
TEST(ManagerGlaza, TheEyesStayOpenForOneToOneAndAHalfSecondsAndShutBriefly) {
    const struct {
        bool is3d;
        const char* open;
        const char* shut;
    } rows[] = {
        {false, "managerEyesOpen", "managerEyesShut"},
        {true, "characters/prefub/Doctor", "characters/eyesShut/Doctor"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.is3d ? "3D" : "2D");
        RosterWorld w(row.is3d);
        w.floor(1).SetManager(Manager::GetConfigById(3));
        auto* eyes = w.floor(1).manager->model->GetComponentInChildren<game::ManagerGlaza>();
        ASSERT_NE(eyes, nullptr);
        EXPECT_EQ(eyes->galaz1, row.open);
        EXPECT_EQ(eyes->galaz2, row.shut);
        if (row.is3d) {
            // What the figure draws is what the eyes show.
            auto* mesh = w.floor(1).manager->model->GetComponentInChildren<engine::MeshRenderer>();
            ASSERT_EQ(eyes->meshRenderer, mesh);
        }
        std::vector<std::pair<std::string, double>> changes;
        std::string last = eyes->Shown();
        EXPECT_EQ(last, row.open);
        double since = 0;
        // 900 frames make 30 s. The longest open and shut spell together is 1.5 + 0.6 s plus a
        // frame for each, about 2.2 s, so some 13 full blinks or 26 changes are certain and the
        // limit of 20 below is met.
        for (int frame = 0; frame < 30 * 30; ++frame) {
            w.Frames(1);
            since += 1.0 / 30;
            if (eyes->Shown() != last) {
                changes.emplace_back(last, since);
                last = eyes->Shown();
                since = 0;
            }
        }
        ASSERT_GT(changes.size(), 20u);
        for (std::size_t i = 1; i < changes.size(); ++i) {  // the first wait began mid-frame
            const auto& [was, held] = changes[i];
            if (was == eyes->galaz1) {
                EXPECT_GE(held, 1.0 - 1e-6);
                // A change is seen only at the end of a frame, so a spell can look up to 1/30 s
                // longer than it was drawn; the tiny extra term absorbs the rounding of the summed
                // frame times.
                EXPECT_LE(held, 1.5 + 1.0 / 30 + 1e-6);
            } else {
                EXPECT_EQ(was, eyes->galaz2);
                EXPECT_GE(held, 0.2 - 1e-6);
                EXPECT_LE(held, 0.6 + 1.0 / 30 + 1e-6);
            }
        }
    }
}

}  // namespace
