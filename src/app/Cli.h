#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// Entry of the burgercity executable: picks the sub-command and returns the exit code.
int RunCli(int argc, char** argv);

// Sub-commands; each takes the arguments after its name.
int RunTables(const std::vector<std::string>& args);
int RunSim(const std::vector<std::string>& args);
int RunPlay(const std::vector<std::string>& args);
// `export FILE` and `import FILE`: 0; 2 for a bad argument, no save, or a damaged or foreign
// block (nothing changed); 1 when the block could not be written.
int RunExport(const std::vector<std::string>& args);
int RunImport(const std::vector<std::string>& args);
int RunExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunImport(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace app
