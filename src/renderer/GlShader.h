#pragma once
// Compiling and linking GLSL programs, shared by the sprite and the model renderers.
#include <cstdint>
#include <string>

// The first lines of every shader: one source serves GLSL 3.30 core on the desktop and GLSL ES
// 3.00 (WebGL 2) when built with BC_GLES, where the default precisions are set to high (WebGL 2
// has high precision in every stage; the shadow sampler has no default at all).
#ifdef BC_GLES
#define BC_GLSL_VERSION                                                               \
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp " \
    "sampler2D;\nprecision highp sampler2DShadow;"
#else
#define BC_GLSL_VERSION "#version 330 core"
#endif

namespace renderer {

// Compiles a shader stage of `type` (GL_VERTEX_SHADER, GL_FRAGMENT_SHADER) into *out. On
// failure the stage is deleted and *error, when given, says "<what> does not compile: " and
// the driver's log.
bool CompileShader(unsigned type, const char* source, const char* what, unsigned* out,
                   std::string* error);

// Linked programs kept between runs as the driver's own binaries, one file per program in a
// directory of their own. The first compile makes Mesa build its GLSL compiler's library of
// built-in functions (about 7 MB it holds for the rest of the process); a program loaded from
// its binary needs no compile at all. A file of another driver or version, a damaged one, or
// anything else at its name (a directory, a FIFO, a link, an oversized file: ProgramFile reads
// only regular files of a bounded size) is compiled from source again and written over
// through engine::WriteFileAtomic. Needs a current GL context. WebGL has no program binaries:
// built with BC_GLES, every program is compiled and nothing is kept.
class ProgramCache {
  public:
    // No directory: every program is compiled, nothing is written.
    explicit ProgramCache(std::string directory = {}) : directory_(std::move(directory)) {}
    void SetDirectory(std::string directory) { directory_ = std::move(directory); }
    const std::string& directory() const { return directory_; }

    // The program of these two stages; 0 with *error ("<what> does not compile/link: ...").
    unsigned Link(const char* vertex, const char* fragment, const char* what, std::string* error);

    // How the programs linked so far came: from the cache, or compiled.
    int loadedCount() const { return loaded_; }
    int compiledCount() const { return compiled_; }

  private:
    std::string FileFor(const char* vertex, const char* fragment) const;
    unsigned Load(const std::string& file);
    void Store(const std::string& file, unsigned program) const;

    std::string directory_;
    int loaded_ = 0;
    int compiled_ = 0;
};

}  // namespace renderer
