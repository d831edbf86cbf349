/*
 * Builds shared shapes for the art routines out of the pen's basic quads, ellipses, circles and
 * lines: solid blocks, coins, food and stroke-drawn numbers. Nothing is erased or clipped, so
 * every layered shape relies on paint order, with later calls covering earlier ones. Food and
 * coins scale from one size around a centre, so the same routine serves a small tray item or a
 * larger icon. Text goes through one layout step that turns characters into point lists, and both
 * the plain and the outlined form paint those lists as rounded polylines.
 */
#include "game/art/Shapes.h"

#include <cmath>
#include <numbers>

#include "game/art/Palette.h"

namespace game::art {

using namespace colour;

// Paints just three faces: the sides at s0 and t0 and the top at z1. The first of each s and t
// pair must therefore be the side that faces the viewer. The top is brightened by 1.12, which
// Shade clamps, so on a pale colour such as kMarble (236 * 1.12 = 264, held at 255) it comes out
// pure white.
void IsoBlock(const Pen& pen, float s0, float s1, float t0, float t1, float z0, float z1, Rgba8 c) {
    auto q = [&pen](IsoPoint a, IsoPoint b, IsoPoint d, IsoPoint e, Rgba8 col) {
        pen.Quad({a.x, a.y, b.x, b.y, d.x, d.y, e.x, e.y}, col);
    };
    // Left side (s = s0), right side (t = t0), then the top over both.
    q(Iso(s0, t1, z0), Iso(s0, t0, z0), Iso(s0, t0, z1), Iso(s0, t1, z1), Shade(c, 0.78f));
    q(Iso(s0, t0, z0), Iso(s1, t0, z0), Iso(s1, t0, z1), Iso(s0, t0, z1), Shade(c, 0.92f));
    IsoFloor(pen, s0, s1, t0, t1, z1, Shade(c, 1.12f));
}

void IsoFloor(const Pen& pen, float s0, float s1, float t0, float t1, float z, Rgba8 c) {
    // The corners run round the outline, changing one coordinate at a time; swapping two
    // neighbours would make the quad cross itself.
    const IsoPoint a = Iso(s0, t1, z), b = Iso(s0, t0, z), d = Iso(s1, t0, z), e = Iso(s1, t1, z);
    pen.Quad({a.x, a.y, b.x, b.y, d.x, d.y, e.x, e.y}, c);
}

// The front keeps the plain colour c, while the side and top are the front's right and upper edges
// pushed out by the depth offset. A caller's box must leave room for that offset beyond x1 and y1.
void FrontBlock(const Pen& pen, float x0, float y0, float x1, float y1, float depth, Rgba8 c) {
    const IsoPoint d = FrontDepth(depth);
    pen.Quad({x1, y0, x1 + d.x, y0 + d.y, x1 + d.x, y1 + d.y, x1, y1}, Shade(c, 0.78f));
    pen.Quad({x0, y1, x1, y1, x1 + d.x, y1 + d.y, x0 + d.x, y1 + d.y}, Shade(c, 1.12f));
    pen.Rect(x0, y0, x1, y1, c);
}

void Shadow(const Pen& pen, float cx, float cy, float rx, float ry) {
    pen.Ellipse(cx, cy, rx, ry, kShadow, 20);
}

// The rim lies outside r, so the full radius is r + rim. It is a whole disc under the fill, not a
// ring, so a translucent fill would let the edge colour show through.
void RimCircle(const Pen& pen, float cx, float cy, float r, float rim, Rgba8 fill, Rgba8 edge) {
    pen.Circle(cx, cy, r + rim, edge);
    pen.Circle(cx, cy, r, fill);
}

void Polyline(const Pen& pen, const std::vector<float>& xy, float width, Rgba8 c) {
    const std::size_t n = xy.size() / 2;
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < n; ++i)
        pen.Line(xy[2 * i], xy[2 * i + 1], xy[2 * i + 2], xy[2 * i + 3], width, c);
    // A disc on every point rounds the ends and fills the notches where segments meet at an angle.
    // A single point still gives a dot.
    for (std::size_t i = 0; i < n; ++i) pen.Circle(xy[2 * i], xy[2 * i + 1], width / 2, c, 10);
}

void Star(const Pen& pen, float cx, float cy, float outer, float inner, Rgba8 c) {
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < 5; ++i) {
        // Tips start straight up and step by 72 degrees, with inner corners 36 degrees to either
        // side. The left corner of one point is thus the right corner of the next (90 + 36 = 162 -
        // 36), and the five quads close up without gaps.
        const float a = pi / 2 + 2 * pi * static_cast<float>(i) / 5;
        const float l = a + pi / 5, r = a - pi / 5;
        // One point: tip, then the two inner corners beside it, and the centre.
        pen.Quad(
            {cx, cy, cx + inner * std::cos(r), cy + inner * std::sin(r), cx + outer * std::cos(a),
             cy + outer * std::sin(a), cx + inner * std::cos(l), cy + inner * std::sin(l)},
            c);
    }
}

void UpArrow(const Pen& pen, float cx, float y0, float y1, float w, Rgba8 c) {
    const float head = (y1 - y0) * 0.55f;
    pen.Triangle(cx - w / 2, y1 - head, cx + w / 2, y1 - head, cx, y1, c);
    // The shaft runs 0.5 into the head to hide the seam. With y0 = 0 and y1 = 20 the head is 11
    // tall, its base is at 9 and the shaft ends at 9.5.
    pen.Rect(cx - w * 0.22f, y0, cx + w * 0.22f, y1 - head + 0.5f, c);
}

void CoinFlat(const Pen& pen, float cx, float cy, float r) {
    const float ry = r * 0.55f, edge = r * 0.35f;
    pen.Ellipse(cx, cy - edge, r, ry, kGoldEdge, 20);
    // Joins the lower and upper ellipses at their widest points, which gives the coin straight
    // sides and a thickness of 0.35 r.
    pen.Rect(cx - r, cy - edge, cx + r, cy, kGoldEdge);
    pen.Ellipse(cx, cy, r, ry, kGold, 20);
    pen.Ellipse(cx, cy, r * 0.68f, ry * 0.68f, Shade(kGold, 0.9f), 18);
    pen.Ellipse(cx - r * 0.25f, cy + ry * 0.3f, r * 0.22f, ry * 0.2f, kGoldShine, 10);
}

void CoinFace(const Pen& pen, float cx, float cy, float r) {
    pen.Circle(cx, cy, r, kGoldEdge);
    // Raising the inner disc by 0.04 r leaves a rim of 0.16 r at the bottom and 0.08 r at the top,
    // so the coin looks lit from above.
    pen.Circle(cx, cy + r * 0.04f, r * 0.88f, kGold);
    pen.Circle(cx, cy, r * 0.68f, Shade(kGold, 0.92f));
    Star(pen, cx, cy, r * 0.48f, r * 0.2f, kGoldShine);
    pen.Ellipse(cx - r * 0.45f, cy + r * 0.5f, r * 0.16f, r * 0.1f, kGoldShine, 8);
}

void Burger(const Pen& pen, float cx, float cy, float s) {
    const float w = s * 0.95f;
    // Bottom bun, patty, cheese, lettuce, top bun with seeds.
    pen.RoundRect(cx - w * 0.9f, cy - s * 0.8f, cx + w * 0.9f, cy - s * 0.45f, s * 0.15f, kBunDark);
    pen.RoundRect(cx - w, cy - s * 0.5f, cx + w, cy - s * 0.15f, s * 0.17f, kPatty);
    // A corner of the cheese slice hanging over the patty; its top edge lies inside the strip
    // drawn next, so the two read as one piece.
    pen.Triangle(cx - w, cy - s * 0.12f, cx + w, cy - s * 0.12f, cx + w * 0.2f, cy - s * 0.42f,
                 kCheese);
    pen.Rect(cx - w, cy - s * 0.15f, cx + w, cy - s * 0.02f, kCheese);
    pen.RoundRect(cx - w * 1.02f, cy - s * 0.04f, cx + w * 1.02f, cy + s * 0.1f, s * 0.07f,
                  kLettuce);
    pen.Ellipse(cx, cy + s * 0.12f, w * 0.96f, s * 0.14f, kBun, 18);
    pen.Rect(cx - w * 0.96f, cy + s * 0.08f, cx + w * 0.96f, cy + s * 0.14f, kBun);
    pen.Ellipse(cx, cy + s * 0.3f, w * 0.92f, s * 0.5f, kBun, 24);
    pen.Rect(cx - w * 0.96f, cy + s * 0.08f, cx + w * 0.96f, cy + s * 0.3f, kBun);
    pen.Ellipse(cx - w * 0.35f, cy + s * 0.52f, w * 0.22f, s * 0.1f, Shade(kBun, 1.12f), 10);
    const float seeds[][2] = {
        {-0.45f, 0.4f}, {-0.1f, 0.62f}, {0.25f, 0.45f}, {0.55f, 0.3f}, {0.05f, 0.28f}};
    for (const auto& sd : seeds)
        pen.Ellipse(cx + sd[0] * w, cy + sd[1] * s, s * 0.07f, s * 0.045f, kPlaster, 8);
}

void Fries(const Pen& pen, float cx, float cy, float s) {
    const Rgba8 fry{255, 214, 80, 255};
    // Each stick is its x offset, the height of its top and its sideways lean, all in units of s.
    // Sticks later in the list cover earlier ones.
    const float sticks[][3] = {{-0.42f, 0.62f, -0.1f}, {-0.2f, 0.85f, -0.03f}, {0.02f, 0.92f, 0},
                               {0.24f, 0.8f, 0.04f},   {0.42f, 0.6f, 0.1f},    {-0.08f, 0.7f, 0},
                               {0.14f, 0.66f, 0.02f}};
    for (const auto& st : sticks) {
        const float x = cx + st[0] * s;
        // The feet at -0.2 s end up behind the box, whose rim is at 0.05 s, so the sticks must be
        // drawn first. The lean also sets the tone: -0.1 gives a factor of 0.82 and 0.1 gives
        // 1.02.
        pen.Quad(
            {x - s * 0.08f, cy - s * 0.2f, x + s * 0.08f, cy - s * 0.2f, x + s * 0.08f + st[2] * s,
             cy + st[1] * s, x - s * 0.08f + st[2] * s, cy + st[1] * s},
            Shade(fry, 0.92f + 0.1f * st[2] * 10));
    }
    // The box: wider at the top, with a band.
    pen.Quad({cx - s * 0.45f, cy - s * 0.95f, cx + s * 0.45f, cy - s * 0.95f, cx + s * 0.62f,
              cy + s * 0.05f, cx - s * 0.62f, cy + s * 0.05f},
             kRed);
    pen.Quad({cx - s * 0.62f, cy + s * 0.05f, cx + s * 0.62f, cy + s * 0.05f, cx + s * 0.58f,
              cy - s * 0.12f, cx - s * 0.58f, cy - s * 0.12f},
             Shade(kRed, 0.8f));
    pen.Circle(cx, cy - s * 0.48f, s * 0.2f, kYellow, 14);
}

void Cola(const Pen& pen, float cx, float cy, float s) {
    // Straw, cup, lid, band.
    pen.Line(cx + s * 0.1f, cy + s * 0.55f, cx + s * 0.35f, cy + s * 0.95f, s * 0.12f, kWhite);
    // A thinner red line over the white one leaves white edges along the straw. The lid, drawn
    // later, covers its lower end.
    pen.Line(cx + s * 0.1f, cy + s * 0.55f, cx + s * 0.35f, cy + s * 0.95f, s * 0.05f, kRed);
    pen.Quad({cx - s * 0.38f, cy - s * 0.95f, cx + s * 0.38f, cy - s * 0.95f, cx + s * 0.52f,
              cy + s * 0.45f, cx - s * 0.52f, cy + s * 0.45f},
             kRed);
    // The half-widths 0.45 and 0.49 follow the cup's slope at these heights, so the band must
    // change with the cup's outline.
    pen.Quad({cx - s * 0.45f, cy - s * 0.3f, cx + s * 0.45f, cy - s * 0.3f, cx + s * 0.49f,
              cy + s * 0.1f, cx - s * 0.49f, cy + s * 0.1f},
             kWhite);
    pen.RoundRect(cx - s * 0.6f, cy + s * 0.42f, cx + s * 0.6f, cy + s * 0.62f, s * 0.08f, kTile);
    pen.Rect(cx - s * 0.3f, cy - s * 0.9f, cx - s * 0.18f, cy + s * 0.4f, Shade(kRed, 1.15f));
}

void IceCream(const Pen& pen, float cx, float cy, float s) {
    // Cone with a grid, two scoops and a cherry.
    const Rgba8 cone{226, 164, 90, 255};
    pen.Triangle(cx - s * 0.42f, cy + s * 0.05f, cx, cy - s * 0.98f, cx + s * 0.42f, cy + s * 0.05f,
                 cone);
    pen.Line(cx - s * 0.25f, cy - s * 0.05f, cx + s * 0.1f, cy - s * 0.6f, s * 0.05f,
             Shade(cone, 0.8f));
    pen.Line(cx + s * 0.25f, cy - s * 0.05f, cx - s * 0.1f, cy - s * 0.6f, s * 0.05f,
             Shade(cone, 0.8f));
    // Covers the cone's flat top and the upper ends of the grid lines, so it has to come after
    // them.
    pen.Circle(cx, cy + s * 0.18f, s * 0.44f, kPink, 20);
    pen.Circle(cx, cy + s * 0.55f, s * 0.34f, kPlaster, 20);
    pen.Ellipse(cx - s * 0.14f, cy + s * 0.68f, s * 0.1f, s * 0.06f, kWhite, 8);
    pen.Circle(cx + s * 0.08f, cy + s * 0.86f, s * 0.11f, kRed, 12);
}

namespace {

// Strokes on a 4 x 6 grid, -1 ends a stroke.
struct Glyph {
    char c;
    // Flat x, y pairs with y upwards from the baseline. A separator is one value, not a pair, and
    // any negative number counts as one, so coordinates must not be negative.
    std::vector<float> strokes;
};

const std::vector<Glyph>& Glyphs() {
    // Built on the first call and kept for the rest of the program, so the pointers FindGlyph
    // hands out stay valid.
    static const std::vector<Glyph> glyphs = {
        {'0', {0, 1, 0, 5, 1, 6, 3, 6, 4, 5, 4, 1, 3, 0, 1, 0, 0, 1}},
        {'1', {1, 5, 2, 6, 2, 0, -1, 1, 0, 3, 0}},
        {'2', {0, 5, 1, 6, 3, 6, 4, 5, 4, 4, 0, 0, 4, 0}},
        {'3', {0, 6, 4, 6, 2, 3.6f, 3, 3.6f, 4, 2.6f, 4, 1, 3, 0, 0, 0}},
        {'4', {3, 0, 3, 6, 0, 2, 4, 2}},
        {'5', {4, 6, 0, 6, 0, 3.5f, 3, 3.5f, 4, 2.5f, 4, 1, 3, 0, 0, 0}},
        {'6', {3.5f, 6, 1, 6, 0, 5, 0, 1, 1, 0, 3, 0, 4, 1, 4, 2.5f, 3, 3.5f, 0, 3.5f}},
        {'7', {0, 6, 4, 6, 1.5f, 0}},
        {'8', {1, 3.2f, 0, 4.2f, 0, 5, 1, 6, 3, 6, 4, 5, 4, 4.2f, 3, 3.2f,
               1, 3.2f, 0, 2.2f, 0, 1, 1, 0, 3, 0, 4, 1, 4, 2.2f, 3, 3.2f}},
        {'9', {0.5f, 0, 3, 0, 4, 1, 4, 5, 3, 6, 1, 6, 0, 5, 0, 3.5f, 1, 2.5f, 4, 2.5f}},
        {'x', {0.5f, 4, 3.5f, 0, -1, 0.5f, 0, 3.5f, 4}},
        {'+', {2, 1, 2, 5, -1, 0, 3, 4, 3}},
        {'-', {0.5f, 3, 3.5f, 3}},
        {'%', {0, 0, 4, 6, -1, 0.5f, 5, 0.6f, 5.1f, -1, 3.5f, 1, 3.4f, 0.9f}},
    };
    return glyphs;
}

const Glyph* FindGlyph(char c) {
    for (const Glyph& g : Glyphs())
        if (g.c == c) return &g;
    return nullptr;
}

// A cell is 4 units wide plus a gap of 1.2, measured between stroke centres. The stroke's
// thickness eats into that gap: from a weight of 1/6 upwards, neighbouring full-width digits
// touch.
constexpr float kGridH = 6.0f, kAdvance = 5.2f;

}  // namespace

float StrokeTextWidth(std::string_view text, float h, float weight) {
    if (text.empty()) return 0.0f;
    // Strokes add half their width on every side.
    const float stroke = h * weight;
    const float unit = (h - stroke) / kGridH;
    // The last character has no gap after it, hence the 1.2 taken off. For two characters with h =
    // 10 and weight 0.1, stroke is 1 and unit 1.5, giving 1.5 * (10.4 - 1.2) + 1 = 14.8.
    return unit * (kAdvance * static_cast<float>(text.size()) - (kAdvance - 4.0f)) + stroke;
}

namespace {

// Calls draw(points, stroke width) for every stroke of the text, laid out as StrokeText says.
template <typename Draw>
void LayOut(std::string_view text, float cx, float cy, float h, float weight, Draw draw) {
    const float stroke = h * weight;
    const float unit = (h - stroke) / kGridH;
    // The origin is a stroke centre, so it moves in by half a stroke to keep the painted edge
    // within the measured width. In the example above x starts at cx - 6.9 and y at cy - 4.5.
    float x = cx - StrokeTextWidth(text, h, weight) / 2 + stroke / 2;
    const float y = cy - (h - stroke) / 2;
    for (char ch : text) {
        if (const Glyph* g = FindGlyph(ch)) {
            std::vector<float> line;
            for (std::size_t i = 0; i < g->strokes.size();) {
                if (g->strokes[i] < 0) {  // -1 ends a stroke
                    if (line.size() >= 4) draw(line, stroke);
                    line.clear();
                    ++i;
                    continue;
                }
                line.push_back(x + g->strokes[i] * unit);
                line.push_back(y + g->strokes[i + 1] * unit);
                i += 2;
            }
            // The last stroke has no -1 after it, so it is handed over here.
            if (line.size() >= 4) draw(line, stroke);
        }
        // Also runs for a character without a glyph, such as a space, which leaves a blank cell.
        // StrokeTextWidth counts that cell too, so the text stays centred.
        x += kAdvance * unit;
    }
}

}  // namespace

void StrokeText(const Pen& pen, std::string_view text, float cx, float cy, float h, Rgba8 c,
                float weight) {
    LayOut(text, cx, cy, h, weight,
           [&](const std::vector<float>& line, float w) { Polyline(pen, line, w, c); });
}

void OutlinedText(const Pen& pen, std::string_view text, float cx, float cy, float h, Rgba8 fill,
                  Rgba8 edge, float edgeWidth, float weight) {
    // All edges are painted before any fill; doing both stroke by stroke would let a later edge
    // cut across an earlier fill. Passing the same h and weight keeps the two layers on the same
    // centre lines, and the outline reaches edgeWidth beyond the size StrokeTextWidth reports.
    LayOut(text, cx, cy, h, weight, [&](const std::vector<float>& line, float w) {
        Polyline(pen, line, w + 2 * edgeWidth, edge);
    });
    StrokeText(pen, text, cx, cy, h, fill, weight);
}

}  // namespace game::art
