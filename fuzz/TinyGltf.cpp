// The glTF library's code, compiled here with the fuzz flags (the game links Debian's build),
// without its image code (see CMakeLists.txt).
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
