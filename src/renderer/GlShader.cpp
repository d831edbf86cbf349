/*
 * Turns pairs of GLSL sources into linked GL programs, reusing the driver's own binary from disk
 * where it can. Link is the entry point: it derives a file name from the driver and the sources,
 * tries Load, and on a miss compiles both stages, links them and hands the result to Store.
 * Trouble with the cache costs only a compile, while a compile or link failure reaches the caller
 * as 0. The desktop and BC_GLES builds share Link and differ in the helpers under the #ifdefs.
 */
#include "renderer/GlShader.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "renderer/GlApi.h"
#include "renderer/ProgramFile.h"

namespace renderer {

// Writes *out only on success, so on failure the caller has no shader to delete.
bool CompileShader(unsigned type, const char* source, const char* what, unsigned* out,
                   std::string* error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The driver cuts a longer log to fit, leaving at most 1023 characters and the terminator.
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error = std::string(what) + " does not compile: " + log;
        glDeleteShader(s);
        return false;
    }
    *out = s;
    return true;
}

namespace {

void Hash(std::uint64_t& h, const char* text) {
    // A null text, which glGetString can return, hashes like an empty one. The terminator is mixed
    // in before the break, so the parts "ab", "c" and "a", "bc" feed different bytes into the
    // hash.
    for (const char* c = text ? text : "";; ++c) {
        h = (h ^ static_cast<unsigned char>(*c)) * 0x100000001b3ull;  // FNV-1a, the 0 ends a part
        if (*c == '\0') break;
    }
}

const char* GlText(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

#ifdef BC_GLES
bool BinariesAvailable() { return false; }
void AskForBinary(GLuint) {}
#else
// A driver may support program binaries in principle and still offer no format; Link then goes
// without the cache altogether.
bool BinariesAvailable() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}
void AskForBinary(GLuint program) {
    glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}
#endif

}  // namespace

// Both sources are hashed too, so an edited shader looks for a new file and never picks up the
// binary of its old text.
std::string ProgramCache::FileFor(const char* vertex, const char* fragment) const {
    // The driver and its version are in the name, so an update starts new files instead of
    // failing on the old ones every run.
    std::uint64_t h = 0xcbf29ce484222325ull;
    Hash(h, GlText(GL_VENDOR));
    Hash(h, GlText(GL_RENDERER));
    Hash(h, GlText(GL_VERSION));
    Hash(h, vertex);
    Hash(h, fragment);
    // 16 hex digits, ".bin" and the terminator take 21 of the 32 bytes.
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(h));
    return (std::filesystem::path(directory_) / name).string();
}

#ifdef BC_GLES

// Link never gets to these two in this build, since BinariesAvailable is false; they let it
// compile unchanged.
unsigned ProgramCache::Load(const std::string&) { return 0; }
void ProgramCache::Store(const std::string&, unsigned) const {}

#else

// Returns 0, which is never a program's name in GL, for every kind of miss, and Link goes on to
// compile.
unsigned ProgramCache::Load(const std::string& file) {
    ProgramFile cached;
    std::string why;
    switch (ReadProgramFile(file, cached, &why)) {
        case ProgramFileRead::Missing:
            return 0;  // not made yet
        case ProgramFileRead::Unusable:
            engine::Log::Warning("program cache: " + file + " " + why +
                                 "; compiling the program again");
            return 0;
        case ProgramFileRead::Ok:
            break;
    }
    GLuint p = glCreateProgram();
    glProgramBinary(p, static_cast<GLenum>(cached.format), cached.binary.data(),
                    static_cast<GLsizei>(cached.binary.size()));
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    glGetError();  // a refused format is an error as well as a failed link
    if (!ok) {
        // Another driver build, or bytes the driver's own check refuses.
        engine::Log::Info("program cache: the driver refuses " + file +
                          "; compiling the program again");
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// Returns nothing because the program is already usable: each early exit just leaves it to be
// compiled again next run.
void ProgramCache::Store(const std::string& file, unsigned program) const {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    ProgramFile made;
    made.binary.resize(static_cast<std::size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, made.binary.data());
    if (written <= 0 || glGetError() != GL_NO_ERROR) return;
    // The driver may write fewer bytes than the length it announced, so the unused tail is cut
    // before saving.
    made.binary.resize(static_cast<std::size_t>(written));
    made.format = format;
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    // Whatever else holds the name in the game's own cache directory (a link, a FIFO, an empty
    // directory) goes, so the program can take its place; the link's target is left alone.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        std::filesystem::remove(file, ec);
    // Written aside and renamed, so another game starting meanwhile never reads half a file.
    engine::AtomicWriteError error;
    if (!engine::WriteFileAtomic(file, FormatProgramFile(made), &error))
        engine::Log::Info("program cache: cannot write " + file + " (" + error.Message() +
                          "); this program is compiled every run");
}

#endif

// The caller owns the returned program. An empty directory or a driver without binary formats
// turns off both the lookup and the saving.
unsigned ProgramCache::Link(const char* vertex, const char* fragment, const char* what,
                            std::string* error) {
    const bool cached = !directory_.empty() && BinariesAvailable();
    const std::string file = cached ? FileFor(vertex, fragment) : std::string();
    if (cached) {
        if (GLuint p = Load(file)) {
            ++loaded_;
            return p;
        }
    }
    GLuint vs = 0, fs = 0;
    if (!CompileShader(GL_VERTEX_SHADER, vertex, what, &vs, error)) return 0;
    if (!CompileShader(GL_FRAGMENT_SHADER, fragment, what, &fs, error)) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    // The hint takes effect at the next link, so it has to come before glLinkProgram.
    if (cached) AskForBinary(p);
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them once the program no longer
    // holds them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        if (error) *error = std::string(what) + " does not link: " + log;
        glDeleteProgram(p);
        return 0;
    }
    ++compiled_;
    // Reached only after a successful link, so a broken program is never saved.
    if (cached) Store(file, p);
    return p;
}

}  // namespace renderer
