#pragma once
// An RGBA picture, 8 bits a channel, rows from the top (as PNG files and screens read).
#include <cstdint>
#include <vector>

#include "renderer/DrawList.h"

namespace renderer {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at column x, row y counted from the top.
    Rgba8 At(int x, int y) const {
        std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    // The same, with y counted from the bottom (as screen points are).
    Rgba8 AtFromBottom(int x, int y) const { return At(x, height - 1 - y); }
};

}  // namespace renderer
