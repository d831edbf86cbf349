// A model file's bytes, as ModelLibrary reads them: a model or a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "renderer/scene/ModelLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    renderer::Model model;
    std::string why;
    const bool loaded = renderer::ModelLibrary::LoadBytes(
        std::string_view(reinterpret_cast<const char*>(data), size), model, &why);
    // A refused file says why in one line; a loaded one has its flattened geometry.
    if (!loaded && (why.empty() || why.find('\n') != std::string::npos)) __builtin_trap();
    if (loaded && model.vertices.size() != model.localVertices.size()) __builtin_trap();
    return 0;
}
