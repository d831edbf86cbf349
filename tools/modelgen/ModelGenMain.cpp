// Writes every model of the game as a glTF binary under the directory given:
//   bc_modelgen OUT_DIR   ->   OUT_DIR/city/house1.glb, OUT_DIR/characters/prefub/Doctor.glb, ...
// The build runs it; an artist's file dropped in place of one of them is loaded instead.
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ModelKit.h"

namespace modelgen {
std::vector<std::pair<std::string, Model>> AllModels();
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bc_modelgen OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    int written = 0;
    for (const auto& [name, model] : modelgen::AllModels()) {
        std::string error;
        if (!modelgen::WriteGlb(model, dir + "/" + name + ".glb", &error)) {
            std::fprintf(stderr, "bc_modelgen: %s\n", error.c_str());
            return 1;
        }
        ++written;
    }
    std::ofstream(dir + "/models.stamp") << written << " models\n";
    return 0;
}
