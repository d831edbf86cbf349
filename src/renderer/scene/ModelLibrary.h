#pragma once
// Loads the game's models by resource path ("city/house1" is <root>/city/house1.glb) once
// each and keeps them for the renderer. A file that is missing or cannot be read gives a
// clear log line, once, and a stand-in: a magenta box a metre and a half high, so that the
// missing thing still shows where it stands.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "renderer/scene/Model.h"

namespace renderer {

class ModelLibrary {
  public:
    // The directory the build writes the generated models to, unless BURGERCITY_MODELS names
    // another one.
    static std::string DefaultRoot();

    explicit ModelLibrary(std::string root = DefaultRoot());

    const Model& Get(std::string_view path);
    // Every model loaded so far, in loading order (the renderer uploads the new ones).
    const std::vector<const Model*>& loaded() const { return order_; }
    // What a model file may hold, well above the largest generated model (9 nodes, 1080
    // vertices, 1620 indices, 54 KB, a JSON of 20 KB nested 8 deep). Each is checked on what
    // the file claims before the work it would cost.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
    static constexpr std::size_t kMaxJsonBytes = std::size_t{1} << 20;
    static constexpr int kMaxJsonDepth = 64;
    static constexpr std::size_t kMaxNodes = 1024;
    static constexpr int kMaxNodeDepth = 64;
    static constexpr std::size_t kMaxVertices = std::size_t{1} << 18;
    static constexpr std::size_t kMaxIndices = std::size_t{1} << 20;

    // Loads a file; false with the reason, one line (the model is then left empty). Only a
    // regular file is read (a directory, FIFO or device is named as such), and a model never
    // makes the loader read another file.
    static bool LoadFile(const std::string& file, Model& out, std::string* error);
    // The same from the file's bytes.
    static bool LoadBytes(std::string_view bytes, Model& out, std::string* error);
    static Model StandIn(const std::string& path);
    const std::string& root() const { return root_; }

  private:
    std::string root_;
    // Looked up by any text of the path (the meshes keep theirs in pooled strings).
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::unique_ptr<Model>, PathHash, std::equal_to<>> models_;
    std::vector<const Model*> order_;
};

}  // namespace renderer
