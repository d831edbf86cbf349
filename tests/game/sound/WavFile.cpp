/*
 * Turns an audio clip into a 16-bit mono PCM WAV file. The header and samples are first assembled
 * in memory, every number through one little-endian helper, and then written to disk in a single
 * call.
 */
#include "game/sound/WavFile.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Appends the lowest bytes of v, least significant first: 16 in 4 bytes becomes 10 00 00 00 in
// hex.
void Put(std::vector<char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));  // little-endian
}

}  // namespace

bool WavFile::Write(const std::string& path, const AudioClip& clip) {
    const std::vector<std::int16_t> pcm = clip.ToPcm16();
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 4 samples
    // give 36 + 8 = 44.
    Put(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(out, 16, 4);  // fmt chunk size
    Put(out, 1, 2);   // PCM
    Put(out, 1, 2);   // mono
    Put(out, rate, 4);
    Put(out, rate * 2, 4);  // bytes per second
    Put(out, 2, 2);         // block align
    Put(out, 16, 2);        // bits per sample
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put(out, dataBytes, 4);
    for (std::int16_t s : pcm) Put(out, static_cast<std::uint16_t>(s), 2);

    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (f) f.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Catches a failed open, which skips the write, as well as an error reported by the write.
    if (!f) {
        Log::Error("WavFile: cannot write \"" + path + "\"");
        return false;
    }
    return true;
}

}  // namespace engine
