#pragma once
// Shapes and motifs that several kinds of art share: blocks seen from the front or in the
// isometric view of the city, coins, food, stroke digits. All take the pen's local units.
#include <string_view>
#include <vector>

#include "game/art/Art.h"

namespace game::art {

// The city's isometric view: s runs up-right, t up-left, z straight up. One unit of s or t
// moves one unit across and 0.6 up the screen, the slope of the quarters' diamonds.
inline constexpr float kIsoSlope = 0.6f;

struct IsoPoint {
    float x, y;
};
constexpr IsoPoint Iso(float s, float t, float z = 0.0f) {
    return {s - t, kIsoSlope * (s + t) + z};
}

// A box in the isometric view, s0 < s1, t0 < t1, z0 < z1: its two near sides and its top,
// each side a shade of `c`.
void IsoBlock(const Pen& pen, float s0, float s1, float t0, float t1, float z0, float z1, Rgba8 c);
// A flat quad on the isometric ground (or at height z).
void IsoFloor(const Pen& pen, float s0, float s1, float t0, float t1, float z, Rgba8 c);

// A block seen from the front: its face (x0, y0)-(x1, y1), its top and right side receding
// `depth` up-right along the city's slope.
void FrontBlock(const Pen& pen, float x0, float y0, float x1, float y1, float depth, Rgba8 c);
// How far up-right a FrontBlock of this depth reaches past its face.
constexpr IsoPoint FrontDepth(float depth) { return {depth, depth * kIsoSlope}; }

// A soft shadow on the ground.
void Shadow(const Pen& pen, float cx, float cy, float rx, float ry);
// A circle with a dark rim `rim` wide (the rim is outside r).
void RimCircle(const Pen& pen, float cx, float cy, float r, float rim, Rgba8 fill, Rgba8 edge);
// A stroke through the points with round joints and ends.
void Polyline(const Pen& pen, const std::vector<float>& xy, float width, Rgba8 c);
// A five-pointed star.
void Star(const Pen& pen, float cx, float cy, float outer, float inner, Rgba8 c);
// An arrow pointing up: a head `w` wide on a shaft, from y0 to y1.
void UpArrow(const Pen& pen, float cx, float y0, float y1, float w, Rgba8 c);

// A coin lying flat, seen in the city's view (r across, about r * 1.2 tall with its edge).
void CoinFlat(const Pen& pen, float cx, float cy, float r);
// A coin facing the viewer, radius r, with a star on it.
void CoinFace(const Pen& pen, float cx, float cy, float r);

// Food, each inside a square of half-size s around (cx, cy).
void Burger(const Pen& pen, float cx, float cy, float s);
void Fries(const Pen& pen, float cx, float cy, float s);
void Cola(const Pen& pen, float cx, float cy, float s);
void IceCream(const Pen& pen, float cx, float cy, float s);

// Digits, 'x', '+', '-' and '%' as strokes, centred on (cx, cy), `h` tall (strokes included).
// Unknown characters leave a gap.
void StrokeText(const Pen& pen, std::string_view text, float cx, float cy, float h, Rgba8 c,
                float weight = 0.18f);
// StrokeText over the same strokes widened by edgeWidth on each side in `edge`.
void OutlinedText(const Pen& pen, std::string_view text, float cx, float cy, float h, Rgba8 fill,
                  Rgba8 edge, float edgeWidth, float weight = 0.18f);
// The width StrokeText takes for this text and height.
float StrokeTextWidth(std::string_view text, float h, float weight = 0.18f);

}  // namespace game::art
