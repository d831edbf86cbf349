#pragma once
// A small self-check of the window backend (not the game): opens a window, draws a few known
// shapes, a textured quad and an alpha-mask quad through an engine camera, and reads the frame
// back. The window tests check its pixels; bc_window_demo writes it as a PNG.
//
// The picture on a 320 x 240 framebuffer, world units = pixels, background dark blue (20,30,60):
//   red rectangle       (20,20)-(100,100)
//   green triangle      (120,20) (200,20) (160,100)
//   textured quad       (220,20)-(300,100): a 2x2 checker, white top-left and bottom-right,
//                       black elsewhere
//   yellow text mask    (20,140)-(100,220): alpha mask of a left half on, right half off
//   blue 3D box face    (120,140)-(200,220) at depth, drawn with the depth test over a farther
//                       magenta one
#include <string>

#include "renderer/Image.h"

namespace backend {

using renderer::Image;

struct WindowDemoResult {
    bool ok = false;
    std::string error;
    int drawCalls = 0;
    Image image;
};

class WindowDemo {
  public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;
    // pngPath empty: no file is written.
    static WindowDemoResult Run(const std::string& pngPath);
};

}  // namespace backend
