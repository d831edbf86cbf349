#pragma once
// The game ships no images: every sprite and icon name the game uses maps to a drawing routine
// here, which draws it from flat shapes into a DrawList. The renderer bakes each routine once
// into a texture atlas and then draws sprites as single quads, so the routines can afford as
// many shapes as look good.
//
// A routine draws in its sprite's local units (pixels of the 2D city; one unit of the 3D scene
// is drawn as `pixelsPerUnit` of them), inside its box: x from -pivotX*width to
// (1-pivotX)*width, y from -pivotY*height to (1-pivotY)*height, +y up. Shapes are drawn in
// the order they are added (painter's order).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "backend/desktop/DrawList.h"
#include "engine/math/Vec3.h"

namespace backend::art {

// Draws shapes in a sprite's local frame. Colours are multiplied by `tint`.
class Pen {
  public:
    Pen(DrawList& list, DrawKey key, engine::Vec3 origin = {}, engine::Vec3 right = {1, 0, 0},
        engine::Vec3 up = {0, 1, 0}, Rgba8 tint = {});

    void Rect(float x0, float y0, float x1, float y1, Rgba8 c) const;
    void Quad(std::array<float, 8> xy, Rgba8 c) const;  // corners counter-clockwise
    void Triangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba8 c) const;
    // Convex polygon, points counter-clockwise.
    void Polygon(const std::vector<float>& xy, Rgba8 c) const;
    void Ellipse(float cx, float cy, float rx, float ry, Rgba8 c, int segments = 24) const;
    void Circle(float cx, float cy, float r, Rgba8 c, int segments = 24) const {
        Ellipse(cx, cy, r, r, c, segments);
    }
    void RoundRect(float x0, float y0, float x1, float y1, float radius, Rgba8 c) const;
    // A straight stroke of this width.
    void Line(float x0, float y0, float x1, float y1, float width, Rgba8 c) const;

    // A pen for a part drawn in its own frame: its origin at (x, y) of this pen's frame, its
    // axes scaled by (sx, sy). A negative scale mirrors the part; shapes keep their winding.
    Pen Transformed(float x, float y, float sx = 1.0f, float sy = 1.0f) const;

    DrawList& list() const { return list_; }
    engine::Vec3 At(float x, float y) const;
    Rgba8 Tinted(Rgba8 c) const;

  private:
    DrawList& list_;
    DrawKey key_;
    engine::Vec3 origin_, right_, up_;
    Rgba8 tint_;
    bool mirrored_ = false;  // an odd number of negative scales: corners go the other way
};

using Routine = void (*)(const Pen&);

struct Entry {
    std::string_view name;
    Routine draw;
    float width;  // local units
    float height;
    float pivotX = 0.5f;  // fractions of the box: where the object's position sits
    float pivotY = 0.5f;
};

// Every registered sprite, in a fixed order.
const std::vector<Entry>& Entries();
// The entry of a sprite name, or nullptr.
const Entry* Find(std::string_view name);
// What a name without an entry draws: a plain box that shows something is missing.
const Entry& Missing();

// 3D sprites: local units per metre.
inline constexpr float pixelsPerUnit = 32.0f;

}  // namespace backend::art
