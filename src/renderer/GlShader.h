#pragma once
// Compiling and linking GLSL programs, shared by the sprite and the model renderers.
#include <cstdint>
#include <string>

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
// through engine::WriteFileAtomic. Needs a current GL context.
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
