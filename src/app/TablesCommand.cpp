#include <cstdio>

#include "app/Cli.h"

namespace app {

int RunTables(const std::vector<std::string>&) {
    std::fputs("burgercity tables: not built yet\n", stderr);
    return 2;
}

}  // namespace app
