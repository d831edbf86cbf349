/*
 * Renders the game's level tables as CSV and checks that the text reads back to the same numbers,
 * then runs the tables command in process and checks its status, output and files. The plain tests
 * format rows of game::Configs directly. The fixture tests pass arguments through Run, which
 * captures both streams, and compare the result with what FormatTableCsv gives for the same table.
 * File tests work inside a directory made for the test, apart from one file placed beside it to
 * show that writes do not leak out.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/TablesCommand.h"
#include "app/TablesCsv.h"
#include "game/config/Configs.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A separator at the very end adds no empty part, so "a\nb\n" gives two lines. For the same reason
// an empty last cell would be dropped, and empty text gives no parts at all.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

// The whole cell has to be consumed: "2x" would parse as 2 but stop before the end, and so fail
// the check. After a failure the test goes on with whatever was parsed, or zero.
template <class T>
T Parse(const std::string& cell) {
    T value{};
    const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == cell.data() + cell.size()) << cell;
    return value;
}

// Binary mode keeps line endings as they are on disk. A file that cannot be opened reads as empty
// text, so a missing table shows up as a mismatch.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh directory per test, removed afterwards.
class TablesCommand : public testing::Test {
  protected:
    void SetUp() override {
        // Test name and process id together keep tests that run at the same time out of each
        // other's directory.
        dir_ = fs::temp_directory_path() /
               ("bc_tables_" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        // A run that was killed never reached TearDown; its leftovers would spoil tests that count
        // or list files.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Clears both streams first, so the checks after a call see the output of that call alone.
    int Run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return RunTables(args, out_, err_);
    }

    fs::path dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST(TablesCsv, RowsReadBackBitForBit) {
    const game::Configs configs(false);
    using Rows = std::span<const game::ConfigLevel>;
    // A braced list needs one element type, so the bank table is turned into a span by hand.
    // Indexes 0 and 29 are the first and last floor.
    for (const Rows rows :
         {configs.FloorLevels[0], configs.FloorLevels[29], Rows(configs.BankLevels)}) {
        const std::vector<std::string> lines = Split(FormatTableCsv(rows), '\n');
        ASSERT_EQ(lines.size(), rows.size() + 1);
        EXPECT_EQ(lines[0], kTablesCsvHeader);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const game::ConfigLevel& r = rows[i];
            const std::vector<std::string> cells = Split(lines[i + 1], ',');
            ASSERT_EQ(cells.size(), 8u) << lines[i + 1];
            EXPECT_EQ(Parse<int>(cells[0]), r.Level);
            EXPECT_EQ(Parse<int>(cells[1]), r.WorkerCount);
            // Read as float on purpose: 372.9 parsed as a double is not the same number as the
            // float nearest to 372.9, and the comparison is exact.
            EXPECT_EQ(Parse<float>(cells[2]), r.WorkerSpeed);
            EXPECT_EQ(Parse<double>(cells[3]), r.LoadingSpeed);
            EXPECT_EQ(Parse<double>(cells[4]), r.MaxCapacity);
            EXPECT_EQ(Parse<double>(cells[5]), r.Price);
            EXPECT_EQ(Parse<int>(cells[6]), r.Bonus);
            EXPECT_EQ(Parse<double>(cells[7]), r.PassiveIncome);
        }
    }
}

TEST(TablesCsv, ShortestForms) {
    const game::Configs configs(false);
    const std::vector<std::string> lines = Split(FormatTableCsv(configs.StorageLevels), '\n');
    // Level 1, one worker, speed 372.9, loading 150, capacity 600, price 480, bonus 0, passive
    // income 37.5. Whole numbers carry no ".0" and the float shows no digits beyond 372.9.
    EXPECT_EQ(lines[1], "1,1,372.9,150,600,480,0,37.5");
}

TEST_F(TablesCommand, PrintsOneTable) {
    ASSERT_EQ(Run({"storage"}), 0);
    // The header and 1500 levels.
    EXPECT_EQ(Split(out_.str(), '\n').size(), 1501u);
    EXPECT_TRUE(err_.str().empty());

    // Floors count from 1 on the command line and from 0 in the table, so floor 30 is index 29.
    // The option may stand after the table's name or, as below, before it.
    ASSERT_EQ(Run({"floor", "30", "--3d"}), 0);
    const game::Configs deep(true);
    EXPECT_EQ(out_.str(), FormatTableCsv(deep.FloorLevels[29]));

    ASSERT_EQ(Run({"--3d", "bank"}), 0);
    EXPECT_EQ(out_.str(), FormatTableCsv(deep.BankLevels));
}

TEST_F(TablesCommand, BadArgumentsExitWithUsage) {
    // Floor numbers run from 1 to 30, so 0 and 31 sit just outside. The last case names both a
    // directory and a single table, which is refused.
    const std::vector<std::vector<std::string>> cases = {
        {},          {"floor", "0"}, {"floor", "31"}, {"floor"},     {"floor", "2x"},
        {"kitchen"}, {"--fast"},     {"--out"},       {"bank", "x"}, {"--out", "d", "storage"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_EQ(Run(args), 2) << joined;
        EXPECT_TRUE(out_.str().empty()) << joined;
        const std::vector<std::string> lines = Split(err_.str(), '\n');
        ASSERT_GE(lines.size(), 2u) << joined;
        EXPECT_EQ(lines[0].rfind("burgercity tables: ", 0), 0u) << joined;
        EXPECT_EQ(lines[1].rfind("usage:", 0), 0u) << joined;
    }
    // The last case has a usable directory name, relative to the working directory; the arguments
    // must be refused before it is created.
    EXPECT_FALSE(fs::exists("d"));
}

TEST_F(TablesCommand, HelpPrintsUsage) {
    // Help that was asked for goes to standard output with status 0, while the usage after a bad
    // argument goes to the error stream with status 2.
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_EQ(out_.str().rfind("usage:", 0), 0u);
    EXPECT_TRUE(err_.str().empty());
}

TEST_F(TablesCommand, WritesEveryTableIntoANewDirectory) {
    // Neither level exists yet, so the command has to create parents too.
    const fs::path target = dir_ / "new" / "tables";
    ASSERT_EQ(Run({"--out", target.string()}), 0) << err_.str();
    int files = 0;
    for (const auto& entry : fs::directory_iterator(target)) {
        EXPECT_EQ(entry.path().extension(), ".csv") << entry.path();
        ++files;
    }
    // 30 floors, the storage and the bank.
    EXPECT_EQ(files, 32);
    const game::Configs configs(false);
    EXPECT_EQ(ReadFile(target / "floor01.csv"), FormatTableCsv(configs.FloorLevels[0]));
    EXPECT_EQ(ReadFile(target / "floor07.csv"), FormatTableCsv(configs.FloorLevels[6]));
    EXPECT_EQ(ReadFile(target / "floor30.csv"), FormatTableCsv(configs.FloorLevels[29]));
    EXPECT_EQ(ReadFile(target / "storage.csv"), FormatTableCsv(configs.StorageLevels));
    EXPECT_EQ(ReadFile(target / "bank.csv"), FormatTableCsv(configs.BankLevels));
}

TEST_F(TablesCommand, UnwritableDirectoryFails) {
    const fs::path file = dir_ / "plain";
    std::ofstream(file) << "keep me";
    // The parent is a regular file, so no directory can be made under it.
    EXPECT_EQ(Run({"--out", (file / "sub").string()}), 2);
    EXPECT_NE(err_.str().find("cannot create directory"), std::string::npos) << err_.str();
    EXPECT_EQ(Run({"--out", file.string()}), 2);
    EXPECT_EQ(ReadFile(file), "keep me");
}

TEST_F(TablesCommand, AtomicWriteReplacesOrLeavesAlone) {
    const fs::path path = dir_ / "t.csv";
    std::string error;
    std::ofstream(path) << "old";
    ASSERT_TRUE(WriteTextFileAtomic(path, "new", error)) << error;
    EXPECT_EQ(ReadFile(path), "new");

    // A missing parent is a failure; unlike the command, this function does not create
    // directories.
    EXPECT_FALSE(WriteTextFileAtomic(dir_ / "missing" / "t.csv", "text", error));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));

    // What may stand at a table's name or beside it: a table is written only as a regular file
    // of its own, and nothing outside is touched.
    const fs::path outside = dir_.string() + "-outside.csv";
    // plant puts the obstacle in place, written is the expected result, and says is part of the
    // reason expected on failure.
    struct Case {
        const char* what;
        std::function<void(const fs::path& target)> plant;
        bool written;
        const char* says;
    };
    const Case cases[] = {
        {"a directory", [](const fs::path& t) { fs::create_directories(t / "inside"); }, false,
         "it is a directory, not a regular file"},
        {"a FIFO", [](const fs::path& t) { ASSERT_EQ(::mkfifo(t.c_str(), 0644), 0); }, false,
         "it is a FIFO, not a regular file"},
        {"a link to a file outside", [&](const fs::path& t) { fs::create_symlink(outside, t); },
         false, "it is a symbolic link, not a regular file"},
        {"a link planted at NAME.tmp",
         [&](const fs::path& t) { fs::create_symlink(outside, t.string() + ".tmp"); }, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path target = dir_ / "bank.csv";
        // The directory case leaves a filled directory, which only remove_all clears. For a link
        // it removes the link, not the file it points to.
        fs::remove_all(target);
        fs::remove(target.string() + ".tmp");
        std::ofstream(outside) << "not the game's";
        c.plant(target);
        // symlink_status does not follow links, so a planted link is recorded as a link and the
        // later comparison notices if it was replaced.
        const auto kind = fs::symlink_status(target).type();
        error.clear();
        EXPECT_EQ(WriteTextFileAtomic(target, "Level\n", error), c.written) << error;
        if (c.written) {
            EXPECT_EQ(ReadFile(target), "Level\n");
        } else {
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
            EXPECT_NE(error.find("bank.csv"), std::string::npos) << error;
            EXPECT_EQ(fs::symlink_status(target).type(), kind);
        }
        EXPECT_EQ(ReadFile(outside), "not the game's");
        // No temporary is left behind.
        for (const auto& e : fs::directory_iterator(dir_))
            EXPECT_TRUE(e.path().filename() == "t.csv" || e.path().filename() == "bank.csv" ||
                        e.path().filename() == "bank.csv.tmp")
                << e.path();
    }
    // This file lies next to dir_, not in it, so TearDown would leave it behind.
    fs::remove(outside);
    // On the command line: status 2 and the reason.
    fs::remove_all(dir_ / "bank.csv");
    ASSERT_EQ(::mkfifo((dir_ / "bank.csv").c_str(), 0644), 0);
    EXPECT_EQ(Run({"--out", dir_.string()}), 2);
    EXPECT_NE(err_.str().find("bank.csv: it is a FIFO, not a regular file"), std::string::npos)
        << err_.str();
}

}  // namespace
}  // namespace app
