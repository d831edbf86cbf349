// The play command of a build without the desktop backend: it only says so.
#include "app/PlayCommand.h"

namespace app {

bool PlayWindowBuilt() { return false; }
int RunPlayWindow(const PlayOptions&, std::ostream&) { return 1; }

}  // namespace app
