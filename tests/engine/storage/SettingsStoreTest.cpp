#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/log/Log.h"
#include "engine/storage/PowerLossFileSystem.h"
#include "engine/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
  public:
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
    std::string ReadRaw(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
};

TEST_F(SettingsStoreTest, RoundTripsIntegersAndAwkwardTexts) {
    const std::string awkward = "line1\nline2\ttab\\back\rret \\n literal";
    {
        engine::SettingsStore s{engine::DataDirectory(dir), "demo"};
        EXPECT_FALSE(s.HasKey("countStart"));
        EXPECT_EQ(s.GetInt("countStart", 0), 0);
        s.SetInt("countStart", s.GetInt("countStart", 0) + 1);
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
        auto err = engine::SettingsStore::Parse(c.text, "demo", v);
        ASSERT_TRUE(err.has_value()) << c.text;
        EXPECT_EQ(err->line, c.line) << c.text;
    }
    engine::SettingsStore::Values v;
    EXPECT_FALSE(engine::SettingsStore::Parse("", "demo", v).has_value());
    EXPECT_FALSE(
        engine::SettingsStore::Parse("demo-settings 1\n\ni\tk\t-3\n", "demo", v).has_value());
    EXPECT_EQ(std::get<int>(v.at("k")), -3);
    EXPECT_FALSE(
        engine::SettingsStore::Parse("demo-settings 1\r\ni\tk\t7\r\n", "demo", v).has_value());
    EXPECT_EQ(std::get<int>(v.at("k")), 7);
}

// Files stay below a byte limit while this lives (RLIMIT_FSIZE): a write past it fails with
// EFBIG, as on a full disk, for root too.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved); }
    rlimit saved{};
};

TEST_F(SettingsStoreTest, FailedWriteLeavesTheOldFile) {
    engine::DataDirectory data(dir);
    ASSERT_TRUE(data.WriteTextAtomic("/main.txt", "old"));
    EXPECT_EQ(data.ReadText("main.txt"), "old");
    engine::ScopedLogCapture log;
    {
        FileSizeLimit full(2);
        EXPECT_FALSE(data.WriteTextAtomic("main.txt", "new"));
        // With no file before, the message says that nothing is saved, not that something is kept.
        EXPECT_FALSE(data.WriteTextAtomic("saved1.txt", "new"));
    }
    EXPECT_EQ(ReadRaw("main.txt"), "old");
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error, "main.txt\" failed at write"));
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error, "; the previous file is kept"));
    EXPECT_FALSE(fs::exists(dir / "saved1.txt"));
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error, "saved1.txt\" failed at write"));
    EXPECT_TRUE(log.sink().Contains(engine::LogLevel::Error,
                                    "; there was no file before, so nothing is saved"));
    EXPECT_EQ(log.sink().Count(engine::LogLevel::Error, "the previous file is kept"), 1u);
    // No temporary is left behind.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename(), "main.txt") << e.path();
    EXPECT_FALSE(data.WriteTextAtomic("../escape.txt", "x"));
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.txt"));
}

// What a player's disk may hold where the settings go: each gets one accurate line at most,
// keeps what it can, and nothing outside the data directory is written.
TEST_F(SettingsStoreTest, WhatStandsOnDiskIsReadOrRefusedWithOneLine) {
    const fs::path outside = dir.parent_path() / (dir.filename().string() + "-outside.txt");
    struct Case {
        const char* what;
        std::function<void(SettingsStoreTest&)> setup;
        std::function<void(SettingsStoreTest&, engine::SettingsStore&, engine::CaptureSink&)> check;
    };
    const Case cases[] = {
        {"lines ending in CR LF (edited on Windows) read as they are",
         [](SettingsStoreTest& t) {
             t.WriteRaw("settings.txt", "demo-settings 1\r\ni\tSound\t0\r\ns\tShareLink\tx\\r\r\n");
         },
         [](SettingsStoreTest& t, engine::SettingsStore& s, engine::CaptureSink& log) {
             EXPECT_EQ(s.GetInt("Sound", 5), 0);
             EXPECT_EQ(s.GetString("ShareLink"), "x\r");
             EXPECT_TRUE(log.entries.empty());
             EXPECT_FALSE(fs::exists(t.dir / "settings.txt.damaged-1"));
         }},
        {"the damaged copy's first name is a link to nowhere: the next free name is taken",
         [](SettingsStoreTest& t) {
             t.WriteRaw("settings.txt", "demo-settings 1\nx\n");
             fs::create_symlink(t.dir / "nowhere", t.dir / "settings.txt.damaged-1");
         },
         [](SettingsStoreTest& t, engine::SettingsStore& s, engine::CaptureSink& log) {
             EXPECT_TRUE(
                 log.Contains(engine::LogLevel::Warning, "kept it as \"settings.txt.damaged-2\""));
             EXPECT_EQ(t.ReadRaw("settings.txt.damaged-2"), "demo-settings 1\nx\n");
             EXPECT_FALSE(fs::exists(t.dir / "nowhere"));
             s.SetInt("Sound", 1);
             EXPECT_TRUE(s.Save());
             EXPECT_EQ(
                 (engine::SettingsStore{engine::DataDirectory(t.dir), "demo"}.GetInt("Sound")), 1);
         }},
        {"a directory holds the name: said once, neither read nor saved",
         [](SettingsStoreTest& t) { fs::create_directories(t.dir / "settings.txt" / "inside"); },
         [](SettingsStoreTest& t, engine::SettingsStore& s, engine::CaptureSink& log) {
             s.SetInt("countStart", 1);
             EXPECT_FALSE(s.Save());
             s.SetInt("Sound", 1);
             EXPECT_FALSE(s.Save());
             ASSERT_EQ(log.entries.size(), 1u);
             EXPECT_NE(
                 log.entries[0].message.find("\"settings.txt\" cannot be used: it is a directory"),
                 std::string::npos)
                 << log.entries[0].message;
             EXPECT_TRUE(fs::is_directory(t.dir / "settings.txt" / "inside"));
         }},
        {"a link planted where a temporary used to go is not followed",
         [&outside](SettingsStoreTest& t) {
             std::ofstream(outside) << "not the game's";
             fs::create_symlink(outside, t.dir / "settings.txt.tmp");
         },
         [&outside](SettingsStoreTest& t, engine::SettingsStore& s, engine::CaptureSink& log) {
             s.SetInt("Sound", 1);
             EXPECT_TRUE(s.Save());
             EXPECT_EQ(t.ReadRaw("../" + outside.filename().string()), "not the game's");
             EXPECT_EQ(
                 (engine::SettingsStore{engine::DataDirectory(t.dir), "demo"}.GetInt("Sound")), 1);
             EXPECT_TRUE(log.entries.empty());
         }},
        {"the settings file itself is a link: refused, its target untouched",
         [&outside](SettingsStoreTest& t) {
             std::ofstream(outside) << "not the game's";
             fs::create_symlink(outside, t.dir / "settings.txt");
         },
         [&outside](SettingsStoreTest& t, engine::SettingsStore& s, engine::CaptureSink& log) {
             s.SetInt("Sound", 1);
             EXPECT_FALSE(s.Save());
             EXPECT_EQ(t.ReadRaw("../" + outside.filename().string()), "not the game's");
             EXPECT_TRUE(fs::is_symlink(t.dir / "settings.txt"));
             ASSERT_EQ(log.entries.size(), 1u);
             EXPECT_NE(log.entries[0].message.find("it is a symbolic link"), std::string::npos)
                 << log.entries[0].message;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::remove(outside);
        fs::create_directories(dir);
        c.setup(*this);
        engine::ScopedLogCapture log;
        engine::SettingsStore store{engine::DataDirectory(dir), "demo"};
        c.check(*this, store, log.sink());
    }
    fs::remove(outside);
}

}  // namespace

namespace {

// The settings are written with the data directory's one atomic writer: a power cut at any
// moment of a save leaves the settings before it or the new ones.
TEST(SettingsStorePowerCut, ACutAtAnyMomentLeavesTheOldOrTheNewSettings) {
    int lost = 0;
    for (int trial = 0; trial < 200; ++trial) {
        auto disk = std::make_shared<testing_fs::PowerLossFileSystem>(trial);
        const engine::DataDirectory data("/data", disk);
        {
            engine::SettingsStore s{data, "demo"};
            s.SetString("Sound", "off");
            ASSERT_TRUE(s.Save());
            s.SetString("Sound", "on");
            s.SetInt("countStart", 2);
            disk->CutPowerAfter(trial % 12);
            s.Save();
            disk->Restore();
        }
        engine::ScopedLogCapture quiet;  // a cut file would be logged as damaged
        engine::SettingsStore after{data, "demo"};
        const bool old = after.GetString("Sound") == "off" && !after.HasKey("countStart");
        const bool now = after.GetString("Sound") == "on" && after.GetInt("countStart") == 2;
        lost += !old && !now;
    }
    EXPECT_EQ(lost, 0);
}

}  // namespace
