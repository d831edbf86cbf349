#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/Log.h"
#include "sdk/FileAnalytics.h"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FileAnalytics, AppendsOneJsonLinePerEventAndKeepsWhatWasThere) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("bc_analytics_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / sdk::FileAnalytics::kFileName;
    {
        std::ofstream old(file);
        old << "{\"event\":\"earlier\"}\n";
    }
    sdk::FileAnalytics a(file);
    a.LogEvent("UpFloor#2", "level", 26);
    a.LogEvent("END_Tutorial");
    a.LogEvent("odd \"name\"\n", "level", -1);
    a.LogEvent("AdExperienceNo", "location", "AdExperienceNo");
    EXPECT_EQ(ReadAll(file),
              "{\"event\":\"earlier\"}\n"
              "{\"event\":\"UpFloor#2\",\"level\":26}\n"
              "{\"event\":\"END_Tutorial\"}\n"
              "{\"event\":\"odd \\\"name\\\"\\n\",\"level\":-1}\n"
              "{\"event\":\"AdExperienceNo\",\"location\":\"AdExperienceNo\"}\n");
    std::filesystem::remove_all(dir);
}

TEST(FileAnalytics, AFileThatCannotBeWrittenIsSaidOnceAndTheGameGoesOn) {
    engine::ScopedLogCapture log;
    sdk::FileAnalytics a("/nonexistent-dir-of-burgercity/analytics.jsonl");
    a.LogEvent("UpBank", "level", 2);
    a.LogEvent("UpBank", "level", 3);
    ASSERT_EQ(log.sink().entries.size(), 1u);
    EXPECT_NE(log.sink().entries[0].message.find("analytics.jsonl"), std::string::npos);
}

}  // namespace
