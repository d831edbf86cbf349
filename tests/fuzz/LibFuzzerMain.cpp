// libFuzzer's entry: scripts/fuzz.sh builds it with clang and runs it over fuzz/corpus/save.
#include <cstddef>
#include <cstdint>

#include "SaveFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bc_fuzz::OneInput(data, size);
    return 0;
}
