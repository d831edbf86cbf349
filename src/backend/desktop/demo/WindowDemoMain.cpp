// bc_window_demo [out.png]: draws the window backend's self-check picture and saves it.
#include <cstdio>
#include <string>

#include "backend/desktop/WindowDemo.h"

int main(int argc, char** argv) {
    std::string path = argc > 1 ? argv[1] : "window-demo.png";
    backend::WindowDemoResult r = backend::WindowDemo::Run(path);
    if (!r.ok) {
        std::fprintf(stderr, "bc_window_demo: %s\n", r.error.c_str());
        return 1;
    }
    std::printf("wrote %s (%dx%d, %d draw calls)\n", path.c_str(), r.image.width, r.image.height,
                r.drawCalls);
    return 0;
}
