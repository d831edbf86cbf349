#pragma once
// The art painted on the CPU: a float RGB canvas that fills a draw list's triangles, for the
// tools that make pictures of the drawings without a window or a GPU (bc_art_sheet,
// bc_app_icon).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "renderer/DrawList.h"
#include "renderer/Image.h"

namespace artsheet {

using renderer::DrawList;
using renderer::Rgba8;

// A float RGB canvas; (0, 0) is the bottom-left, as the art draws.
struct Canvas {
    int w, h;
    std::vector<float> rgb;
    Canvas(int width, int height, Rgba8 bg) : w(width), h(height), rgb(3 * width * height) {
        for (int i = 0; i < w * h; ++i) {
            rgb[3 * i] = bg.r / 255.0f;
            rgb[3 * i + 1] = bg.g / 255.0f;
            rgb[3 * i + 2] = bg.b / 255.0f;
        }
    }

    // Fills the list's triangles in their order; points are in canvas pixels.
    void Paint(DrawList& list) {
        list.Build();
        const auto& v = list.vertices();
        const auto& idx = list.indices();
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const auto &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
            const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            if (area == 0) continue;
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
            const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
            const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
            const float alpha = a.colour.a / 255.0f;
            const float col[3] = {a.colour.r / 255.0f, a.colour.g / 255.0f, a.colour.b / 255.0f};
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const float px = x + 0.5f, py = y + 0.5f;
                    const float e0 = ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) / area;
                    const float e1 = ((c.x - b.x) * (py - b.y) - (c.y - b.y) * (px - b.x)) / area;
                    const float e2 = ((a.x - c.x) * (py - c.y) - (a.y - c.y) * (px - c.x)) / area;
                    if (e0 < 0 || e1 < 0 || e2 < 0) continue;
                    float* p = &rgb[3 * (y * w + x)];
                    for (int k = 0; k < 3; ++k) p[k] += (col[k] - p[k]) * alpha;
                }
        }
        list.Clear();
    }

    // Averages s x s blocks into a PNG-ready image (rows from the top).
    renderer::Image Downsample(int s) const {
        renderer::Image out(w / s, h / s);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                for (int k = 0; k < 3; ++k) {
                    float sum = 0;
                    for (int dy = 0; dy < s; ++dy)
                        for (int dx = 0; dx < s; ++dx)
                            sum += rgb[3 * ((y * s + dy) * w + x * s + dx) + k];
                    const std::size_t o =
                        (static_cast<std::size_t>(out.height - 1 - y) * out.width + x) * 4;
                    out.rgba[o + k] = static_cast<std::uint8_t>(
                        std::clamp(sum / static_cast<float>(s * s) * 255.0f, 0.0f, 255.0f));
                    out.rgba[o + 3] = 255;
                }
        return out;
    }
};

}  // namespace artsheet
