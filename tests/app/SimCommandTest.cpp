#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SimCommand.h"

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

}  // namespace
}  // namespace app
