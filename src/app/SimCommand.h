#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// `burgercity sim [--strict] [FILE]` with its streams passed in; the script is FILE, or `in`
// without one. Returns the exit code: 0, 2 for a bad argument, an unreadable file, or a bad
// line under --strict.
int RunSim(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace app
