/*
 * Checks the event log by what ends up on disk: events go through a real file, and the whole text
 * is compared, while a log capture counts the complaints about failed writes. Directories carry
 * the process id, so runs side by side do not share files. The full disk is played by a limit on
 * file size, which is in force for a single event.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/Log.h"
#include "sdk/FileAnalytics.h"

namespace {

// A file that cannot be opened reads as an empty string, so the comparison fails on the text.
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
        // A line from before shows that opening the log appends to the file and does not truncate
        // it.
        std::ofstream old(file);
        old << "{\"event\":\"earlier\"}\n";
    }
    sdk::FileAnalytics a(file);
    a.LogEvent("UpFloor#2", "level", 26);
    a.LogEvent("END_Tutorial");
    // The quotes and the line break have to be escaped, or this event would break the rule of one
    // line per event.
    a.LogEvent("odd \"name\"\n", "level", -1);
    a.LogEvent("AdExperienceNo", "location", "AdExperienceNo");
    // Read while the logger is still alive, so each event must have reached the file by the time
    // LogEvent returns.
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
    // Two events fail, but only the first is reported.
    ASSERT_EQ(log.sink().entries.size(), 1u);
    EXPECT_NE(log.sink().entries[0].message.find("analytics.jsonl"), std::string::npos);
}

// An event is one whole line or nothing: a full disk in the middle of a line, or a line torn
// by an earlier run, never glues two events together.
TEST(FileAnalytics, AnEventIsAWholeLineOrNothing) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("bc_analytics_torn_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / sdk::FileAnalytics::kFileName;
    struct Case {
        const char* what;
        const char* before;  // the file as the earlier run left it
        bool diskFull;       // the disk fills up a few bytes into the first event
        const char* after;
    };
    const Case cases[] = {
        {"the disk fills up in the middle of a line", "{\"event\":\"earlier\"}\n", true,
         "{\"event\":\"earlier\"}\n{\"event\":\"UpBank\",\"level\":3}\n"},
        {"an earlier run left a torn line", "{\"event\":\"earlier\"}\n{\"event\":\"UpFloo", false,
         "{\"event\":\"earlier\"}\n{\"event\":\"UpFloo\n{\"event\":\"UpBank\",\"level\":2}\n"
         "{\"event\":\"UpBank\",\"level\":3}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the logger opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.before;
        engine::ScopedLogCapture log;
        sdk::FileAnalytics a(file);
        {
            rlimit saved{};
            ::getrlimit(RLIMIT_FSIZE, &saved);
            if (c.diskFull) {
                // By default this signal ends the process; ignored, it lets the write past the
                // limit fail with an error instead.
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit full = saved;
                // The limit counts the whole file: 20 bytes are there already, so 25 lets five
                // bytes of the new line through. Only the soft limit is lowered, so it can be
                // raised again.
                full.rlim_cur = std::strlen(c.before) + 5;
                ::setrlimit(RLIMIT_FSIZE, &full);
            }
            a.LogEvent("UpBank", "level", 2);
            ::setrlimit(RLIMIT_FSIZE, &saved);
        }
        // Written with the limit lifted: the same logger has to recover and start on a clean line.
        a.LogEvent("UpBank", "level", 3);
        EXPECT_EQ(ReadAll(file), c.after);
        // The lost event is reported once; closing off a line torn by an earlier run is not
        // reported.
        EXPECT_EQ(log.sink().entries.size(), c.diskFull ? 1u : 0u);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
