// The save files end to end: `burgercity sim --data-dir` saves, closes, starts again, goes to
// the background and back, and reads what the state and ui lines say.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "JsonValue.h"
#include "app/SimRunner.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/BankBuilding.h"
#include "game/city/CityController.h"
#include "game/config/Configs.h"
#include "game/core/RootContext.h"
#include "game/economy/PassiveIncomeContext.h"
#include "game/economy/SaveFile.h"
#include "game/managers/CaseWindowContext.h"
#include "game/managers/Manager.h"
#include "game/ui/GuiLbl.h"

namespace {

namespace fs = std::filesystem;
using e2e::Json;

// One run of the game on the data directory: a start of the app.
struct Start {
    explicit Start(const fs::path& dir, bool is3d = false) {
        runner.SetDataDir(dir.string());
        if (is3d) Do("3d");
    }
    std::ostringstream out, err;
    app::SimRunner runner{out, err};

    void Do(const std::string& line) {
        ASSERT_TRUE(runner.Execute(line, 1)) << line;
        ASSERT_EQ(err.str(), "") << line;
    }
    std::string Fails(const std::string& line) {
        err.str("");
        runner.Execute(line, 1);
        const std::string said = err.str();
        err.str("");
        return said;
    }
    Json State() { return Json::Parse(runner.State()); }
    Json Ui() {
        out.str("");
        Do("ui");
        return Json::Parse(out.str());
    }
};

class SaveEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(BC_BINARY_DIR) / "test-saves" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Read(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    fs::path dir;
};

const Json& Window(const Json& ui, const std::string& state) {
    for (const auto& w : ui["windows"].a)
        if (w["state"].s == state) return w;
    throw std::runtime_error("no window " + state);
}

// The chips on the bank: id and whole seconds left.
std::vector<std::pair<int, int>> Chips(const Json& s) {
    std::vector<std::pair<int, int>> v;
    for (const auto& c : s["boosts"]["chips"].a)
        v.emplace_back(static_cast<int>(c["id"].n), static_cast<int>(c["timeLeft"].n));
    return v;
}

// The chips in the case, in its order.
std::vector<int> CaseChips(const Json& s) {
    std::vector<int> v;
    for (const auto& c : s["case"]["chips"].a) v.push_back(static_cast<int>(c.n));
    EXPECT_EQ(s["case"]["count"].n, static_cast<double>(v.size()));
    return v;
}

TEST_F(SaveEndToEnd, APauseBeforeTheSavedGameHasLoadedNeverSaves) {
    {
        Start first(dir);
        first.Do("clock 01/01/2026 12:00:00");
        first.Do("cheat coins 777");
        EXPECT_EQ(first.Fails("save"),
                  "sim: line 1: not saved: the saved game has not loaded yet\n");
        first.Do("frames 2");
        first.Do("save");
    }
    const std::string main = Read("main.txt"), state = Read("saved1.txt");
    Start second(dir);
    second.Do("pause");  // before the load's frames: the fresh city must not replace the save
    EXPECT_EQ(second.State()["save"]["lastSave"].s, "refused");
    second.Do("resume");
    EXPECT_EQ(Read("main.txt"), main);
    EXPECT_EQ(Read("saved1.txt"), state);
    EXPECT_EQ(second.State()["wallet"]["coins"].n, 777);
}

TEST_F(SaveEndToEnd, OfflineIncomeIsOfferedAfterMoreThan180SecondsAndCreditedOnce) {
    {
        Start first(dir);
        first.Do("clock 01/01/2026 12:00:00");
        first.Do("frames 2");
        first.Do("save");
    }
    // Exactly 180 s away: nothing; 181 s: the window, with the city's rate times the time.
    {
        Start back(dir);
        back.Do("clock 01/01/2026 12:03:00");
        back.Do("frames 2");
        EXPECT_EQ(back.State()["menu"].a.size(), 1u);
        EXPECT_EQ(back.State()["save"]["timeAway"].n, 180);
    }
    Start back(dir);
    back.Do("clock 01/01/2026 13:00:00");
    back.Do("frames 2");
    const Json s = back.State();
    EXPECT_EQ(s["save"]["loadedFrom"].s, "current");
    EXPECT_EQ(s["menu"][1].s, "PassiveIncome");
    EXPECT_DOUBLE_EQ(s["offline"]["add"].n, s["wallet"]["passiveIncome"].n * 3600);
    const Json w = Window(back.Ui(), "PassiveIncome");
    EXPECT_EQ(w["Title"].s, "Offline income");
    EXPECT_EQ(w["Time"].s, "1h ");
    EXPECT_EQ(w["CoinView"].s, "1.2K");  // a new city earns a third of a coin a second
    EXPECT_EQ(w["Limit"].s, "Slowest link: the restaurants");
    EXPECT_EQ(s["offline"]["limit"].s, "floors");

    const double before = s["wallet"]["coins"].n;
    back.Do("press passiveTake");
    EXPECT_DOUBLE_EQ(back.State()["wallet"]["coins"].n, before + 1200);
    // The offer is taken: the take command again (as a second window would run it) adds nothing.
    game::RootContext::Instance->PassiveIncomeWindow.Get()->GetOnClick();
    EXPECT_DOUBLE_EQ(back.State()["wallet"]["coins"].n, before + 1200);
    EXPECT_FALSE(back.State()["offline"]["pending"].b);
    EXPECT_EQ(back.State()["menu"].a.size(), 1u);  // on the first start no rating window
}

TEST_F(SaveEndToEnd, AConstructionThatEndedWhileAwayIsBuiltAndABoostThatEndedIsGone) {
    Start run(dir);
    run.Do("clock 01/01/2026 12:00:00");
    run.Do("frames 2");
    run.Do("cheat coins 1000");
    run.Do("camera 100000");
    run.Do("press unlock");   // the second floor, built over 30 s
    run.Do("cheat boost 1");  // an hour
    run.Do("cheat boost 7");  // four hours
    ASSERT_FALSE(run.State()["constructionSite"].IsNull());
    run.Do("leave 7200");
    const Json s = run.State();
    EXPECT_EQ(s["floors"].n, 2);
    EXPECT_TRUE(s["constructionSite"].IsNull());
    EXPECT_EQ(s["unlockButton"]["floor"].n, 3);
    ASSERT_EQ(Chips(s).size(), 1u);
    EXPECT_EQ(Chips(s)[0].first, 7);
    EXPECT_NEAR(s["boosts"]["chips"][0]["timeLeft"].n, 14400 - 7200, 1.0);
    EXPECT_EQ(s["boosts"]["buster"].n, 2);
    EXPECT_EQ(s["menu"][1].s, "PassiveIncome");

    // A site with time left comes back with it, not with the table's 60 s.
    run.Do("press back");
    run.Do("cheat coins 30000");
    run.Do("camera 100000");
    run.Do("press unlock");
    run.Do("leave 20");
    EXPECT_NEAR(run.State()["constructionSite"]["timeLeft"].n, 40, 1.0);
    EXPECT_NEAR(run.State()["constructionSite"]["duration"].n, 40, 1.0);
}

// The load replaces the timers it rebuilds, not those of the labels on screen: a label shown
// when the game went to the background still goes after its three seconds.
TEST_F(SaveEndToEnd, LabelsOnScreenAtAReturnStillGoAfterTheirTime) {
    Start run(dir);
    run.Do("frames 2");
    auto shown = [&] {
        int n = 0;
        for (const auto& o : run.runner.engine().scene().objects())
            if (o->GetComponent<game::GuiLbl>() && o->activeInHierarchy()) ++n;
        return n;
    };
    const int before = shown();
    game::BankBuilding::instance->AddCoins(5);
    ASSERT_EQ(shown(), before + 1);
    run.Do("leave 1");
    run.Do("advance 4");
    EXPECT_EQ(shown(), before);
}

TEST_F(SaveEndToEnd, EveryChipComesBackWithItsOwnTimeLeft) {
    // Two doubling chips beside two ordinary ones: the second doubling chip adds its own 2000 s
    // to the first, not a whole chip's 14400 s.
    const std::string state =
        "01/01/2026 12:00:00\n1,1,1\n1,1,1\n0;0;0\n0;0;0\n\n\n\n\n\n\n0\n\n1;7;1;7\n100;1000;200;"
        "2000\n";
    Write("main.txt", "100\n100\n1\n");
    Write("saved1.txt", state);
    Start run(dir);
    run.Do("clock 01/01/2026 12:00:00");
    run.Do("frames 2");
    const Json s = run.State();
    EXPECT_EQ(Chips(s), (std::vector<std::pair<int, int>>{{1, 100}, {7, 3000}, {1, 200}}));
    EXPECT_EQ(s["boosts"]["buster"].n, 8);  // (2 + 2) x 2
}

TEST_F(SaveEndToEnd, ACaseLongerThanASaveHoldsKeepsItsFirstChips) {
    const std::size_t most = game::SaveLimits::Game().maxList;
    {
        Start first(dir);
        first.Do("clock 01/01/2026 12:00:00");
        first.Do("frames 2");
        game::CaseWindowContext* box = game::RootContext::Instance->CaseWindow.Get();
        ASSERT_NE(box, nullptr);
        box->AddChips(*game::Configs::FindChip(2));
        for (std::size_t i = 0; i < most; ++i) box->AddChips(*game::Configs::FindChip(1));
        engine::ScopedLogCapture log;
        first.Do("save");
        EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error, "the first are written"));
    }
    const std::string line = game::SaveFile::Lines(Read("saved1.txt"))[12];
    EXPECT_EQ(static_cast<std::size_t>(std::count(line.begin(), line.end(), ';')) + 1, most);
    Start next(dir);
    next.Do("clock 01/01/2026 12:00:00");
    next.Do("frames 2");
    const Json s = next.State();
    EXPECT_EQ(s["save"]["skipped"].n, 0);
    const std::vector<int> chips = CaseChips(s);
    ASSERT_EQ(chips.size(), most);
    EXPECT_EQ(chips.front(), 2);
    EXPECT_EQ(chips.back(), 1);
}

TEST_F(SaveEndToEnd, AClockSetBackGrantsNothingAndATimeZoneChangeMovesNothing) {
    {
        Start first(dir);
        first.Do("clock 01/01/2026 12:00:00 +03:00");
        first.Do("frames 2");
        first.Do("cheat boost 4");  // an hour
        first.Do("save");
    }
    {
        Start back(dir);
        back.Do("clock 01/01/2026 11:00:00 +03:00");  // an hour before the save
        back.Do("frames 2");
        const Json s = back.State();
        EXPECT_EQ(s["save"]["timeAway"].n, 0);
        EXPECT_EQ(s["menu"].a.size(), 1u);
        EXPECT_EQ(Chips(s), (std::vector<std::pair<int, int>>{{4, 3600}}));
    }
    // Flown two zones west: the local clock reads the save's hour, but two hours have passed.
    Start west(dir);
    west.Do("clock 01/01/2026 12:00:00 +01:00");
    west.Do("frames 2");
    const Json s = west.State();
    EXPECT_EQ(s["save"]["timeAway"].n, 7200);
    EXPECT_TRUE(Chips(s).empty());
    EXPECT_EQ(s["offline"]["time"].s, "2h ");
}

TEST_F(SaveEndToEnd, ADamagedSaveStartsFromTheBackupAndSaysSoOnce) {
    {
        Start first(dir);
        first.Do("clock 01/01/2026 12:00:00");
        first.Do("frames 2");
        first.Do("cheat coins 500");
        first.Do("save");
        first.Do("cheat coins 900");
        first.Do("save");
    }
    std::string state = Read("saved1.txt");
    state.replace(state.find("\n1,1,1\n"), 7, "\n1,9,1\n");
    Write("saved1.txt", state);
    engine::ScopedLogCapture log;
    Start run(dir);
    run.Do("clock 01/01/2026 12:00:00");
    run.Do("frames 2");
    const Json s = run.State();
    EXPECT_EQ(s["save"]["loadedFrom"].s, "backup");
    EXPECT_TRUE(s["save"]["damaged"].b);
    EXPECT_EQ(s["wallet"]["coins"].n, 500);
    EXPECT_EQ(run.Ui()["message"].s, "Save unreadable: backup loaded");
    EXPECT_EQ(run.Ui()["load"].s, "backup");
    bool aside = false;
    for (const auto& e : fs::directory_iterator(dir))
        aside |= e.path().filename().string().rfind("saved1.txt.damaged-", 0) == 0;
    EXPECT_TRUE(aside);
    // Said once: the next return loads the save of the pause, and says nothing.
    run.Do("advance 5");
    run.Do("leave 10");
    EXPECT_TRUE(run.Ui()["message"].IsNull());
    EXPECT_EQ(run.State()["save"]["loadedFrom"].s, "current");
}

TEST_F(SaveEndToEnd, AReturnAfterASaveThatFailedKeepsTheLiveGame) {
    Start run(dir);
    run.Do("clock 01/01/2026 12:00:00");
    run.Do("frames 2");
    run.Do("cheat coins 100");
    run.Do("save");
    run.Do("cheat coins 5000");
    // The next state file cannot be written: a directory holds its name.
    fs::rename(dir / "saved1.txt", dir / "saved1.keep");
    fs::create_directories(dir / "saved1.txt");
    engine::ScopedLogCapture log;
    run.Do("leave 600");
    EXPECT_EQ(run.State()["save"]["lastSave"].s, "failed");
    EXPECT_EQ(run.State()["wallet"]["coins"].n, 5000);  // not the 100 of the older save
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Warning, "the game goes on as it is"));
    fs::remove_all(dir / "saved1.txt");
    fs::rename(dir / "saved1.keep", dir / "saved1.txt");
    run.Do("leave 10");
    EXPECT_EQ(run.State()["save"]["lastSave"].s, "written");
    EXPECT_EQ(run.State()["wallet"]["coins"].n, 5000);
}

TEST_F(SaveEndToEnd, AnUnreadableLineAtAGuardedStepLeavesOutOnlyThatStep) {
    // The plain format (no integrity line), as another writer may have left it.
    const std::string good =
        "01/01/2026 12:00:00\n4,3,7\n1,3,1\n0;0;0\n0;100;0\n2\n01/01/2026 "
        "12:01:00\n\n\n\n\n5\n2;1;2\n1\n3000\n20\n";
    // The warehouse's Doctor plays 100 s more; a Bodybuilder waits, locked for a minute.
    auto storage = [](const Json& s) -> const Json& { return s["buildings"][1]["managerFigure"]; };
    const struct {
        std::size_t line;
        const char* text;
        std::function<void(const Json&)> check;
    } cases[] = {
        // A play longer than the Doctor's: he is not let go free, he rests his whole rest.
        {5, "0;301;0",
         [&](const Json& s) {
             EXPECT_EQ(storage(s)["state"].s, "Resting");
             EXPECT_EQ(storage(s)["timeLeft"].n, 300);
             EXPECT_TRUE(s["buildings"][1]["buff"].IsNull());
         }},
        // Unlocking an hour after the save, longer than the Bodybuilder ever rests.
        {7, "01/01/2026 13:00:00",
         [](const Json& s) { EXPECT_TRUE(s["roster"]["ItemsAll"].a.empty()); }},
        {12, "many", [](const Json& s) { EXPECT_EQ(s["managersHired"].n, 0); }},
        {13, "2;99", [](const Json& s) { EXPECT_TRUE(CaseChips(s).empty()); }},
        {14, "1;x", [](const Json& s) { EXPECT_TRUE(Chips(s).empty()); }},
        {15, "", [](const Json& s) { EXPECT_TRUE(Chips(s).empty()); }},
        {16, "soon", [](const Json& s) { EXPECT_TRUE(s["constructionSite"].IsNull()); }},
    };
    for (const auto& c : cases) {
        auto lines = game::SaveFile::Lines(good);
        lines[c.line - 1] = c.text;
        std::string state;
        for (const auto& l : lines) state += l + "\n";
        fs::remove_all(dir);
        fs::create_directories(dir);
        Write("main.txt", "250\n100\n1\n");
        Write("saved1.txt", state);
        engine::ScopedLogCapture log;
        Start run(dir);
        run.Do("clock 01/01/2026 12:00:00");
        run.Do("frames 2");
        const Json s = run.State();
        SCOPED_TRACE("line " + std::to_string(c.line));
        c.check(s);
        // Everything else came back.
        EXPECT_EQ(s["wallet"]["coins"].n, 250);
        EXPECT_EQ(s["buildings"][0]["level"].n, 4);
        EXPECT_EQ(s["buildings"][2]["level"].n, 7);
        EXPECT_EQ(s["save"]["skipped"].n, 1);
        if (c.line != 12) {
            EXPECT_EQ(s["managersHired"].n, 5);
        }
        if (c.line != 5) {
            EXPECT_EQ(storage(s)["state"].s, "Playing");
            EXPECT_EQ(storage(s)["timeLeft"].n, 100);
        }
        if (c.line != 7) {
            ASSERT_EQ(s["roster"]["ItemsSpeed"].a.size(), 1u);
            EXPECT_EQ(s["roster"]["ItemsSpeed"][0]["id"].n, 2);
            EXPECT_NEAR(s["roster"]["ItemsSpeed"][0]["lockLeft"].n, 60, 0.1);  // two frames on
        }
        if (c.line != 16) {
            EXPECT_FALSE(s["constructionSite"].IsNull());
        }
        if (c.line != 13) {
            EXPECT_EQ(CaseChips(s), (std::vector<int>{2, 1, 2}));
        }
        if (c.line < 14) {
            EXPECT_EQ(Chips(s).size(), 1u);
        }
        EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Warning, "that step is left out"));
    }
}

// The load returns the menu to its root, but only from what was open when it began: a window
// the player opens on a start's first frames, or just after a return, before the load has run,
// stays open (the guide's step worked out at the end of the load leaves it too). The saved game
// is halfway through the guide (one manager hired), whose step would close every window.
TEST_F(SaveEndToEnd, AWindowOpenedBeforeTheLoadHasRunStaysOpen) {
    {
        Start first(dir);
        first.Do("frames 2");
        first.Do("cheat coins 1000");
        first.Do("cheat guide");
        first.Do("press manager:floor:1");
        first.Do("press hire");
        first.Do("press back");
        first.Do("cheat level floor:1 10");
        first.Do("save");
    }
    const struct {
        const char* name;
        bool onReturn;           // else on the start's first frame
        const char* openBefore;  // before the game goes to the background
        const char* openAfter;   // after the start or the return, before the load has run
        std::vector<std::string> stack;
    } rows[] = {
        {"opened on the first frame", false, nullptr, "upgrade:floor:1", {"Start", "UpgradeFloor"}},
        {"open when the game left", true, "upgrade:floor:1", nullptr, {"Start"}},
        {"opened on the return", true, nullptr, "case", {"Start", "Case"}},
        {"opened over one open when the game left",
         true,
         "shop",
         "buyChip:1",
         {"Start", "Shop", "BuyChip"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Start game(dir);
        if (row.onReturn) {
            game.Do("frames 2");
            if (row.openBefore) game.Do(std::string("press ") + row.openBefore);
            game.Do("pause");
            game.runner.engine().SetPaused(false);  // the return: its load has not run yet
        }
        if (row.openAfter) game.Do(std::string("press ") + row.openAfter);
        game.Do("frames 2");
        EXPECT_EQ(game.State()["save"]["loads"].n, row.onReturn ? 2 : 1);
        game.Do("advance 1.5");  // the guide's step comes a second after the load
        const Json ui = game.Ui();
        std::vector<std::string> stack;
        for (const auto& state : ui["stack"].a) stack.push_back(state.s);
        EXPECT_EQ(stack, row.stack);
        // What stays open shows the loaded game.
        if (stack == row.stack && stack.back() == "UpgradeFloor") {
            EXPECT_EQ(Window(ui, "UpgradeFloor")["lvlLbl"].s, "Level 10");
        }
    }
}

// Whether two state lines hold the same game: every field but those that describe the moment
// rather than the game (frames, time, where walkers are and what they carry, the piles, which
// the save does not keep, the sound cues played, the timers' count, what a site was created
// with, and the save's own record), the guide, which keeps nothing in the save and works its
// step out again at the end of every load, the count of starts and the ads, which follow the
// run rather than the game.
void ExpectSameGame(const Json& a, const Json& b, const std::string& path = "") {
    static const std::vector<std::string> momentary = {"/frame",
                                                       "/time",
                                                       "/characters",
                                                       "/timers",
                                                       "/hud/cues",
                                                       "/save",
                                                       "/offline",
                                                       "/constructionSite/duration",
                                                       "/tutorial",
                                                       "/ads",
                                                       "/settings/countStart"};
    if (path.size() > 8 && path.substr(path.size() - 8) == "/levelUp") return;  // checked apart
    for (const auto& m : momentary)
        if (path == m) return;
    const std::string leaf = path.substr(path.rfind('/') + 1);
    if (leaf == "capacity" || leaf == "delivered" || leaf == "clients") return;
    // A card's rest left is counted from its unlock time, which the file holds to the second.
    if (leaf == "lockLeft") {
        EXPECT_NEAR(a.n, b.n, 1.0) << path;
        return;
    }
    // The file holds the three pages; ItemsAll is rebuilt from them, so only its cards are
    // the same, not their order.
    if (path == "/roster/ItemsAll") {
        auto ids = [](const Json& all) {
            std::vector<int> v;
            for (const auto& card : all.a) v.push_back(static_cast<int>(card["id"].n));
            std::sort(v.begin(), v.end());
            return v;
        };
        EXPECT_EQ(ids(a), ids(b)) << path;
        return;
    }
    ASSERT_EQ(static_cast<int>(a.type), static_cast<int>(b.type)) << path;
    switch (a.type) {
        case Json::Type::Object:
            ASSERT_EQ(a.o.size(), b.o.size()) << path;
            for (std::size_t i = 0; i < a.o.size(); ++i) {
                ASSERT_EQ(a.o[i].first, b.o[i].first) << path;
                ExpectSameGame(a.o[i].second, b.o[i].second, path + "/" + a.o[i].first);
            }
            break;
        case Json::Type::Array:
            ASSERT_EQ(a.a.size(), b.a.size()) << path;
            for (std::size_t i = 0; i < a.a.size(); ++i)
                ExpectSameGame(a.a[i], b.a[i], path + "/" + std::to_string(i));
            break;
        case Json::Type::Number:
            EXPECT_EQ(a.n, b.n) << path;
            break;
        case Json::Type::String:
            EXPECT_EQ(a.s, b.s) << path;
            break;
        case Json::Type::Bool:
            EXPECT_EQ(a.b, b.b) << path;
            break;
        case Json::Type::Null:
            break;
    }
}

// A manager's play goes on for the time left less the time away; one that ended while away has
// gone on into his rest, which runs for what is left of it, or has ended too. A waiting
// manager's rest counts down from his unlock time. The save time is held to the second.
TEST_F(SaveEndToEnd, AManagersPlayAndRestGoOnAfterTheTimeAway) {
    Start game(dir);
    game.Do("seed 3");
    game.Do("clock 05/02/2026 10:00:00");
    game.Do("frames 2");
    game.Do("cheat coins 100000");
    game.Do("cheat guide");
    game.Do("press manager:storage");
    game.Do("press hire");
    game.Do("press play");
    game.Do("press hire");  // onto the roster: the storage's figure is taken
    game.Do("press back");
    game.Do("press manager:floor:1");
    game.Do("press hire");
    game.Do("press play");
    // Floor 1's manager is swapped for the waiting one while he plays: he waits locked.
    const Json before = game.State();
    const char* pages[] = {"ItemsSpeed", "ItemsSpeedLoad", "ItemsPrice"};
    int page = 0;
    while (page < 2 && before["roster"][pages[page]].a.empty()) ++page;
    game.Do("press page:" + std::to_string(page));
    game.Do("press assign:0");
    game.Do("press back");
    auto figure = [](const Json& s) -> const Json& { return s["buildings"][1]["managerFigure"]; };
    auto lockLeft = [](const Json& s) { return s["roster"]["ItemsAll"][0]["lockLeft"].n; };
    const Json start = game.State();
    const double play = figure(start)["timeLeft"].n;  // his whole play: he has just begun
    const double lock = lockLeft(start);
    ASSERT_EQ(figure(start)["state"].s, "Playing");
    ASSERT_EQ(start["roster"]["ItemsAll"].a.size(), 1u);
    ASSERT_GT(lock, 100);

    game.Do("leave 40");
    game.Do("frames 2");
    Json s = game.State();
    EXPECT_EQ(s["save"]["skipped"].n, 0);
    const double away = s["save"]["timeAway"].n;  // 40, and the part of a second the save cut
    EXPECT_NEAR(away, 40, 1);
    EXPECT_EQ(figure(s)["state"].s, "Playing");
    EXPECT_NEAR(figure(s)["timeLeft"].n, play - away, 0.2);
    EXPECT_FALSE(s["buildings"][1]["buff"].IsNull());
    EXPECT_NEAR(lockLeft(s), lock - 40, 1.1);

    // The play ends 50 s into this time away: the rest has run 50 s of its length.
    game.Do("leave " + std::to_string(static_cast<int>(figure(s)["timeLeft"].n) + 50));
    game.Do("frames 2");
    s = game.State();
    double total = away + s["save"]["timeAway"].n;
    EXPECT_EQ(figure(s)["state"].s, "Resting");
    EXPECT_TRUE(figure(s)["locked"].b);
    EXPECT_NEAR(figure(s)["timeLeft"].n, play - 50, 1.1);
    EXPECT_TRUE(s["buildings"][1]["buff"].IsNull());

    // Away longer than the rest left: he is free.
    game.Do("leave " + std::to_string(static_cast<int>(play) + 1));
    game.Do("frames 2");
    s = game.State();
    EXPECT_EQ(figure(s)["state"].s, "Free");
    EXPECT_FALSE(figure(s)["locked"].b);
    total += s["save"]["timeAway"].n;
    EXPECT_NEAR(lockLeft(s), std::max(0.0, lock - total), 1.1);
    EXPECT_EQ(s["roster"]["hired"].n, 3);
}

// Rows 11 to 13 of the catalogue repeat the kind and grade of rows 8 to 10: a Trucker sent
// back to the roster and a Worker on the bank must come back as themselves, not as the Regular
// and the Secretary.
void PutDuplicates(Start& play) {
    game::BankBuilding* bank = game::CityController::instance->Bank;
    bank->SetManager(game::Manager::GetConfigById(11));
    play.Do("camera 0");
    play.Do("press manager:bank");
    play.Do("press remove");
    play.Do("press back");
    bank->SetManager(game::Manager::GetConfigById(13));
}

TEST_F(SaveEndToEnd, AScriptedGameSavedAndLoadedIsItselfIn2DAnd3D) {
    const struct {
        const char* name;
        bool is3d;
        void (*extra)(Start&);
    } rows[] = {
        {"2D", false, nullptr},
        {"3D", true, nullptr},
        {"2D, managers of rows that repeat others", false, PutDuplicates},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const bool is3d = row.is3d;
        fs::remove_all(dir);
        Json saved;
        {
            Start play(dir, is3d);
            play.Do("seed 7");
            play.Do("clock 03/14/2026 09:26:53");
            play.Do("tap floor:1");
            play.Do("advance 30");
            play.Do("cheat coins 200000");
            play.Do("cheat dollars 55");
            // Managers: the warehouse's played his 120 s and rests; floor 1's was swapped for
            // a card of the roster while he played, so he waits there locked, and the one who
            // came plays; one more waits free.
            play.Do("cheat guide");
            play.Do("press manager:storage");
            play.Do("press hire");
            play.Do("press play");
            play.Do("press back");
            // The draws differ between 2D and 3D: the play ends whatever its length.
            const double played = play.State()["buildings"][1]["managerFigure"]["timeLeft"].n;
            play.Do("advance " + std::to_string(static_cast<int>(played) + 5));
            play.Do("press manager:floor:1");
            play.Do("press hire");
            play.Do("press play");
            play.Do("press hire");
            play.Do("press hire");
            const Json roster = play.State()["roster"];
            const char* pages[] = {"ItemsSpeed", "ItemsSpeedLoad", "ItemsPrice"};
            int page = 0;
            while (page < 2 && roster[pages[page]].a.empty()) ++page;
            play.Do("press page:" + std::to_string(page));
            play.Do("press assign:0");
            play.Do("press play");
            play.Do("press back");
            play.Do("press upgrade:floor:1");
            play.Do("press step:10");
            play.Do("press upgradeBtn");
            play.Do("press back");
            play.Do("cheat level storage 12");
            play.Do("cheat level bank 9");
            play.Do("camera 100000");
            play.Do("press unlock");  // a construction under way
            play.Do("advance 3");
            // Chips bought into the case, kept there: chip 2, then chip 1 (55 dollars left).
            play.Do("cheat dollars 525");
            play.Do("press shop");
            play.Do("press buyChip:2");
            play.Do("press buy");
            play.Do("press back");
            play.Do("press buyChip:1");
            play.Do("press buy");
            play.Do("press back");
            play.Do("press back");
            play.Do("cheat boost 2");
            play.Do("cheat boost 7");
            play.Do("cheat boost 7");  // lengthens the first
            play.Do("advance 1");
            if (row.extra) row.extra(play);
            play.Do("save");
            saved = play.State();
        }
        // The next start, at the moment of the save: nothing has passed.
        const std::string savedAt = game::SaveFile::Lines(Read("saved1.txt")).front();
        Start next(dir, is3d);
        next.Do("seed 7");
        next.Do("clock " + savedAt);
        next.Do("frames 2");
        const Json loaded = next.State();
        EXPECT_EQ(loaded["save"]["loadedFrom"].s, "current");
        EXPECT_EQ(loaded["save"]["skipped"].n, 0);
        ExpectSameGame(saved, loaded);
        EXPECT_FALSE(loaded["constructionSite"].IsNull());
        EXPECT_EQ(Chips(loaded).size(), 2u);
        EXPECT_EQ(CaseChips(saved), (std::vector<int>{2, 1}));
        EXPECT_EQ(CaseChips(loaded), CaseChips(saved));
        EXPECT_EQ(loaded["wallet"]["dollars"].n, 55);
        // What the managers' part of the comparison covers.
        const auto figure = [&](const Json& s, std::size_t b) -> const Json& {
            return s["buildings"][b]["managerFigure"];
        };
        EXPECT_EQ(figure(saved, 1)["state"].s, "Resting");
        EXPECT_EQ(figure(saved, 2)["state"].s, "Playing");
        EXPECT_EQ(figure(loaded, 1)["timeLeft"].n, figure(saved, 1)["timeLeft"].n);
        EXPECT_EQ(figure(loaded, 2)["timeLeft"].n, figure(saved, 2)["timeLeft"].n);
        EXPECT_EQ(loaded["roster"]["hired"].n, 4);
        if (row.extra) {
            EXPECT_EQ(figure(saved, 0)["id"].n, 13);
            const auto& price = loaded["roster"]["ItemsPrice"].a;
            EXPECT_TRUE(std::any_of(price.begin(), price.end(),
                                    [](const Json& card) { return card["id"].n == 11; }));
            // The Worker's own figure stands on the bank.
            const engine::GameObject* model = game::CityController::instance->Bank->manager->model;
            ASSERT_EQ(model->transform().childCount(), 1u);
            const auto* look = model->GetComponentInChildren<engine::SpriteRenderer>(true);
            ASSERT_NE(look, nullptr);
            EXPECT_EQ(look->sprite, "figureWorker");
        }
        // Two wait; with the repeated rows, the Trucker sent back too.
        ASSERT_EQ(loaded["roster"]["ItemsAll"].a.size(), row.extra ? 3u : 2u);
        double locked = 0.0;
        for (const auto& card : saved["roster"]["ItemsAll"].a)
            locked = std::max(locked, card["lockLeft"].n);
        EXPECT_GT(locked, 100);  // the one swapped out while he played
        // The level-up markers follow the coins once the load's coin event has come.
        next.Do("advance 1.5");
        const Json later = next.State();
        for (std::size_t b = 0; b < saved["buildings"].a.size(); ++b)
            EXPECT_EQ(later["buildings"][b]["levelUp"].n, saved["buildings"][b]["levelUp"].n) << b;
    }
}

}  // namespace

namespace {

// The settings' export puts the saved game, as it is now, on the clipboard; its import makes
// that block the saved game again and the game is built anew from it: a floor raised since the
// export comes back at the exported level (a plain load only ever raises levels), the replaced
// save is the backup, and it counts as no new start.
TEST_F(SaveEndToEnd, TheSettingsExportAndImportMoveTheSavedGameThroughTheClipboard) {
    Start run(dir);
    for (const char* line : {"frames 3", "cheat level floor:1 12", "cheat coins 5000",
                             "press settings", "press export", "press transferClipboard"})
        run.Do(line);
    const Json exported = run.State();
    ASSERT_FALSE(exported["clipboard"].IsNull());
    EXPECT_EQ(exported["clipboard"].s.rfind("burgercity-export 1", 0), 0u);
    EXPECT_EQ(Window(run.Ui(), "SaveTransfer")["Text"].s, "Save copied");

    for (const char* line : {"press back", "cheat level floor:1 20", "cheat coins 7", "save"})
        run.Do(line);
    run.Do("press import");
    run.Do("press transferClipboard");
    run.Do("frames 3");
    const Json s = run.State();
    const Json& floor = s["buildings"][2];
    ASSERT_EQ(floor["kind"].s, "floor");
    EXPECT_EQ(floor["level"].n, 12);
    EXPECT_EQ(s["wallet"]["coins"].n, exported["wallet"]["coins"].n);
    EXPECT_EQ(s["settings"]["countStart"].n, 1);
    ASSERT_EQ(s["menu"].a.size(), 1u);
    EXPECT_EQ(Read("main.txt.bak").rfind("7\n", 0), 0u) << "the replaced save is the backup";
}

}  // namespace
