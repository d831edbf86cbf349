#pragma once
// One fuzz input through the save, import and settings readers, with the checks that must hold
// for every input. The first byte picks the reader:
//   0 to 127   the two save files (main.txt, then saved1.txt after the first NUL byte), read
//              and validated, and put on an in-memory disk for the store to load and save over;
//   128 to 191 an export block, as import reads it;
//   192 to 255 the settings file.
// A check that fails aborts, so that libFuzzer and the seeded loop both report it.
#include <cstddef>
#include <cstdint>

namespace bc_fuzz {

void OneInput(const std::uint8_t* data, std::size_t size);

}  // namespace bc_fuzz
