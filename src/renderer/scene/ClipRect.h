#pragma once
// The rectangle widgets are cut to while the walk is inside a scroll view (canvas units), and
// the cut itself: a rectangle's part inside it, with its texture coordinates cut alike. The
// rectangles go into the list `scale` times their size: each canvas has units of its own, the
// list those of a canvas that fits the narrowest screen's kMinWidth.
#include <algorithm>

#include "renderer/DrawList.h"

namespace renderer {

struct ClipRect {
    bool active = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float scale = 1.0f;  // the list's units per canvas unit

    // This clip narrowed to a rectangle (the rectangle itself when none was active).
    ClipRect Within(float rx0, float ry0, float rx1, float ry1) const {
        if (!active) return {true, rx0, ry0, rx1, ry1, scale};
        return {true, std::max(x0, rx0), std::max(y0, ry0), std::min(x1, rx1), std::min(y1, ry1),
                scale};
    }
    // The same cut in the list's units, for geometry made there.
    ClipRect InList() const { return {active, x0 * scale, y0 * scale, x1 * scale, y1 * scale}; }

    // Adds the rectangle to the list, cut to the clip when one is active.
    void Add(DrawList& list, float rx0, float ry0, float rx1, float ry1, Rgba8 colour,
             const DrawKey& key, UvRect uv) const {
        if (active) {
            const float w = rx1 - rx0, h = ry1 - ry0;
            if (w <= 0.0f || h <= 0.0f) return;
            const float cx0 = std::max(rx0, x0), cy0 = std::max(ry0, y0);
            const float cx1 = std::min(rx1, x1), cy1 = std::min(ry1, y1);
            if (cx0 >= cx1 || cy0 >= cy1) return;
            const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
            uv = {uv.u0 + du * (cx0 - rx0) / w, uv.v0 + dv * (cy0 - ry0) / h,
                  uv.u0 + du * (cx1 - rx0) / w, uv.v0 + dv * (cy1 - ry0) / h};
            rx0 = cx0;
            ry0 = cy0;
            rx1 = cx1;
            ry1 = cy1;
        }
        list.AddRect(rx0 * scale, ry0 * scale, rx1 * scale, ry1 * scale, 0, colour, key, uv);
    }
};

}  // namespace renderer
