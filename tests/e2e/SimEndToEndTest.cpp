#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "JsonValue.h"
#include "app/SimRunner.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/city/CityController.h"
#include "game/config/Configs.h"
#include "game/economy/OpenUpgrateBtn.h"
#include "game/managers/Manager.h"
#include "game/managers/PlayBtn.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/Tutorial.h"
#include "sdk/FileAnalytics.h"

namespace {

using e2e::Json;

// BC_E2E_SCRIPTS is the script directory, which the build has to define as a string.
std::string ScriptPath(const std::string& name) { return std::string(BC_E2E_SCRIPTS) + "/" + name; }

// A final newline adds no empty entry: "a\nb\n" gives two lines. The tests rely on this when they
// compare counts.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// One game with its output and error text captured. The streams are declared before the runner
// because it is constructed with them.
struct Sim {
    std::ostringstream out, err;
    app::SimRunner runner{out, err};

    // Runs a whole script and returns the runner's exit code. The file check is an EXPECT since an
    // ASSERT cannot be used in a function that returns a value.
    int RunFile(const std::string& name) {
        std::ifstream f(ScriptPath(name));
        EXPECT_TRUE(f) << name;
        return runner.Run(f);
    }
    // Runs a command that must succeed silently. The error text has to be empty as a whole, so a
    // test that provokes an error calls Execute itself and clears err before using Do again. A
    // failed ASSERT leaves only this function, not the calling test.
    void Do(const std::string& line) {
        ASSERT_TRUE(runner.Execute(line, 1)) << line;
        ASSERT_EQ(err.str(), "") << line;
    }
    Json State() { return Json::Parse(runner.State()); }
    // Parses the output collected so far, one JSON value per line. This gives the history a script
    // printed, while State gives the present moment.
    std::vector<Json> States() {
        std::vector<Json> v;
        for (auto& l : Lines(out.str())) v.push_back(Json::Parse(l));
        return v;
    }
};

// Returns a reference into s, so s must outlive it; a temporary state is good only within the same
// expression. The storage is found under the default id 0, floors by their number.
const Json& Building(const Json& s, const std::string& kind, int id = 0) {
    for (auto& b : s["buildings"].a)
        if (b["kind"].s == kind && static_cast<int>(b["id"].n) == id) return b;
    throw std::runtime_error("no building " + kind);
}

// The pointers lead into s, in document order, and become invalid when s is destroyed or assigned.
std::vector<const Json*> Characters(const Json& s, const std::string& kind) {
    std::vector<const Json*> v;
    for (auto& c : s["characters"].a)
        if (c["kind"].s == kind) v.push_back(&c);
    return v;
}

// Everything the workers delivered and where it is now.
struct Ledger {
    // delivered is a running total since the start; piles and loads are amounts at the moment of
    // the state.
    double delivered = 0, piles = 0, loads = 0;
};
// Sums one state. Buildings whose capacity is null hold no pile and are passed over. Worker loads
// are left out because the result is compared with what workers have already delivered, and a load
// still in their hands is not part of that.
Ledger Account(const Json& s) {
    Ledger l;
    for (auto& b : s["buildings"].a) {
        if (b["kind"].s == "floor") l.delivered += b["delivered"].n;
        if (!b["capacity"].IsNull()) l.piles += b["capacity"].n;
    }
    for (auto& c : s["characters"].a)
        if (c["kind"].s != "worker") l.loads += c["capacity"].n;
    return l;
}

TEST(SimEndToEnd, NewCityCarriesCoinsFromTheFloorToTheWallet) {
    Sim sim;
    ASSERT_EQ(sim.RunFile("chain.sim"), 0);
    ASSERT_EQ(sim.err.str(), "");
    const auto states = sim.States();
    // The count follows from the state commands in chain.sim and changes with the script.
    ASSERT_EQ(states.size(), 121u);

    const Json& first = states.front();
    EXPECT_EQ(first["wallet"]["coins"].n, 100);
    EXPECT_EQ(first["floors"].n, 1);
    EXPECT_EQ(first["unlockButton"]["floor"].n, 2);
    EXPECT_EQ(Building(first, "floor", 1)["capacity"].n, 0);

    // Each stage of the chain happens, in the order the coins travel.
    int delivered = -1, collected = -1, stored = -1, fetched = -1, credited = -1;
    // Records for each stage the first state that shows it; -1 means not seen yet. Later states
    // cannot overwrite a stage already found.
    for (int k = 0; k < static_cast<int>(states.size()); ++k) {
        const Json& s = states[static_cast<std::size_t>(k)];
        if (delivered < 0 && Building(s, "floor", 1)["delivered"].n > 0) delivered = k;
        if (collected < 0 && (*Characters(s, "truck").at(0))["capacity"].n > 0) collected = k;
        if (stored < 0 && Building(s, "storage")["capacity"].n > 0) stored = k;
        // There may be several cars, and the first one seen with a load counts.
        for (auto* car : Characters(s, "armouredCar"))
            if (fetched < 0 && (*car)["capacity"].n > 0) fetched = k;
        if (credited < 0 && s["wallet"]["coins"].n > 100) credited = k;
    }
    // This check also keeps the later ones meaningful: once delivered is at least 0, the chain of
    // comparisons makes credited a valid index for use below. Equal values are allowed since two
    // stages can fall between the same two states.
    ASSERT_GE(delivered, 0);
    ASSERT_GE(collected, delivered);
    ASSERT_GE(stored, collected);
    ASSERT_GE(fetched, stored);
    ASSERT_GE(credited, fetched);

    // With no boost, what reached the wallet is exactly what left the floor and is not on its way.
    for (const Json& s : states) {
        ASSERT_EQ(s["boosts"]["buster"].n, 1);
        const Ledger l = Account(s);
        // The wallet starts with 100 coins, which no worker made. With 40 on piles, 10 being
        // carried and a wallet of 130, delivered must be 40 + 10 + 30 = 80. The comparison is
        // exact, with no tolerance.
        ASSERT_EQ(l.piles + l.loads + (s["wallet"]["coins"].n - 100), l.delivered);
        // The display shows the wallet through its bindings.
        ASSERT_EQ(s["hud"]["coins"].s, s["wallet"]["views"]["coins"].s);
        ASSERT_EQ(s["hud"]["passiveIncome"].s, s["wallet"]["views"]["passiveIncome"].s);
    }
    // Every credit at the bank was heard.
    EXPECT_GE(states[static_cast<std::size_t>(credited)]["hud"]["cues"].n, 1);
    EXPECT_GT(states.back()["hud"]["cues"].n, 1);
}

TEST(SimEndToEnd, TheSoundButtonSilencesTheGameAndBringsItBack) {
    Sim sim;
    sim.Do("cheat coins 1234");
    Json s = sim.State();
    // The display shortens 1234 to "1.23K", while the wallet keeps the full number.
    EXPECT_EQ(s["hud"]["coins"].s, "1.23K");
    EXPECT_EQ(s["hud"]["soundButton"].s, "SoundBtn");
    EXPECT_EQ(s["hud"]["sound"].s, "on");
    EXPECT_TRUE(s["hud"]["music"].b);

    sim.Do("press sound");
    s = sim.State();
    EXPECT_EQ(s["hud"]["soundButton"].s, "SoundOffBtnClick");
    EXPECT_EQ(s["hud"]["sound"].s, "off");
    EXPECT_FALSE(s["hud"]["music"].b);
    // The chain runs on in silence: coins are credited and no cue starts.
    for (int i = 0; i < 90; ++i) {
        // Every stage is tapped before each second so that coins get all the way to the bank. The
        // silence is tested only if credits really happen, which the wallet check after the loop
        // confirms.
        sim.Do("tap floor:1");
        sim.Do("tap storage");
        sim.Do("tap bank");
        sim.Do("advance 1");
    }
    s = sim.State();
    EXPECT_GT(s["wallet"]["coins"].n, 1234);
    EXPECT_EQ(s["hud"]["cues"].n, 0);

    sim.Do("press sound");
    s = sim.State();
    EXPECT_EQ(s["hud"]["soundButton"].s, "SoundBtn");
    EXPECT_EQ(s["hud"]["sound"].s, "on");
    EXPECT_TRUE(s["hud"]["music"].b);
}

TEST(SimEndToEnd, CoinsAreConservedWithSeveralWorkers) {
    Sim sim;
    ASSERT_EQ(sim.RunFile("conservation.sim"), 0);
    ASSERT_EQ(sim.err.str(), "");
    const auto states = sim.States();
    ASSERT_EQ(states.size(), 19u);
    EXPECT_EQ(Building(states.front(), "floor", 1)["level"].n, 40);
    // More than one worker is the point of this script, so the test first makes sure that floor
    // level 40 brings them.
    EXPECT_GT(Characters(states.front(), "worker").size(), 1u);
    for (const Json& s : states) {
        // The tolerance grows with the amount: 5,000,000 delivered allows 0.005. Below one coin it
        // stays at 1e-9, so it does not shrink to nothing at the start.
        const Ledger l = Account(s);
        // Fractional trip amounts: the two sides add the same numbers in another order.
        ASSERT_NEAR(l.piles + l.loads + (s["wallet"]["coins"].n - 100), l.delivered,
                    1e-9 * std::max(1.0, l.delivered));
    }
    EXPECT_GT(states.back()["wallet"]["coins"].n, 100);
}

// Chips 1 (2x), 4 (10x) and 7 (doubling) give 24: every unload at the bank credits 24 times
// the car's load, and a full car of 1,000 credits 24,000.
TEST(SimEndToEnd, ThreeChipsMultiplyEveryUnloadByTwentyFour) {
    const game::Configs tables(false);
    // Returns the lowest level whose MaxCapacity reaches the given amount. It counts up from 1 and
    // has no upper bound, so the table must contain such a level.
    auto levelWith = [](auto row, double capacity) {
        int lvl = 1;
        while (row(lvl).MaxCapacity < capacity) ++lvl;
        return lvl;
    };
    // Floor and storage must each hold a full car's load of 1,000; with smaller ones the car could
    // leave the storage part empty. The bank already has that capacity at level 1.
    const int floorLvl = levelWith([&](int l) { return tables.GetFloor(1, l); }, 1000);
    const int storageLvl = levelWith([&](int l) { return tables.GetStorage(l); }, 1000);
    ASSERT_EQ(tables.GetBank(1).MaxCapacity, 1000);

    Sim sim;
    sim.Do("cheat level floor:1 " + std::to_string(floorLvl));
    sim.Do("cheat level storage " + std::to_string(storageLvl));
    for (int chip : {1, 4, 7}) sim.Do("cheat boost " + std::to_string(chip));
    Json before = sim.State();
    // The factors 2 and 10 are added before the doubling: (2 + 10) * 2 = 24. Multiplying all three
    // would give 40.
    ASSERT_EQ(before["boosts"]["buster"].n, 24);
    ASSERT_EQ(before["boosts"]["chips"].a.size(), 3u);

    int unloads = 0;
    bool full = false;
    // Advances one frame at a time so that a wallet gain can be matched to the unload that caused
    // it. The loop ends at the first full car, or after 30 * 240 = 7,200 frames.
    for (int frame = 0; frame < 30 * 240 && !full; ++frame) {
        for (const char* t : {"tap floor:1", "tap storage", "tap bank"}) sim.Do(t);
        sim.Do("frames 1");
        Json after = sim.State();
        // Both lists point into before and after, so neither state may be replaced until the
        // comparison is finished.
        const auto was = Characters(before, "armouredCar");
        const auto now = Characters(after, "armouredCar");
        double unloaded = 0;
        // An unload shows as a load that was positive in the last frame and is zero now. Cars are
        // matched by their place in the list, and the double bound covers a list that changed
        // length.
        for (std::size_t i = 0; i < was.size() && i < now.size(); ++i)
            if ((*was[i])["capacity"].n > 0 && (*now[i])["capacity"].n == 0)
                unloaded += (*was[i])["capacity"].n;
        const double gain = after["wallet"]["coins"].n - before["wallet"]["coins"].n;
        // Checked on every frame, so it also proves that the wallet gains nothing without an
        // unload. A load of 250 must credit 6,000.
        ASSERT_EQ(gain, 24 * unloaded) << "frame " << frame;
        if (unloaded > 0) ++unloads;
        if (unloaded == 1000) {
            EXPECT_EQ(gain, 24000);
            full = true;
        }
        before = std::move(after);
    }
    EXPECT_TRUE(full) << unloads << " unloads, none of a full car";
}

TEST(SimEndToEnd, SameSeedAndScriptGiveTheSameState) {
    // Builds a new Sim for each run, so nothing of the first run's game object carries over to the
    // second.
    auto finalState = [] {
        Sim sim;
        EXPECT_EQ(sim.RunFile("determinism.sim"), 0);
        EXPECT_EQ(sim.err.str(), "");
        return sim.out.str();
    };
    const std::string a = finalState();
    const std::string b = finalState();
    ASSERT_EQ(Lines(a).size(), 1u);  // quit ends the run before the last state
    EXPECT_EQ(std::hash<std::string>{}(a), std::hash<std::string>{}(b));
    EXPECT_EQ(a, b);
    const Json s = Json::Parse(Lines(a).front());
    EXPECT_EQ(s["boosts"]["buster"].n, 2);
    EXPECT_GT(s["wallet"]["coins"].n, 100);
}

TEST(SimEndToEnd, BadLinesAreReportedAndTheRunGoesOn) {
    struct Case {
        std::string line;
        std::string message;
    };
    const std::string longTarget(10000, 'x');
    const Case cases[] = {
        {"dance", "unknown command 'dance'"},
        {"advance", "usage: advance SECONDS (0 to 31536000)"},
        {"advance -1", "usage: advance SECONDS (0 to 31536000)"},
        {"advance 1x", "usage: advance SECONDS (0 to 31536000)"},
        {"frames 2.5", "usage: frames N (a whole number >= 0)"},
        {"tap floor:0", "unknown target 'floor:0' (floor:N, storage or bank)"},
        {"tap floor:9", "there is no floor 9 (the city has 1)"},
        {"tap roof", "unknown target 'roof' (floor:N, storage or bank)"},
        {"cheat coins lots", "usage: cheat coins X"},
        {"cheat level bank 0", "usage: cheat level floor:N|storage|bank L (L >= 1)"},
        {"cheat level bank 2000", "level 2000 is beyond the table (1500)"},
        {"cheat boost 8", "no chip with id 8 (1 to 7)"},
        {"cheat gold 5", "unknown cheat 'gold' (coins, dollars, level, boost, guide)"},
        {"seed -3", "usage: seed N (a whole number >= 0)"},
        {"3d", "3d must come before the first frame"},
        {"tapat 10", "usage: tapat X Y (screen pixels from the bottom left)"},
        {"tapat 2000 10", "the point lies outside the screen (1280 x 720)"},
        {"press", "usage: press NAME|PATH (a button's short name or object path)"},
        {"press roof",
         "no button 'roof' (reachable now: sound, settings, upgrade:bank, upgrade:storage, "
         "upgrade:floor:1, case, shop)"},
        {"press back",
         "'Windows/SaveTransfer/Panel/Close' is hidden"},  // the last window's of that name
        {"key home", "usage: key back|enter|backspace"},
        {"ui now", "usage: ui"},
        {"camera left", "usage: camera X (world x, kept within the camera's bounds)"},
        {"press unlock", "'city/UnlockFloorBtn' is off the screen"},
        // The line's words come back escaped: no terminal sequence runs, no two lines look
        // the same, and a long one is cut in its middle.
        {std::string("st\0ate", 6), "unknown command 'st\\0ate'"},
        {"\xef\xbb\xbfstate",
         "unknown command '\\uFEFFstate' (\\uFEFF is a byte-order mark, which an editor may put "
         "at a file's start)"},
        {"dance\x1b[2J\x1b]0;owned\x07", "unknown command 'dance\\x1b[2J\\x1b]0;owned\\x07'"},
        {"press \xc2\x9b"
         "31m",
         "no button '\\u009B31m' (reachable now: sound, settings, upgrade:bank, "
         "upgrade:storage, upgrade:floor:1, case, shop)"},
        {"caf\xe9 \\n", "unknown command 'caf\\xe9'"},
        {"dance\\n", "unknown command 'dance\\\\n'"},
        {"tap " + longTarget,
         // 240 bytes at most shown: the first 180, the last 60.
         "unknown target '" + std::string(164, 'x') + "...[9804 bytes]..." + std::string(32, 'x') +
             "' (floor:N, storage or bank)"},
    };
    Sim sim;
    sim.Do("frames 1");
    int n = 1;
    std::string expected;
    for (const auto& c : cases) {
        ++n;
        EXPECT_TRUE(sim.runner.Execute(c.line, n)) << c.line;
        expected += "sim: line " + std::to_string(n) + ": " + c.message + "\n";
    }
    EXPECT_EQ(sim.err.str(), expected);
    EXPECT_EQ(sim.runner.exitCode(), 0);
    // Nothing of the game was touched by the bad lines.
    const Json s = sim.State();
    EXPECT_EQ(s["frame"].n, 1);
    EXPECT_EQ(s["wallet"]["coins"].n, 100);
    EXPECT_EQ(s["boosts"]["chips"].a.size(), 0u);
}

// `repeat N` ... `end` runs its lines N times; blocks nest, and a bad line inside is reported
// with its own line number at every pass.
TEST(SimEndToEnd, RepeatBlocksRunTheirLinesAndNest) {
    Sim sim;
    std::istringstream script(
        "repeat 2\n"       // 1
        "  repeat 3\n"     // 2
        "    frames 10\n"  // 3
        "  # end\n"        // 4: a comment, no end
        "  end\n"          // 5
        "  state\n"        // 6
        "  dance\n"        // 7
        "end\n"            // 8
        "repeat 0\n"       // 9
        "  state\n"        // 10
        "end\n"            // 11
        "\trepeat 1\n"     // 12
        "\t\tframes 1\n"   // 13
        "\tend\n"          // 14
        "state\n");        // 15
    EXPECT_EQ(sim.runner.Run(script), 0);
    const auto states = sim.States();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["frame"].n, 30);
    EXPECT_EQ(states[1]["frame"].n, 60);
    EXPECT_EQ(states[2]["frame"].n, 61);
    EXPECT_EQ(sim.err.str(),
              "sim: line 7: unknown command 'dance'\n"
              "sim: line 7: unknown command 'dance'\n");
}

TEST(SimEndToEnd, BadRepeatBlocksAreReportedAndNotRun) {
    struct Case {
        const char* script;
        const char* errors;
        int states;  // state lines printed
    };
    const Case cases[] = {
        {"end\nstate\n", "sim: line 1: end without repeat\n", 1},
        {"repeat\nstate\nend\nstate\n",
         "sim: line 1: usage: repeat N (0 to 1000000), its lines, then end\n", 1},
        {"repeat -1\nstate\nend\n",
         "sim: line 1: usage: repeat N (0 to 1000000), its lines, then end\n", 0},
        {"repeat 1000001\nstate\nend\n",
         "sim: line 1: usage: repeat N (0 to 1000000), its lines, then end\n", 0},
        {"repeat 2.5\nstate\nend\n",
         "sim: line 1: usage: repeat N (0 to 1000000), its lines, then end\n", 0},
        {"repeat 2 times\nstate\nend\n",
         "sim: line 1: usage: repeat N (0 to 1000000), its lines, then end\n", 0},
        // A bad block nested in a good one: reported at every pass, the rest runs.
        {"repeat 2\nrepeat x\nstate\nend\nstate\nend\n",
         "sim: line 2: usage: repeat N (0 to 1000000), its lines, then end\n"
         "sim: line 2: usage: repeat N (0 to 1000000), its lines, then end\n",
         2},
        {"repeat 1\nstate\nend of it\nstate\n", "sim: line 3: usage: end\n", 2},
        {"state\nrepeat 2\nrepeat 3\nstate\nend\n", "sim: line 2: repeat without end\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Sim sim;
        std::istringstream script(c.script);
        EXPECT_EQ(sim.runner.Run(script), 0);
        EXPECT_EQ(sim.err.str(), c.errors);
        EXPECT_EQ(sim.States().size(), static_cast<std::size_t>(c.states));
    }

    // Under --strict the first bad line ends the run, in a block as anywhere.
    std::ostringstream out, err;
    app::SimRunner strict(out, err, true);
    std::istringstream script("repeat 3\nstate\ndance\nend\nstate\n");
    EXPECT_EQ(strict.Run(script), 2);
    EXPECT_EQ(err.str(), "sim: line 3: unknown command 'dance'\n");
    EXPECT_EQ(Lines(out.str()).size(), 1u);
    std::ostringstream out2, err2;
    app::SimRunner open(out2, err2, true);
    std::istringstream unclosed("repeat 3\nstate\n");
    EXPECT_EQ(open.Run(unclosed), 2);
    EXPECT_EQ(err2.str(), "sim: line 1: repeat without end\n");
    EXPECT_EQ(out2.str(), "");
}

TEST(SimEndToEnd, CheatsSetTheWalletAndLevels) {
    Sim sim;
    // Amounts may be written with an exponent; this one is stored as exactly 1e12.
    sim.Do("cheat coins 1e12");
    sim.Do("cheat dollars 7.5");
    sim.Do("cheat level floor:1 12");
    sim.Do("cheat level storage 3");
    const Json s = sim.State();
    EXPECT_EQ(s["wallet"]["coins"].n, 1e12);
    EXPECT_EQ(s["wallet"]["dollars"].n, 7.5);
    EXPECT_EQ(Building(s, "floor", 1)["level"].n, 12);
    EXPECT_EQ(Building(s, "storage")["level"].n, 3);
    // The floor is at level 12, so a request for 5 is refused. The message carries the 9 passed
    // here as the line number. This goes through Execute because Do would fail on any error text.
    EXPECT_TRUE(sim.runner.Execute("cheat level floor:1 5", 9));
    EXPECT_EQ(sim.err.str(), "sim: line 9: level 5 is below the current level 12\n");
}

// A tap by screen point lands on what the camera shows there: the first floor's body at the
// start (x 875, 141 px up in the world; the camera stands at x 644.4, y 165, 95/72 world px per
// screen px), empty ground beside it.
TEST(SimEndToEnd, TapAtAScreenPointReachesTheBuildingThere) {
    Sim sim;
    sim.Do("tapat 100 700");  // the top left corner: no building there
    EXPECT_FALSE(Building(sim.State(), "floor", 1)["presence"].b);
    sim.Do("tapat 815 342");
    EXPECT_TRUE(Building(sim.State(), "floor", 1)["presence"].b);
    EXPECT_FALSE(Building(sim.State(), "storage")["presence"].b);
}

// The real executable: --strict stops at the first bad line with exit code 2.
TEST(SimEndToEnd, StrictExecutableStopsAtTheFirstBadLine) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("bc_sim_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto script = dir / "bad.sim", out = dir / "out.txt", err = dir / "err.txt";
    std::ofstream(script) << "# first a state\nstate\n\nadvance soon\nstate\n";
    const std::string cmd = std::string("'") + BC_BURGERCITY_EXE + "' sim --strict '" +
                            script.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::stringstream o, e;
    o << std::ifstream(out).rdbuf();
    e << std::ifstream(err).rdbuf();
    EXPECT_EQ(Lines(o.str()).size(), 1u);
    EXPECT_NE(e.str().find("sim: line 4: usage: advance SECONDS (0 to 31536000)\n"),
              std::string::npos)
        << e.str();

    // Without --strict the same script runs to its end.
    const std::string lenient = std::string("'") + BC_BURGERCITY_EXE + "' sim '" + script.string() +
                                "' >'" + out.string() + "' 2>/dev/null";
    const int ok = std::system(lenient.c_str());
    EXPECT_EQ(WEXITSTATUS(ok), 0);
    std::stringstream o2;
    o2 << std::ifstream(out).rdbuf();
    EXPECT_EQ(Lines(o2.str()).size(), 2u);
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// Lists the strings of an array, or with a key that field of each object in it. A null field
// becomes "-", which keeps the entry's place in the list.
std::vector<std::string> Names(const e2e::Json& array, const char* key = nullptr) {
    std::vector<std::string> out;
    for (const auto& v : array.a) out.push_back(key ? (v[key].IsNull() ? "-" : v[key].s) : v.s);
    return out;
}

TEST(SimEndToEnd, AWindowIsInspectedPressedShutAndTheBackKeyQuitsAtTheRoot) {
    Sim sim;
    sim.Do("frames 1");
    auto ui = [&] {
        sim.out.str("");
        sim.Do("ui");
        return Json::Parse(Lines(sim.out.str()).back());
    };
    Json u = ui();
    EXPECT_EQ(Names(u["stack"]), std::vector<std::string>{"Start"});
    EXPECT_TRUE(u["message"].IsNull());
    EXPECT_TRUE(u["windows"].a.empty());
    EXPECT_EQ(Names(sim.State()["menu"]), std::vector<std::string>{"Start"});

    // The menu opens the window as the site's finish-now button does when dollars are short.
    game::MainMenuController::Instance->ChangeState(game::MainMenuState::NotEnoughDollars, true,
                                                    false);
    u = ui();
    EXPECT_EQ(Names(u["stack"]), (std::vector<std::string>{"Start", "NotEnoughDollars"}));
    ASSERT_EQ(u["windows"].a.size(), 1u);
    EXPECT_EQ(u["windows"][0]["state"].s, "NotEnoughDollars");
    EXPECT_EQ(u["windows"][0]["Title"].s, "Not enough dollars");
    EXPECT_FALSE(u["windows"][0]["Text"].s.empty());
    // The veil takes the city's taps: only the window's close, OK and shop buttons are left
    // to press.
    EXPECT_EQ(Names(u["buttons"], "name"), (std::vector<std::string>{"back", "-", "shop"}));
    EXPECT_EQ(Names(u["buttons"], "path"),
              (std::vector<std::string>{"Windows/NotEnoughDollars/Panel/Close",
                                        "Windows/NotEnoughDollars/Panel/OkBtn",
                                        "Windows/NotEnoughDollars/Panel/ShopBtn"}));
    EXPECT_TRUE(sim.runner.Execute("press sound", 7));
    EXPECT_EQ(sim.err.str(),
              "sim: line 7: 'Hud/SoundBtn' is covered by 'Windows/NotEnoughDollars'\n");
    sim.err.str("");
    // The shop opens over the window; going back returns to it.
    sim.Do("press shop");
    EXPECT_EQ(Names(ui()["stack"]),
              (std::vector<std::string>{"Start", "NotEnoughDollars", "Shop"}));
    sim.Do("press back");
    EXPECT_EQ(Names(ui()["stack"]), (std::vector<std::string>{"Start", "NotEnoughDollars"}));

    sim.Do("press back");
    EXPECT_EQ(Names(ui()["stack"]), std::vector<std::string>{"Start"});
    // By path, as `ui` prints it, and by the back key.
    game::MainMenuController::Instance->ChangeState(game::MainMenuState::NotEnoughDollars, true,
                                                    true);
    sim.Do("press Windows/NotEnoughDollars/Panel/OkBtn");
    EXPECT_EQ(Names(sim.State()["menu"]), std::vector<std::string>{"Start"});
    game::MainMenuController::Instance->ChangeState(game::MainMenuState::NotEnoughDollars, true,
                                                    true);
    sim.Do("key back");
    EXPECT_EQ(Names(sim.State()["menu"]), std::vector<std::string>{"Start"});
    sim.Do("press sound");  // reachable again

    // The message line shows its text while it fades, then reads null.
    game::MainMenuController::Instance->ShowMessage();
    EXPECT_EQ(ui()["message"].s, "Not enough coins");
    sim.Do("advance 2.1");
    EXPECT_TRUE(ui()["message"].IsNull());

    // At the root the back key leaves the game: the run ends there.
    EXPECT_FALSE(sim.runner.Execute("key back", 20));
    EXPECT_EQ(sim.err.str(), "");
    EXPECT_EQ(sim.runner.exitCode(), 0);
}

// A script's first line sees the buttons a player sees at the first frame: the buildings'
// upgrade buttons by their names, the scroll arrows already hidden.
TEST(SimEndToEnd, TheFirstLineSeesTheButtonsOfTheFirstFrame) {
    for (const char* presentation : {"2d", "3d"}) {
        SCOPED_TRACE(presentation);
        Sim sim;
        sim.Do(presentation);
        sim.Do("ui");
        sim.Do("frames 1");
        sim.Do("ui");
        const auto lines = Lines(sim.out.str());
        ASSERT_EQ(lines.size(), 2u);
        const Json before = Json::Parse(lines[0]), after = Json::Parse(lines[1]);
        EXPECT_EQ(Names(before["buttons"], "path"), Names(after["buttons"], "path"));
        EXPECT_EQ(Names(before["buttons"], "name"), Names(after["buttons"], "name"));
        const auto names = Names(before["buttons"], "name");
        for (const char* name : {"upgrade:bank", "upgrade:storage", "upgrade:floor:1"})
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        for (const std::string& path : Names(before["buttons"], "path"))
            EXPECT_EQ(path.find("ScrollArrows/"), std::string::npos) << path;
    }
    Sim sim;
    sim.Do("press upgrade:floor:1");
    EXPECT_EQ(Names(sim.State()["menu"]), (std::vector<std::string>{"Start", "UpgradeFloor"}));
    EXPECT_EQ(sim.State()["frame"].n, 0);
}

TEST(SimEndToEnd, ANewCityUpgradesItsFloorBuysTheNextAndEveryCoinIsAccountedFor) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("bc_spend_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto events = dir / "analytics.jsonl";
    Sim sim;
    sim.runner.SetAnalytics(std::make_shared<sdk::FileAnalytics>(events));
    ASSERT_EQ(sim.RunFile("spend.sim"), 0);
    ASSERT_EQ(sim.err.str(), "");
    std::vector<Json> states, uis;
    for (const auto& l : Lines(sim.out.str())) {
        Json j = Json::Parse(l);
        const bool isState = !j.o.empty() && j.o.front().first == "frame";
        (isState ? states : uis).push_back(std::move(j));
    }
    ASSERT_EQ(states.size(), 6u);
    ASSERT_EQ(uis.size(), 2u);
    const game::Configs& cfg = *game::Configs::instance;

    // The window of floor 1 on the max step: five levels for the first hundred coins.
    const Json& win = uis[0]["windows"][0];
    EXPECT_EQ(win["state"].s, "UpgradeFloor");
    EXPECT_EQ(win["UpgradeLbl"].s, "Upgrade x5");
    EXPECT_EQ(win["lvlLbl"].s, "Level 1");
    EXPECT_EQ(win["PriceColor"].s, "white");
    const double upgrade = cfg.GetCostUpgradeFloor(1, 1, 5);
    EXPECT_EQ(Building(states[1], "floor", 1)["level"].n, 6);
    EXPECT_DOUBLE_EQ(states[1]["wallet"]["coins"].n, 100 - upgrade);

    // Bought with the coins the chain earned: the site counts its thirty seconds down.
    ASSERT_GE(states[2]["wallet"]["coins"].n, 1000);
    const Json& site = states[3]["constructionSite"];
    EXPECT_EQ(site["floor"].n, 2);
    EXPECT_EQ(site["timeLeft"].n, 30);
    EXPECT_EQ(site["price"].n, 3);
    EXPECT_TRUE(states[3]["unlockButton"].IsNull());
    EXPECT_EQ(
        Names(uis[1]["buttons"], "name"),
        (std::vector<std::string>{"sound", "settings", "case", "shop", "buildNow", "videoTime"}));

    // Built, with the lot of floor 3 next to it, and working once tapped.
    EXPECT_EQ(states[4]["floors"].n, 2);
    EXPECT_TRUE(states[4]["constructionSite"].IsNull());
    EXPECT_EQ(states[4]["unlockButton"]["floor"].n, 3);
    EXPECT_GT(Building(states[5], "floor", 2)["delivered"].n, 0);

    // Every coin the workers made is on a pile, on its way, in the wallet, or was paid.
    const double paid[] = {0, upgrade, upgrade, upgrade + 1000, upgrade + 1000, upgrade + 1000};
    for (std::size_t k = 0; k < states.size(); ++k) {
        const Ledger l = Account(states[k]);
        EXPECT_NEAR(l.piles + l.loads + (states[k]["wallet"]["coins"].n - 100) + paid[k],
                    l.delivered, 1e-9 * std::max(1.0, l.delivered))
            << "state " << k;
    }
    std::ifstream in(events);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "{\"event\":\"UpFloor#1\",\"level\":6}");
    std::filesystem::remove_all(dir);
}

// The settings' presentation switch builds the game again in 3D (and back) and keeps the
// wallet, the floors and their levels, the site's countdown, the bank's chips and the settings
// window it was pressed in; it is no new start.
TEST(SimEndToEnd, TheOtherPresentationKeepsTheWalletAndTheCity) {
    Sim sim;
    for (const char* line :
         {"frames 1", "cheat coins 6000", "cheat level floor:1 12", "cheat level bank 4",
          "cheat boost 1", "camera 2100", "press unlock", "advance 3", "press settings"})
        sim.Do(line);
    const Json before = sim.State();
    sim.Do("press presentation:3d");
    const Json after = sim.State();
    EXPECT_EQ(after["settings"]["presentation"].s, "3d");
    EXPECT_EQ(before["settings"]["presentation"].s, "2d");
    EXPECT_EQ(after["wallet"]["coins"].n, before["wallet"]["coins"].n);
    EXPECT_EQ(after["wallet"]["dollars"].n, before["wallet"]["dollars"].n);
    EXPECT_EQ(Building(after, "floor", 1)["level"].n, 12);
    EXPECT_EQ(Building(after, "bank")["level"].n, 4);
    EXPECT_EQ(after["constructionSite"]["floor"].n, 2);
    EXPECT_NEAR(after["constructionSite"]["timeLeft"].n, before["constructionSite"]["timeLeft"].n,
                1.0);
    ASSERT_EQ(after["boosts"]["chips"].a.size(), 1u);
    EXPECT_EQ(after["boosts"]["chips"][0]["id"].n, 1);
    EXPECT_EQ(Names(after["menu"]), (std::vector<std::string>{"Start", "Settings"}));
    EXPECT_EQ(after["settings"]["countStart"].n, 1) << "a switch is no new start";
    EXPECT_EQ(after["settings"]["shadows"].IsNull(), false) << "3D has its sun";
    sim.Do("press presentation:2d");
    EXPECT_EQ(sim.State()["settings"]["presentation"].s, "2d");
    EXPECT_EQ(Building(sim.State(), "floor", 1)["level"].n, 12);
}

// The player's name is typed into the sign-in sheet; the video's countdown runs with
// `advance` and shows in the ui line.
TEST(SimEndToEnd, ANameIsTypedToSignInAndTheVideoCountsDownInTheUiLine) {
    Sim sim;
    for (const char* line : {"frames 1", "cheat guide", "press settings", "press login"})
        sim.Do(line);
    auto ui = [&] {
        sim.out.str("");
        sim.Do("ui");
        return Json::Parse(sim.out.str());
    };
    EXPECT_EQ(ui()["login"]["Title"].s, "Sign in");
    sim.Do("type Anna Lee");
    sim.Do("key enter");
    EXPECT_TRUE(ui()["login"].IsNull());
    sim.Do("advance 2.1");
    Json s = sim.State();
    EXPECT_EQ(s["social"]["profile"].s, "Anna Lee");
    EXPECT_EQ(s["wallet"]["dollars"].n, 150);
    EXPECT_TRUE(sim.runner.Execute("type more", 2)
                    ? sim.err.str().find("no text field") != std::string::npos
                    : false);
    sim.err.str("");

    sim.Do("press back");
    sim.Do("press video");
    EXPECT_EQ(ui()["video"]["Seconds"].s, "15");
    sim.Do("advance 5");
    EXPECT_EQ(ui()["video"]["Seconds"].s, "10");
    EXPECT_EQ(Names(ui()["buttons"], "name"), std::vector<std::string>{"videoClose"});
    sim.Do("press videoClose");
    sim.Do("frames 1");
    EXPECT_TRUE(ui()["video"].IsNull());
    EXPECT_EQ(sim.State()["boosts"]["chips"].a.size(), 0u);
}

}  // namespace

namespace {

// A new player follows the guide's arrow: the restaurant, the warehouse, the bank, then the
// restaurant's upgrade (the hires between them come with the roster). Each step's first state
// has the arrow on its building, a tap hides it, the vehicles' bodies and the manager figures
// appear as the coins first reach each link, and the video button shows once the guide is over.
TEST(SimEndToEnd, ANewPlayerFollowsTheGuideFromTheRestaurantToTheUpgrade) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("bc_guide_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto events = dir / "analytics.jsonl";
    Sim sim;
    sim.runner.SetAnalytics(std::make_shared<sdk::FileAnalytics>(events));
    ASSERT_EQ(sim.RunFile("guide.sim"), 0);
    ASSERT_EQ(sim.err.str(), "");
    const auto lines = Lines(sim.out.str());
    ASSERT_EQ(lines.size(), 37u);
    std::vector<Json> states;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i != 34) states.push_back(Json::Parse(lines[i]));
    const Json ui = Json::Parse(lines[34]);

    // Where each step's arrow belongs, read from the city the script played.
    const auto* city = game::CityController::instance;
    ASSERT_NE(city, nullptr);
    auto arrowPos = [](const game::Building& b) {
        return b.gameObject()
            .GetComponentInChildren<game::PlayBtn>(true)
            ->ArrowPos->transform()
            .position();
    };
    const engine::Vec3 figure = city->Floors.front()->manager->transform().position() +
                                engine::Vec3{0, game::Tutorial::kFigureRaise2d, 0};
    struct Step {
        const char* state;
        engine::Vec3 arrow;
        std::vector<std::string> bodies, figures;
    };
    const Step steps[] = {
        {"clickFloor", arrowPos(*city->Floors.front()), {}, {}},
        {"clickStorage", arrowPos(*city->Storage), {"truck"}, {}},
        {"clickBank", arrowPos(*city->Bank), {"truck", "armouredCar:0"}, {}},
        {"buyManager", figure, {"truck", "armouredCar:0"}, {"bank", "storage", "floor:1"}},
    };
    std::size_t k = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        while (k < states.size() && states[k]["tutorial"]["state"].s != step.state) ++k;
        ASSERT_LT(k, states.size()) << "the guide never reached the step";
        const Json& t = states[k]["tutorial"];
        EXPECT_TRUE(t["arrowVisible"].b);
        EXPECT_EQ(t["arrow"][0].n, step.arrow.x);
        EXPECT_EQ(t["arrow"][1].n, step.arrow.y);
        EXPECT_EQ(t["arrow"][2].n, step.arrow.z);
        EXPECT_EQ(Names(t["bodies"]), step.bodies);
        EXPECT_EQ(Names(t["figures"]), step.figures);
        EXPECT_FALSE(t["videoButton"].b);
    }
    // Steps come in order and never go back; the first tap of each step hides its arrow.
    const std::vector<std::string> order = {"clickFloor", "clickStorage", "clickBank", "buyManager",
                                            "finish"};
    std::size_t at = 0;
    for (const Json& s : states) {
        const auto it = std::find(order.begin(), order.end(), s["tutorial"]["state"].s);
        ASSERT_NE(it, order.end());
        ASSERT_GE(static_cast<std::size_t>(it - order.begin()), at);
        at = static_cast<std::size_t>(it - order.begin());
    }
    for (std::size_t firstTap :
         {1u, 5u, 17u})  // after the restaurant's, the warehouse's, the bank's
        EXPECT_FALSE(states[firstTap]["tutorial"]["arrowVisible"].b) << "state " << firstTap;

    // The upgrade ends the guide: no arrow, the video button shows and can be pressed, and its
    // press shows the rewarded video. The banner waits for the guide's end.
    const Json& done = states[33]["tutorial"];
    EXPECT_EQ(done["state"].s, "finish");
    EXPECT_FALSE(done["arrowVisible"].b);
    EXPECT_TRUE(done["videoButton"].b);
    const auto names = Names(ui["buttons"], "name");
    EXPECT_NE(std::find(names.begin(), names.end(), "video"), names.end());
    EXPECT_FALSE(states[34]["ads"]["videoShowing"].b);
    EXPECT_TRUE(states[35]["ads"]["videoShowing"].b);
    for (std::size_t k = 0; k < 33; ++k)
        EXPECT_FALSE(states[k]["ads"]["banner"].b) << "state " << k << ", during the guide";
    EXPECT_TRUE(states[34]["ads"]["banner"].b) << "at the root after the guide";

    std::ifstream in(events);
    std::vector<std::string> logged;
    for (std::string l; std::getline(in, l);) logged.push_back(l);
    EXPECT_EQ(logged, (std::vector<std::string>{"{\"event\":\"UpFloor#1\",\"level\":2}",
                                                "{\"event\":\"END_Tutorial\",\"level\":1}"}));
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// chips.sim: dollars cheated in, two chips bought in the shop, one used at once and one from
// the case; the bank's income multiplied while they run; a chip too dear; a day of income.
TEST(SimEndToEnd, ChipsBoughtInTheShopAndUsedFromTheCaseMultiplyTheBanksIncome) {
    Sim sim;
    ASSERT_EQ(sim.RunFile("chips.sim"), 0);
    ASSERT_EQ(sim.err.str(), "");
    std::vector<Json> states, uis;
    for (const auto& l : Lines(sim.out.str())) {
        Json j = Json::Parse(l);
        const bool isState = !j.o.empty() && j.o.front().first == "frame";
        (isState ? states : uis).push_back(std::move(j));
    }
    ASSERT_EQ(states.size(), 4u);
    ASSERT_EQ(uis.size(), 3u);
    const Json& before = states[0];
    EXPECT_EQ(before["wallet"]["dollars"].n, 5000);
    EXPECT_EQ(before["boosts"]["buster"].n, 1);
    EXPECT_GT(before["wallet"]["coins"].n, 100) << "the chain reached the wallet";
    EXPECT_EQ(before["case"]["count"].n, 0);
    EXPECT_FALSE(before["boosts"]["panel"]["shown"].b);

    // Chip 4 bought: the purchase window offers to use it, its buy offer gone.
    const Json& bought = uis[0]["windows"][1];
    EXPECT_EQ(bought["state"].s, "BuyChip");
    EXPECT_FALSE(bought["isBuy"].b);
    EXPECT_EQ(bought["Item"]["Id"].n, 4);
    EXPECT_EQ(bought["Speed"].s, "x10");
    EXPECT_TRUE(bought["Price"].IsNull());
    EXPECT_EQ(Names(uis[0]["buttons"], "name"), (std::vector<std::string>{"back", "use"}));
    // The case holds chip 1 behind its shop tile.
    const Json& box = uis[1]["windows"][0];
    EXPECT_EQ(box["state"].s, "Case");
    EXPECT_EQ(box["Count"].n, 1);
    ASSERT_EQ(box["Items"].a.size(), 2u);
    EXPECT_TRUE(box["Items"][0]["IsOpenShop"].b);
    EXPECT_EQ(box["Items"][1]["Id"].n, 1);
    EXPECT_EQ(box["Items"][1]["Time"].s, "1h ");
    EXPECT_EQ(box["Items"][1]["Speed"].s, "2");
    EXPECT_EQ(Names(uis[1]["buttons"], "name"),
              (std::vector<std::string>{"back", "shop", "chip:1"}));

    // Both chips run for their hour: 10 + 2; the case is empty and 370 dollars are spent.
    const Json& running = states[1];
    EXPECT_EQ(running["wallet"]["dollars"].n, 5000 - 70 - 300);
    EXPECT_EQ(running["case"]["count"].n, 0);
    EXPECT_EQ(running["boosts"]["buster"].n, 12);
    ASSERT_EQ(running["boosts"]["chips"].a.size(), 2u);
    EXPECT_EQ(running["boosts"]["chips"][0]["id"].n, 4);
    EXPECT_EQ(running["boosts"]["chips"][1]["id"].n, 1);
    for (const Json& chip : running["boosts"]["chips"].a) EXPECT_EQ(chip["timeLeft"].n, 3600);
    const Json& panel = running["boosts"]["panel"];
    EXPECT_TRUE(panel["shown"].b);
    EXPECT_EQ(panel["speed"].s, "12x");
    EXPECT_EQ(panel["time"].s, "1h ");
    EXPECT_EQ(Names(panel["icons"]), (std::vector<std::string>{"chip10x", "chip2x"}));

    // A minute later: every coin the bank credited came in twelve times.
    const Json& later = states[2];
    const Ledger a = Account(running), b = Account(later);
    const double unloaded =
        (b.delivered - a.delivered) - ((b.piles + b.loads) - (a.piles + a.loads));
    EXPECT_GT(unloaded, 0);
    EXPECT_EQ(later["wallet"]["coins"].n - running["wallet"]["coins"].n, 12 * unloaded);
    EXPECT_EQ(later["boosts"]["panel"]["time"].s, "59m ");

    // Too few dollars for the 50x chip: the not-enough-dollars window over the shop.
    EXPECT_EQ(Names(uis[2]["stack"]),
              (std::vector<std::string>{"Start", "Shop", "NotEnoughDollars"}));

    // A day of passive income for 500 dollars; nothing else changed.
    const Json& day = states[3];
    EXPECT_EQ(day["wallet"]["dollars"].n, 0);
    EXPECT_EQ(day["wallet"]["coins"].n,
              later["wallet"]["coins"].n + later["wallet"]["passiveIncome"].n * 86400);
    EXPECT_EQ(day["boosts"]["chips"].a.size(), 2u);
    EXPECT_EQ(Names(day["menu"]), std::vector<std::string>{"Start"});
}

}  // namespace

namespace {

// Hired managers keep the chain running: after the player's hires and plays, a whole hour
// passes without one tap, and every coin the workers made is still accounted for.
TEST(SimEndToEnd, HiredManagersRunTheCityForAnHourWithoutATap) {
    Sim sim;
    ASSERT_EQ(sim.RunFile("managers.sim"), 0);
    ASSERT_EQ(sim.err.str(), "");
    std::vector<Json> states, uis;
    for (const auto& l : Lines(sim.out.str())) {
        Json j = Json::Parse(l);
        const bool isState = !j.o.empty() && j.o.front().first == "frame";
        (isState ? states : uis).push_back(std::move(j));
    }
    ASSERT_EQ(states.size(), 9u);
    ASSERT_EQ(uis.size(), 2u);
    const char* kinds[] = {"bank", "storage", "floor"};
    auto building = [](const Json& s, const char* kind) -> const Json& {
        return Building(s, kind, std::string(kind) == "floor" ? 1 : 0);
    };
    auto figure = [&](const Json& s, const char* kind) -> const Json& {
        return building(s, kind)["managerFigure"];
    };

    // Three hires for 10, 20 and 50 coins, each straight onto its empty building.
    for (const char* kind : kinds) EXPECT_EQ(figure(states[0], kind)["state"].s, "Empty");
    EXPECT_EQ(states[1]["wallet"]["coins"].n, 20);
    EXPECT_EQ(states[1]["roster"]["hired"].n, 3);
    EXPECT_EQ(states[1]["roster"]["price"].n, 800);
    for (const char* kind : kinds) {
        EXPECT_EQ(figure(states[1], kind)["state"].s, "Playing") << kind;
        EXPECT_FALSE(building(states[1], kind)["buff"].IsNull()) << kind;
    }
    const Json& first = uis[0]["windows"][0];
    EXPECT_EQ(first["state"].s, "ManagerInfo");
    EXPECT_EQ(first["PriceStr"].s, "800");
    EXPECT_EQ(first["PriceColor"].s, "red");
    EXPECT_FALSE(first["CurrentItem"].IsNull());
    EXPECT_TRUE(first["CurrentItem"]["IsVisiblePlay"].b);
    EXPECT_EQ(first["Count"].n, 0);

    // The fourth went onto his page, then onto floor 1; the one he replaced, who was playing,
    // waits with a whole rest ahead of him.
    const Json& swap = uis[1]["windows"][0];
    EXPECT_EQ(swap["CurrentItem"]["id"].n, figure(states[3], "floor")["id"].n);
    EXPECT_EQ(states[3]["roster"]["hired"].n, 4);
    ASSERT_EQ(states[3]["roster"]["ItemsAll"].a.size(), 1u);
    EXPECT_EQ(states[3]["roster"]["Count"].n, 1);
    EXPECT_EQ(states[3]["roster"]["price"].n, 3200);

    // The hour: nobody taps, every building runs by itself and the wallet grows every ten
    // minutes; managers that are free simply wait to be started.
    const double spent = 10 + 20 + 50 + 800;
    double lastCoins = states[2]["wallet"]["coins"].n, lastDelivered = 0;
    for (std::size_t k = 3; k < states.size(); ++k) {
        const Json& s = states[k];
        for (const char* kind : kinds) {
            EXPECT_TRUE(building(s, kind)["presence"].b) << kind << " at state " << k;
            EXPECT_NE(figure(s, kind)["state"].s, "Empty");
        }
        EXPECT_GT(s["wallet"]["coins"].n, lastCoins) << "state " << k;
        const Ledger l = Account(s);
        EXPECT_GT(l.delivered, lastDelivered);
        EXPECT_NEAR(l.piles + l.loads + (s["wallet"]["coins"].n - 100) + spent, l.delivered,
                    1e-9 * l.delivered)
            << "state " << k;
        lastCoins = s["wallet"]["coins"].n;
        lastDelivered = l.delivered;
    }
    for (const char* kind : kinds) EXPECT_EQ(figure(states.back(), kind)["state"].s, "Free");
    EXPECT_EQ(states.back()["roster"]["ItemsAll"][0]["lockLeft"].n, 0);
}

}  // namespace

namespace {

// firstrun.sim: a new player follows the guide's arrow from a new city. The restaurant, the
// warehouse and the bank are tapped until each has its first coins (4, 12 and 16 one-second
// taps); the arrow then asks for floor 1's manager, the warehouse's and the bank's, and each is
// hired from its figure with the coins the chain brought in (10, 20 and 50 of the bank's first
// 140); floor 1's manager is played; the restaurant's one-level upgrade ends the guide
// ("END_Tutorial"); 1000 dollars are cheated in, the 12-hour 2x chip is bought in the shop and
// started from the chip case; then an hour passes, read every ten minutes, with no tap at all.
// Checked: the guide's steps in order, the arrow on the figure the guide names after each hire
// and then on the upgrade button, the guide over after the upgrade, the chip running all hour,
// and every coin accounted for: piles + loads + wallet's gain + spent = delivered up to the
// chip, and from then on each coin the bank credits is twice what the armoured cars unloaded.
TEST(SimEndToEnd, ANewPlayersFirstRunHiresUpgradesBuysAChipAndLeavesTheCityAnHour) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("bc_firstrun_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto events = dir / "analytics.jsonl";
    Sim sim;
    sim.runner.SetAnalytics(std::make_shared<sdk::FileAnalytics>(events));
    ASSERT_EQ(sim.RunFile("firstrun.sim"), 0);
    ASSERT_EQ(sim.err.str(), "");
    std::vector<Json> states, uis;
    for (const auto& l : Lines(sim.out.str())) {
        Json j = Json::Parse(l);
        const bool isState = !j.o.empty() && j.o.front().first == "frame";
        (isState ? states : uis).push_back(std::move(j));
    }
    ASSERT_EQ(states.size(), 45u);
    ASSERT_EQ(uis.size(), 1u);
    const std::size_t tapsDone = 32, played = 36, upgraded = 37, chip = 38;
    const game::Configs& cfg = *game::Configs::instance;
    const auto* city = game::CityController::instance;
    ASSERT_NE(city, nullptr);

    // The guide's steps, each once and in order.
    std::vector<std::string> steps;
    for (const Json& s : states)
        if (steps.empty() || steps.back() != s["tutorial"]["state"].s)
            steps.push_back(s["tutorial"]["state"].s);
    EXPECT_EQ(steps, (std::vector<std::string>{"clickFloor", "clickStorage", "clickBank",
                                               "buyManager", "finish"}));
    EXPECT_EQ(states[tapsDone]["tutorial"]["state"].s, "buyManager");
    EXPECT_EQ(states[tapsDone]["wallet"]["coins"].n, 140);

    // The arrow before the first hire and after each one: the figure the guide names next,
    // then floor 1's upgrade button.
    const engine::Vec3 figureRaise{0, game::Tutorial::kFigureRaise2d, 0};
    auto figureOf = [&](const game::Building& b) {
        return b.manager->transform().position() + figureRaise;
    };
    const engine::Vec3 upgradeBtn = city->Floors.front()
                                        ->gameObject()
                                        .GetComponentInChildren<game::OpenUpgrateBtn>(true)
                                        ->transform()
                                        .position() +
                                    engine::Vec3{0, game::Tutorial::kUpgradeRaise2d, 0};
    const engine::Vec3 arrows[] = {figureOf(*city->Floors.front()), figureOf(*city->Storage),
                                   figureOf(*city->Bank), upgradeBtn};
    const std::pair<const char*, int> hires[] = {{"floor", 1}, {"storage", 0}, {"bank", 0}};
    double spent = 0;
    std::vector<double> spentAt(states.size(), 0);
    for (std::size_t n = 0; n <= 3; ++n) {
        SCOPED_TRACE("hires: " + std::to_string(n));
        const Json& s = states[tapsDone + n];
        const Json& t = s["tutorial"];
        EXPECT_EQ(t["state"].s, "buyManager");
        EXPECT_TRUE(t["arrowVisible"].b);
        EXPECT_EQ(t["arrow"][0].n, arrows[n].x);
        EXPECT_EQ(t["arrow"][1].n, arrows[n].y);
        EXPECT_EQ(t["arrow"][2].n, arrows[n].z);
        EXPECT_EQ(Names(t["figures"]), (std::vector<std::string>{"bank", "storage", "floor:1"}));
        EXPECT_EQ(s["managersHired"].n, static_cast<double>(n));
        EXPECT_EQ(Names(s["menu"]), std::vector<std::string>{"Start"});
        if (n == 0) continue;
        const double price = game::Configs::GetManagerPrice(static_cast<int>(n) - 1);
        EXPECT_EQ(s["wallet"]["coins"].n, states[tapsDone + n - 1]["wallet"]["coins"].n - price);
        spent += price;
        for (std::size_t k = tapsDone + n; k < states.size(); ++k) spentAt[k] = spent;
        const Json& figure = Building(s, hires[n - 1].first, hires[n - 1].second)["managerFigure"];
        EXPECT_EQ(figure["state"].s, "Free");
    }

    // Floor 1's manager plays: the floor is buffed.
    const Json& floorPlaying = Building(states[played], "floor", 1);
    EXPECT_EQ(floorPlaying["managerFigure"]["state"].s, "Playing");
    EXPECT_FALSE(floorPlaying["buff"].IsNull());

    // The upgrade ends the guide: one level for its price, no arrow, the video button shown.
    const double upgrade = cfg.GetCostUpgradeFloor(1, 1, 1);
    EXPECT_EQ(Building(states[upgraded], "floor", 1)["level"].n, 2);
    EXPECT_EQ(states[upgraded]["wallet"]["coins"].n, states[played]["wallet"]["coins"].n - upgrade);
    const Json& done = states[upgraded]["tutorial"];
    EXPECT_EQ(done["state"].s, "finish");
    EXPECT_FALSE(done["arrowVisible"].b);
    EXPECT_TRUE(done["videoButton"].b);
    for (std::size_t k = upgraded; k < states.size(); ++k) spentAt[k] += upgrade;

    // The chip: bought for its dollars, in the case, then running on the bank all hour.
    const game::ConfigChips* bought = game::Configs::FindChip(2);
    ASSERT_NE(bought, nullptr);
    const Json& box = uis[0]["windows"][0];
    EXPECT_EQ(box["state"].s, "Case");
    ASSERT_EQ(box["Items"].a.size(), 2u);
    EXPECT_EQ(box["Items"][1]["Id"].n, 2);
    EXPECT_EQ(states[chip]["case"]["count"].n, 0);
    EXPECT_EQ(states[chip]["wallet"]["dollars"].n, 1000 - bought->Price);
    double lastLeft = bought->Duration + 1;
    for (std::size_t k = chip; k < states.size(); ++k) {
        const Json& b = states[k]["boosts"];
        EXPECT_EQ(b["buster"].n, 2) << "state " << k;
        ASSERT_EQ(b["chips"].a.size(), 1u) << "state " << k;
        EXPECT_EQ(b["chips"][0]["id"].n, 2);
        EXPECT_LT(b["chips"][0]["timeLeft"].n, lastLeft);
        lastLeft = b["chips"][0]["timeLeft"].n;
        EXPECT_TRUE(b["panel"]["shown"].b);
    }
    EXPECT_LT(lastLeft, bought->Duration - 3600 + 1);

    // Every coin until the chip: on a pile, on its way, in the wallet, or paid.
    for (std::size_t k = 0; k <= chip; ++k) {
        const Ledger l = Account(states[k]);
        EXPECT_EQ(l.piles + l.loads + (states[k]["wallet"]["coins"].n - 100) + spentAt[k],
                  l.delivered)
            << "state " << k;
    }
    // The hour: nobody taps, the managers keep every link working, and the bank credits twice
    // what the armoured cars unloaded since the chip started.
    const Ledger start = Account(states[chip]);
    const double coinsAtChip = states[chip]["wallet"]["coins"].n;
    double lastCoins = coinsAtChip;
    for (std::size_t k = chip + 1; k < states.size(); ++k) {
        const Json& s = states[k];
        for (const auto& [kind, id] : hires)
            EXPECT_TRUE(Building(s, kind, id)["presence"].b) << kind << " at state " << k;
        EXPECT_GT(s["wallet"]["coins"].n, lastCoins) << "state " << k;
        lastCoins = s["wallet"]["coins"].n;
        const Ledger l = Account(s);
        const double unloaded =
            (l.delivered - start.delivered) - ((l.piles + l.loads) - (start.piles + start.loads));
        EXPECT_NEAR(s["wallet"]["coins"].n - coinsAtChip, 2 * unloaded, 1e-9 * l.delivered)
            << "state " << k;
    }
    EXPECT_NEAR(states.back()["time"].n - states[chip]["time"].n, 3600, 1e-6);

    std::ifstream in(events);
    std::vector<std::string> logged;
    for (std::string l; std::getline(in, l);) logged.push_back(l);
    EXPECT_EQ(logged, (std::vector<std::string>{"{\"event\":\"UpFloor#1\",\"level\":2}",
                                                "{\"event\":\"END_Tutorial\",\"level\":1}"}));
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// windows.sim: the settings' switches, the language choice in German and back, the rating, the
// question about the ads, sharing, signing in with a typed name, a video closed early and one
// watched to its end, and the other presentation and back.
TEST(SimEndToEnd, ThePlayerGoesThroughTheSettingsWatchesTheVideosAndSignsIn) {
    Sim sim;
    ASSERT_EQ(sim.RunFile("windows.sim"), 0);
    ASSERT_EQ(sim.err.str(), "");
    const auto lines = Lines(sim.out.str());
    ASSERT_EQ(lines.size(), 11u);
    std::vector<Json> l;
    for (const auto& line : lines) l.push_back(Json::Parse(line));

    const Json& settings = l[0]["windows"][0];
    EXPECT_EQ(settings["state"].s, "Settings");
    EXPECT_EQ(settings["Music"].s, "On");
    EXPECT_FALSE(l[0]["banner"].b) << "a window is open";
    for (const char* key : {"music", "effects"}) EXPECT_FALSE(l[1]["settings"][key].b) << key;
    for (const char* key : {"reducedMotion", "lowPower"}) EXPECT_TRUE(l[1]["settings"][key].b);

    const Json& german = l[2]["windows"][0];
    EXPECT_EQ(german["Title"].s, "Einstellungen");
    EXPECT_EQ(german["Music"].s, "Aus");

    const Json& answered = l[3];
    EXPECT_EQ(answered["settings"]["language"].s, "English");
    EXPECT_EQ(answered["settings"]["IsSetRaiting"].n, 1);
    EXPECT_EQ(answered["settings"]["AdExperience"].n, 2) << "no";
    EXPECT_EQ(answered["settings"]["ShareLink"].n, 1);
    EXPECT_EQ(answered["wallet"]["dollars"].n, l[1]["wallet"]["dollars"].n + 100);
    EXPECT_FALSE(answered["clipboard"].IsNull());

    EXPECT_EQ(l[4]["login"]["Name"].s, "Anna Lee|");
    EXPECT_EQ(l[5]["social"]["profile"].s, "Anna Lee");
    EXPECT_TRUE(l[5]["social"]["loggedIn"].b);
    EXPECT_EQ(l[5]["wallet"]["dollars"].n, answered["wallet"]["dollars"].n + 50);

    EXPECT_EQ(l[6]["video"]["Seconds"].s, "10");
    EXPECT_TRUE(l[6]["banner"].b) << "at the root";
    EXPECT_TRUE(l[7]["boosts"]["chips"].a.empty()) << "closed early: nothing";
    ASSERT_EQ(l[8]["boosts"]["chips"].a.size(), 1u);
    EXPECT_EQ(l[8]["boosts"]["chips"][0]["id"].n, 7);

    const Json& in3d = l[9];
    EXPECT_EQ(in3d["settings"]["presentation"].s, "3d");
    EXPECT_FALSE(in3d["settings"]["shadows"].b) << "low power";
    EXPECT_EQ(in3d["tutorial"]["state"].s, "finish") << "the guide stays over";
    EXPECT_TRUE(in3d["tutorial"]["videoButton"].b);
    EXPECT_EQ(in3d["wallet"]["dollars"].n, l[8]["wallet"]["dollars"].n);
    EXPECT_EQ(Names(in3d["menu"]), (std::vector<std::string>{"Start", "Settings"}));
    EXPECT_EQ(l[10]["settings"]["presentation"].s, "2d");
    EXPECT_EQ(l[10]["tutorial"]["state"].s, "finish");
}

}  // namespace
