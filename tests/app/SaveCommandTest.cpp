/*
 * Takes one saved game through the sim, export and import commands inside a single process, under
 * a temporary directory of its own. The steps build on each other: the sim writes the save, export
 * turns it into a block, import puts that into a second directory, and the refusals are then
 * checked against the save that arrived there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Cli.h"
#include "app/SimCommand.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Binary, so that saves and blocks are compared byte for byte.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A game saved by the sim in one data directory moves to another through export and import;
// a damaged or foreign block is refused with status 2 and changes nothing.
TEST(SaveCommandTest, ExportAndImportMoveAGameAndRefuseABadBlockWithStatusTwo) {
    const fs::path root = fs::temp_directory_path() / ("bc-savecmd-" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same process id may have left.
    fs::remove_all(root);
    const fs::path home = root / "home", away = root / "away", block = root / "game.txt";
    {
        // Coins and a floor level set to chosen values, which are looked for again after the move.
        std::istringstream script("frames 2\ncheat coins 4321\ncheat level floor:1 7\nsave\n");
        std::ostringstream out, err;
        ASSERT_EQ(RunSim({"--data-dir", home.string()}, script, out, err), 0) << err.str();
    }
    std::istringstream none;
    std::ostringstream out, err;
    // Nothing has been saved in this directory yet, so there is nothing to export.
    EXPECT_EQ(RunExport({block.string(), "--data-dir", away.string()}, out, err), 2);
    EXPECT_NE(err.str().find("there is no saved game"), std::string::npos) << err.str();
    // The stream is shared by the calls, and a message left in it could satisfy a later check.
    err.str("");
    ASSERT_EQ(RunExport({block.string(), "--data-dir", home.string()}, out, err), 0) << err.str();
    fs::create_directories(away);
    ASSERT_EQ(RunImport({block.string(), "--data-dir", away.string()}, none, out, err), 0)
        << err.str();
    {
        std::istringstream script("frames 2\nstate\n");
        std::ostringstream state, e;
        ASSERT_EQ(RunSim({"--data-dir", away.string()}, script, state, e), 0) << e.str();
        EXPECT_NE(state.str().find("\"coins\":4321,"), std::string::npos);
        EXPECT_NE(state.str().find("\"kind\":\"floor\",\"id\":1,\"capacity\":0,\"level\":7"),
                  std::string::npos);
    }

    const std::string good = Read(block);
    const std::string saved = Read(away / "main.txt");
    std::string flipped = good;
    // 4321 becomes 9321, still a well-formed number, so it takes the checksum to notice.
    flipped[flipped.find("4321")] = '9';
    const struct {
        std::string text, says;
    } bad[] = {
        {flipped, "the export is damaged: it does not match its checksum"},
        {"Level,WorkerCount\n1,1\n", "this is not a Burger City save export"},
        {"burgercity-export 9\n", "another version of the format"},
    };
    for (const auto& b : bad) {
        std::ofstream(block, std::ios::binary) << b.text;
        err.str("");
        EXPECT_EQ(RunImport({block.string(), "--data-dir", away.string()}, none, out, err), 2);
        EXPECT_NE(err.str().find(b.says), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("nothing was changed"), std::string::npos) << err.str();
        // A refused import leaves the save exactly as the good one wrote it.
        EXPECT_EQ(Read(away / "main.txt"), saved);
    }
    // Standard input and output stand for "-"; arguments are checked.
    std::istringstream piped(good);
    // Uses the text kept from before, since the block file now holds the last bad one.
    EXPECT_EQ(RunImport({"-", "--data-dir", away.string()}, piped, out, err), 0) << err.str();
    // No block named, then two blocks, then an option without its value.
    EXPECT_EQ(RunImport({"--data-dir", away.string()}, none, out, err), 2);
    EXPECT_EQ(RunExport({"a", "b"}, out, err), 2);
    EXPECT_EQ(RunExport({"a", "--data-dir"}, out, err), 2);
    fs::remove_all(root);
}

}  // namespace
}  // namespace app
