// tinygltf's implementation for the browser build, where the toolchain has no tinygltf library:
// the same header the desktop's library is built from. The models carry no images, so none of
// the image readers and writers are built.
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
