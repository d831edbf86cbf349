/*
 * Turns flat shapes in a sprite's local units into quads and triangles of a DrawList, and looks up
 * the entries whose routines draw them. A point goes through At, which places it by the pen's
 * origin and axes, and a colour through Tinted. Larger shapes are composed of Rect, Quad and
 * Triangle, so mirrored winding is dealt with in Quad and Triangle alone. Transformed derives a
 * pen for a part, writing into the same list under the same key.
 */
#include "renderer/art/Pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace renderer::art {

Pen::Pen(DrawList& list, DrawKey key, engine::Vec3 origin, engine::Vec3 right, engine::Vec3 up,
         Rgba8 tint)
    : list_(list), key_(key), origin_(origin), right_(right), up_(up), tint_(tint) {}

engine::Vec3 Pen::At(float x, float y) const { return origin_ + right_ * x + up_ * y; }

// Multiplies bytes as fractions of 255, adding 127 to round to nearest: 3 under a tint of 128
// gives (384 + 127) / 255 = 2, where plain division gives 1. A tint of 255 changes nothing.
Rgba8 Pen::Tinted(Rgba8 c) const {
    auto mul = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127u) / 255u);
    };
    return {mul(c.r, tint_.r), mul(c.g, tint_.g), mul(c.b, tint_.b), mul(c.a, tint_.a)};
}

Pen Pen::Transformed(float x, float y, float sx, float sy) const {
    Pen pen(list_, key_, At(x, y), right_ * sx, up_ * sy, tint_);
    // One negative scale flips the winding, two make a half turn and keep it. The result toggles
    // this pen's own flag, so nested mirrors cancel out.
    pen.mirrored_ = mirrored_ != ((sx < 0.0f) != (sy < 0.0f));
    return pen;
}

void Pen::Rect(float x0, float y0, float x1, float y1, Rgba8 c) const {
    Quad({x0, y0, x1, y0, x1, y1, x0, y1}, c);
}

void Pen::Quad(std::array<float, 8> p, Rgba8 c) const {
    if (mirrored_)
        list_.AddQuad({At(p[6], p[7]), At(p[4], p[5]), At(p[2], p[3]), At(p[0], p[1])}, Tinted(c),
                      key_);
    else
        list_.AddQuad({At(p[0], p[1]), At(p[2], p[3]), At(p[4], p[5]), At(p[6], p[7])}, Tinted(c),
                      key_);
}

void Pen::Triangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba8 c) const {
    if (mirrored_)
        list_.AddTriangle({At(x0, y0), At(x2, y2), At(x1, y1)}, Tinted(c), key_);
    else
        list_.AddTriangle({At(x0, y0), At(x1, y1), At(x2, y2)}, Tinted(c), key_);
}

// A fan from the first point: five points give three triangles, fewer than three give none.
void Pen::Polygon(const std::vector<float>& xy, Rgba8 c) const {
    const std::size_t n = xy.size() / 2;
    for (std::size_t i = 1; i + 1 < n; ++i)
        Triangle(xy[0], xy[1], xy[2 * i], xy[2 * i + 1], xy[2 * i + 2], xy[2 * i + 3], c);
}

void Pen::Ellipse(float cx, float cy, float rx, float ry, Rgba8 c, int segments) const {
    segments = std::max(segments, 3);
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * static_cast<float>(i);
        const float a1 = step * static_cast<float>(i + 1);
        Triangle(cx, cy, cx + rx * std::cos(a0), cy + ry * std::sin(a0), cx + rx * std::cos(a1),
                 cy + ry * std::sin(a1), c);
    }
}

void Pen::RoundRect(float x0, float y0, float x1, float y1, float radius, Rgba8 c) const {
    // Corners may not overlap: a 10 by 4 box asked for radius 5 gets 2.
    radius = std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2});
    if (radius <= 0.0f) return Rect(x0, y0, x1, y1, c);
    Rect(x0 + radius, y0, x1 - radius, y1, c);
    Rect(x0, y0 + radius, x0 + radius, y1 - radius, c);
    Rect(x1 - radius, y0 + radius, x1, y1 - radius, c);
    constexpr int kCorner = 6;
    const float step = std::numbers::pi_v<float> / 2.0f / kCorner;
    // Centres follow the angle: quarter 0 sweeps 0 to 90 degrees at the upper right, then
    // counter-clockwise.
    const float cx[4] = {x1 - radius, x0 + radius, x0 + radius, x1 - radius};
    const float cy[4] = {y1 - radius, y1 - radius, y0 + radius, y0 + radius};
    for (int q = 0; q < 4; ++q)
        for (int i = 0; i < kCorner; ++i) {
            const float a0 = step * static_cast<float>(q * kCorner + i);
            const float a1 = a0 + step;
            Triangle(cx[q], cy[q], cx[q] + radius * std::cos(a0), cy[q] + radius * std::sin(a0),
                     cx[q] + radius * std::cos(a1), cy[q] + radius * std::sin(a1), c);
        }
}

void Pen::Line(float x0, float y0, float x1, float y1, float width, Rgba8 c) const {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    // A stroke without length has no direction, and dividing by it would give NaN corners.
    if (len <= 0.0f) return;
    // Half the width along the normal: from (0, 0) to (10, 0) with width 2 this is (0, 1), so the
    // stroke spans y from -1 to 1.
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    Quad({x0 + nx, y0 + ny, x0 - nx, y0 - ny, x1 - nx, y1 - ny, x1 + nx, y1 + ny}, c);
}

namespace {

void DrawMissing(const Pen& pen) {
    pen.Rect(-16, -16, 16, 16, {255, 0, 200, 255});
    pen.Rect(-12, -12, 12, 12, {40, 0, 30, 255});
}

}  // namespace

const Entry& Missing() {
    static const Entry entry{"", DrawMissing, 32, 32};
    return entry;
}

// The first of equal names wins. The pointer is into the vector and dies when that reallocates.
const Entry* Find(const std::vector<Entry>& entries, std::string_view name) {
    for (const Entry& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace renderer::art
