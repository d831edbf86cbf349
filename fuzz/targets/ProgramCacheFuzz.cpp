// A program cache file's bytes, as ProgramCache reads them before the driver sees them: a
// program or a reason, and what it reads it writes back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "renderer/ProgramFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    renderer::ProgramFile program;
    std::string why;
    if (!renderer::ParseProgramFile(bytes, program, &why)) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    if (renderer::FormatProgramFile(program) != bytes) __builtin_trap();
    return 0;
}
