#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace app {

// `burgercity tables` with its streams passed in, so it can run inside tests.
// Returns the exit code: 0 on success or --help, 2 on a bad argument or a failed write.
int RunTables(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
