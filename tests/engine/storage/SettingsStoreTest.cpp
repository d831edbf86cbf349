/*
 * Checks that settings survive a save and reload, that damaged settings text is rejected by line
 * number and set aside, and that a failed file write leaves the earlier content in place. The
 * fixture gives a test its own scratch directory and raw file access, so files can be planted or
 * inspected without going through the storage classes. Reloading is tested by building a second
 * store on the same directory, after the first has saved. The parser cases need no disk and call
 * the static parse function directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
  protected:
    // The running test's name is part of the path, so tests of this fixture don't share files.
    // Clearing the directory first removes what an interrupted run may have left, since TearDown
    // would not have run then.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("bc-settings-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void WriteRaw(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    // A file that can't be opened reads as an empty string, so a comparison with non-empty text
    // also proves that the file exists.
    std::string ReadRaw(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
};

TEST_F(SettingsStoreTest, RoundTripsIntegersAndAwkwardTexts) {
    // Mixes real control characters with a literal backslash followed by n. An escaping scheme
    // that left backslashes alone would turn that last pair into a line break on reload.
    const std::string awkward = "line1\nline2\ttab\\back\rret \\n literal";
    {
        engine::SettingsStore s{engine::DataDirectory(dir), "demo"};
        EXPECT_FALSE(s.HasKey("countStart"));
        EXPECT_EQ(s.GetInt("countStart", 0), 0);
        s.SetInt("countStart", s.GetInt("countStart", 0) + 1);
        // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit in an
        // int.
        s.SetInt("neg", -2147483647 - 1);
        s.SetString("ShareLink", awkward);
        s.SetString("key\twith\nbreaks", "v");
        s.SetString("gone", "x");
        s.DeleteKey("gone");
        ASSERT_TRUE(s.Save());
    }
    engine::SettingsStore s{engine::DataDirectory(dir), "demo"};
    EXPECT_EQ(s.GetInt("countStart"), 1);
    EXPECT_EQ(s.GetInt("neg"), -2147483647 - 1);
    EXPECT_EQ(s.GetString("ShareLink"), awkward);
    EXPECT_EQ(s.GetString("key\twith\nbreaks"), "v");
    EXPECT_FALSE(s.HasKey("gone"));
    // Wrong type reads as the default.
    EXPECT_EQ(s.GetInt("ShareLink", 9), 9);
    EXPECT_EQ(s.GetString("countStart", "d"), "d");
    EXPECT_FALSE(fs::exists(dir / "settings.txt.tmp"));
}

TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideReadAsEmptyAndLogged) {
    const std::string damaged = "demo-settings 1\ni\tSound\t1\ni\tcountStart\tlots\n";
    WriteRaw("settings.txt", damaged);
    // Occupies the first number, so the new damaged copy has to go to number 2.
    WriteRaw("settings.txt.damaged-1", "an earlier copy");
    engine::ScopedLogCapture log;
    engine::SettingsStore s{engine::DataDirectory(dir), "demo"};
    EXPECT_FALSE(s.HasKey("Sound"));
    EXPECT_TRUE(
        log.sink().Contains(engine::LogLevel::Warning, "\"settings.txt\" is damaged at line 3"));
    EXPECT_EQ(ReadRaw("settings.txt.damaged-1"), "an earlier copy");  // never overwritten
    EXPECT_EQ(ReadRaw("settings.txt.damaged-2"), damaged);
    s.SetInt("Sound", 0);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(ReadRaw("settings.txt.damaged-2"), damaged);
    // The default of 5 differs from the stored 0, so getting 0 shows that the value came from the
    // saved file.
    EXPECT_EQ((engine::SettingsStore{engine::DataDirectory(dir), "demo"}.GetInt("Sound", 5)), 0);
}

TEST(SettingsStoreParse, RejectsEachKindOfDamage) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"not a header\n", 1},
        {"other-settings 1\ni\tk\t1\n", 1},  // another product's file
        {"demo-settings 1\nx\tk\t1\n", 2},
        {"demo-settings 1\ni\tk\n", 2},
        {"demo-settings 1\ni\tk\t1\t2\n", 2},
        {"demo-settings 1\ni\tk\t99999999999\n", 2},
        {"demo-settings 1\ni\tk\t\n", 2},
        {"demo-settings 1\ns\tk\tbad \\q escape\n", 2},
        {"demo-settings 1\ns\tk\ttrailing \\\n", 2},
        {"demo-settings 1\ns\t\tv\n", 2},
    };
    for (const auto& c : cases) {
        engine::SettingsStore::Values v;
        // The assertion on the next line must stop the test when no error is returned, because
        // reading the line of an empty optional is undefined.
        auto err = engine::SettingsStore::Parse(c.text, "demo", v);
        ASSERT_TRUE(err.has_value()) << c.text;
        EXPECT_EQ(err->line, c.line) << c.text;
    }
    engine::SettingsStore::Values v;
    EXPECT_FALSE(engine::SettingsStore::Parse("", "demo", v).has_value());
    // The blank second line is skipped rather than reported as damage, and the entry after it is
    // still read as -3.
    EXPECT_FALSE(
        engine::SettingsStore::Parse("demo-settings 1\n\ni\tk\t-3\n", "demo", v).has_value());
    EXPECT_EQ(std::get<int>(v.at("k")), -3);
}

TEST_F(SettingsStoreTest, FailedWriteLeavesTheOldFile) {
    engine::DataDirectory data(dir);
    ASSERT_TRUE(data.WriteTextAtomic("/main.txt", "old"));
    EXPECT_EQ(data.ReadText("main.txt"), "old");
    // The temporaries cannot be opened, as in a directory the player may not write to.
    fs::create_directories(dir / "main.txt.tmp");
    // A directory standing at the temporary's name makes the open fail even for a user whom file
    // permissions don't stop.
    fs::create_directories(dir / "saved1.txt.tmp");
    engine::ScopedLogCapture log;
    EXPECT_FALSE(data.WriteTextAtomic("main.txt", "new"));
    EXPECT_EQ(ReadRaw("main.txt"), "old");
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error,
                                    "main.txt\" failed at open of the temporary file"));
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error, "; the previous file is kept"));
    // With no file before, the message says that nothing is saved, not that something is kept.
    EXPECT_FALSE(data.WriteTextAtomic("saved1.txt", "new"));
    EXPECT_FALSE(fs::exists(dir / "saved1.txt"));
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error,
                                    "saved1.txt\" failed at open of the temporary file"));
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error,
                                    "; there was no file before, so nothing is saved"));
    // Both failures went to the same log, so a count of one shows that only main.txt, which had
    // earlier content, was reported as kept.
    EXPECT_EQ(log.sink().Count(engine::LogLevel::Error, "the previous file is kept"), 1u);
    // A path that climbs out of the data directory is refused, and nothing appears beside it.
    EXPECT_FALSE(data.WriteTextAtomic("../escape.txt", "x"));
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.txt"));
}

}  // namespace
