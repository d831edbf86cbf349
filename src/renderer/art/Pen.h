#pragma once
// Sprites are drawn, not loaded: each sprite name maps to an `Entry` whose routine draws it from
// flat shapes into a DrawList through a `Pen`. The renderer bakes each routine once into a
// texture atlas and then draws sprites as single quads, so the routines can afford as many
// shapes as look good. The game's own table of entries lives with the game (game/art).
//
// A routine draws in its sprite's local units (pixels of the 2D city; one unit of the 3D scene
// is drawn as `pixelsPerUnit` of them), inside its box: x from -pivotX*width to
// (1-pivotX)*width, y from -pivotY*height to (1-pivotY)*height, +y up. Shapes are drawn in
// the order they are added (painter's order).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"
#include "renderer/DrawList.h"

namespace renderer::art {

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

// The entry of a sprite name in `entries`, or nullptr.
const Entry* Find(const std::vector<Entry>& entries, std::string_view name);
// What a name without an entry draws: a plain box that shows something is missing.
const Entry& Missing();

// 3D sprites: local units per metre.
inline constexpr float pixelsPerUnit = 32.0f;

}  // namespace renderer::art
