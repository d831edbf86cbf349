#pragma once
#include <string>
#include <vector>

namespace app {

// Entry of the burgercity executable: picks the sub-command and returns the exit code.
int RunCli(int argc, char** argv);

// Sub-commands; each takes the arguments after its name.
int RunTables(const std::vector<std::string>& args);
int RunSim(const std::vector<std::string>& args);
int RunPlay(const std::vector<std::string>& args);

}  // namespace app
