#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SimCommand.h"
#include "app/SimInput.h"
#include "app/SimRunner.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A script that cannot be read is an error with or without --strict: a run that ends silently
// with status 0 would pass for one that played the whole script.
TEST(SimCommandTest, UnreadableScriptIsAnErrorWithStatusTwo) {
    const fs::path dir = fs::temp_directory_path() / ("bc-simcmd-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{dir.string()}, "cannot read '" + dir.string() + "': it is a directory"},
        {{"--strict", dir.string()}, "cannot read '" + dir.string() + "': it is a directory"},
        {{(dir / "missing.sim").string()}, "cannot read '" + (dir / "missing.sim").string() + "'"},
        // Opens, then fails at the first read.
        {{"/proc/self/mem"}, "reading '/proc/self/mem' failed"},
    };
    for (const Case& c : cases) {
        std::istringstream in("state\n");
        std::ostringstream out, err;
        EXPECT_EQ(RunSim(c.args, in, out, err), 2) << c.says;
        EXPECT_EQ(err.str(), "burgercity sim: " + c.says + "\n");
        EXPECT_EQ(out.str(), "") << c.says;
    }

    // A readable script in the same place runs.
    std::ofstream(dir / "ok.sim") << "state\n";
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunSim({"--strict", (dir / "ok.sim").string()}, in, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\"frame\""), std::string::npos);
    fs::remove_all(dir);
}

// A stream buffer that takes nothing: standard output on a full disk (/dev/full).
struct FullDisk : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// What a careless or hostile caller may hand the sim: each ends the run with status 2 and one
// line that says why, and none makes it hang or grow without end.
TEST(SimCommandTest, InputWithoutEndOptionsWithoutValuesAndLostOutputAreStatusTwo) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string script;
        bool fullDisk;
        std::string says;
    };
    const Case cases[] = {
        {"a stream without newlines",
         {"/dev/zero"},
         "",
         false,
         "sim: line 1: the line is longer than 65536 bytes; the script is read no further\n"},
        {"a line past the limit on standard input",
         {},
         "state\n" + std::string(70000, 'a'),
         false,
         "sim: line 2: the line is longer than 65536 bytes; the script is read no further\n"},
        {"an option where a file name goes",
         {"--analytics", "--strict"},
         "state\n",
         false,
         "burgercity sim: --analytics needs a file name, got the option '--strict' (a file of "
         "that name is ./--strict)\n"},
        {"answers that cannot be written",
         {},
         "state\n",
         true,
         "burgercity sim: cannot write to standard output\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::istringstream in(c.script);
        std::ostringstream text, err;
        FullDisk full;
        std::ostream out(c.fullDisk ? static_cast<std::streambuf*>(&full) : text.rdbuf());
        EXPECT_EQ(RunSim(c.args, in, out, err), 2);
        EXPECT_EQ(err.str().substr(0, c.says.size()), c.says) << err.str();
        EXPECT_EQ(err.str().find('\n'), c.says.size() - 1) << "one line: " << err.str();
    }
    // A line of exactly the limit is read (and is an unknown command).
    std::istringstream in(std::string(kMaxScriptLineBytes, 'a') + "\nstate\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunSim({}, in, out, err), 0);
    EXPECT_NE(err.str().find("sim: line 1: unknown command 'aaa"), std::string::npos);
    EXPECT_NE(out.str().find("\"frame\""), std::string::npos);
}

// A long advance shows how far it is where progress is asked for (a terminal), on one line it
// clears at the end; the answers are not touched.
TEST(SimCommandTest, ALongAdvanceShowsItsProgressOnlyWhereAsked) {
    for (const bool asked : {false, true}) {
        std::ostringstream out, err, progress;
        SimRunner runner(out, err);
        if (asked) runner.SetProgress(&progress, 0.0);
        std::istringstream script("advance 20\nstate\n");
        EXPECT_EQ(runner.Run(script), 0);
        EXPECT_EQ(err.str(), "");
        if (!asked) {
            EXPECT_EQ(progress.str(), "");
            continue;
        }
        const std::string shown = progress.str();
        EXPECT_EQ(shown.rfind("\rsim: ", 0), 0u) << shown;
        EXPECT_NE(shown.find("% of 20 s of game time"), std::string::npos) << shown;
        EXPECT_EQ(shown.substr(shown.size() - 4), "\r\x1b[K");
        EXPECT_EQ(shown.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace app
