// The city around the buildings: the ground of a quarter, the road, decoration houses and
// trees.
//
// The 2D grid's quarters are diamonds 800 wide and 480 tall that tile the plane (columns 400
// apart, every other one half a row lower). The road runs along x through the middle of the
// road quarters, one 800-long piece per road quarter. Decorations stand at their quarter's
// centre (houses) or 120 above and below it (trees); a house is drawn behind the pavement of
// a road running through its origin and stays under 150 tall so that a house in the row below
// the road does not reach it.
#include "game/art/Kinds.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace game::art {
namespace {

using namespace colour;

constexpr float kQuarterW = 400, kQuarterH = 240;  // half-sizes of the diamond
constexpr float kRoadHalf = 30, kPavementWidth = 16;
// The back edge of the pavement, 30 + 16 = 46 above the origin. Houses start here, which keeps a
// road through the same origin clear in front of them.
constexpr float kHouseFront = kRoadHalf + kPavementWidth;

void Diamond(const Pen& pen, float hw, float hh, Rgba8 c) {
    pen.Quad({-hw, 0, 0, -hh, hw, 0, 0, hh}, c);
}

void DrawQuarterGround(const Pen& pen) {
    Diamond(pen, kQuarterW, kQuarterH, kGrassDark);
    // The inset takes 2.5 per cent off each half-size (10 of 400, 6 of 240), so the edges stay
    // parallel and the dark rim keeps an even width.
    Diamond(pen, kQuarterW - 10, kQuarterH - 6, kGrass);
    // A few lighter patches and tufts.
    pen.Ellipse(-150, 40, 70, 26, Shade(kGrass, 1.06f), 20);
    pen.Ellipse(170, -60, 60, 22, Shade(kGrass, 1.06f), 20);
    // A tuft's foot is on the diamond while |x| / 400 + |y| / 240 is below 1. The one at (-60,
    // 150) gives 0.15 + 0.625 = 0.775, which leaves room for blades 10 tall.
    const float tufts[][2] = {{-260, -10}, {-60, 150}, {90, 90}, {240, 30}, {-20, -170}};
    for (const auto& t : tufts) {
        pen.Triangle(t[0] - 6, t[1], t[0] - 1, t[1], t[0] - 5, t[1] + 9, kGrassDark);
        pen.Triangle(t[0], t[1], t[0] + 5, t[1], t[0] + 4, t[1] + 10, kGrassDark);
    }
}

void DrawRoadSegment(const Pen& pen) {
    const float w = kQuarterW, r = kRoadHalf, p = kPavementWidth;
    pen.Rect(-w, r, w, r + p, kPavement);
    pen.Rect(-w, -r - p, w, -r, kPavement);
    // The step of 40 divides the 800-long piece evenly, so the joints keep their spacing from one
    // piece to the next.
    for (float x = -w; x < w; x += 40) {  // paving joints
        pen.Rect(x, r + 2, x + 2, r + p, Shade(kPavement, 0.9f));
        pen.Rect(x, -r - p, x + 2, -r - 2, Shade(kPavement, 0.9f));
    }
    pen.Rect(-w, -r, w, r, kAsphalt);
    // The kerbs lie on the outer 3 units of the asphalt, so they have to be drawn after it.
    pen.Rect(-w, r - 3, w, r, kKerb);
    pen.Rect(-w, -r, w, -r + 3, kKerb);
    // The dashes run from -380 to -340 and so on up to 340 to 380, leaving 20 bare at each end.
    // Two pieces side by side make a gap of 40, the same as between dashes, so the line shows no
    // seam.
    for (float x = -w + 20; x < w; x += 80) pen.Rect(x, -2, x + 40, 2, kRoadLine);
}

// --- Houses -----------------------------------------------------------------------------

void Window(const Pen& pen, float x, float y, float w, float h, Rgba8 frame) {
    pen.Rect(x - 2, y - 2, x + w + 2, y + h + 2, frame);
    pen.Rect(x, y, x + w, y + h, kGlass);
    pen.Triangle(x, y + h * 0.45f, x + w * 0.5f, y + h, x, y + h, Shade(kGlass, 1.12f));
}

// The sloping side goes in first, then the front triangle, which reaches 6 past each wall and 4
// above the ridge and so covers the side's near edge. The smaller plaster triangle leaves a border
// in the roof colour. Both callers pass the depth of the block underneath; change the two
// together.
void Gable(const Pen& pen, float x0, float x1, float y, float rise, float depth, Rgba8 c) {
    const IsoPoint d = FrontDepth(depth);
    const float mid = (x0 + x1) / 2;
    pen.Quad({mid, y + rise, x1, y, x1 + d.x, y + d.y, mid + d.x, y + rise + d.y}, Shade(c, 0.85f));
    pen.Triangle(x0 - 6, y, x1 + 6, y, mid, y + rise + 4, c);
    pen.Triangle(x0 + 10, y + 4, x1 - 10, y + 4, mid, y + rise - 6, Shade(kPlaster, 0.95f));
}

void DrawHouse1(const Pen& pen) {  // brick house with a gable roof and a chimney
    const float y0 = kHouseFront;
    FrontBlock(pen, -120, y0, 120, y0 + 70, 40, kBrick);
    // Drawn before the gable, which then hides the chimney's foot.
    pen.Rect(60, y0 + 90, 76, y0 + 128, Shade(kBrick, 0.7f));
    Gable(pen, -120, 120, y0 + 70, 52, 40, kNavy);
    pen.Rect(-18, y0, 18, y0 + 50, kWood);
    pen.Circle(10, y0 + 25, 2.5f, kYellow, 8);
    Window(pen, -96, y0 + 22, 40, 30, kWhite);
    Window(pen, 56, y0 + 22, 40, 30, kWhite);
    pen.Circle(0, y0 + 96, 9, kGlass, 16);
}

void DrawHouse2(const Pen& pen) {  // corner shop with an awning
    const float y0 = kHouseFront;
    FrontBlock(pen, -150, y0, 150, y0 + 110, 36, Shade(kBlue, 1.2f));
    pen.Rect(-150, y0 + 96, 150, y0 + 110, Shade(kBlue, 0.9f));
    pen.Rect(-130, y0, -40, y0 + 60, kGlass);
    pen.Rect(40, y0, 130, y0 + 60, kGlass);
    pen.Rect(-22, y0, 22, y0 + 62, kWood);
    // Ten stripes of 30 cover the 300-wide front from -150 to 150, so a change of width needs a
    // new count or stripe. The ellipse under each stripe is as wide as the stripe and gives the
    // awning its scalloped edge.
    for (int i = 0; i < 10; ++i) {
        const float x = -150 + 30 * static_cast<float>(i);
        const Rgba8 c = i % 2 ? kWhite : kGreen;
        pen.Quad({x, y0 + 62, x + 30, y0 + 62, x + 30, y0 + 80, x, y0 + 80}, c);
        pen.Ellipse(x + 15, y0 + 62, 15, 5, c, 12);
    }
    pen.RoundRect(-60, y0 + 114, 60, y0 + 140, 8, kYellow);
    pen.Circle(-36, y0 + 127, 7, kRed, 12);
    pen.Rect(-20, y0 + 124, 44, y0 + 130, Shade(kYellow, 0.7f));
}

void DrawHouse3(const Pen& pen) {  // small block of flats, flat roof
    const float y0 = kHouseFront;
    FrontBlock(pen, -110, y0, 110, y0 + 124, 44, kPlaster);
    pen.Rect(-110, y0 + 118, 110, y0 + 124, Shade(kPlaster, 0.8f));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            // The two middle windows of the ground floor would span -42 to -8 and 8 to 42, running
            // into the door frame at -26 to 26.
            if (row == 0 && (col == 1 || col == 2)) continue;
            Window(pen, -92 + 50 * static_cast<float>(col), y0 + 14 + 36 * static_cast<float>(row),
                   34, 22, Shade(kOrange, 0.9f));
        }
    pen.Rect(-26, y0, 26, y0 + 36, Shade(kOrange, 0.8f));
    pen.Rect(-20, y0, 20, y0 + 30, kGlass);
    FrontBlock(pen, 40, y0 + 124, 70, y0 + 134, 12, kSteel);  // roof box
}

void DrawHouse4(const Pen& pen) {  // cottage with a garden fence and a little tree
    const float y0 = kHouseFront;
    pen.Ellipse(-110, y0 + 10, 40, 10, kShadow, 16);
    pen.Rect(-114, y0 + 8, -106, y0 + 40, kWood);
    pen.Circle(-110, y0 + 56, 26, kGreen, 20);
    pen.Circle(-102, y0 + 62, 16, Shade(kGreen, 1.15f), 16);
    FrontBlock(pen, -60, y0 + 6, 110, y0 + 76, 34, Shade(kYellow, 1.1f));
    Gable(pen, -60, 110, y0 + 76, 52, 34, kRed);
    pen.Rect(0, y0 + 6, 30, y0 + 50, kWood);
    Window(pen, -44, y0 + 30, 30, 26, kWhite);
    Window(pen, 58, y0 + 30, 34, 26, kWhite);
    // The fence is nearest to the viewer, so it is drawn last, over the cottage and the tree
    // trunk. The last picket starts at 144 and ends at 152, just past the rail but inside the
    // sprite's box, which ends at 154.
    for (float x = -150; x < 150; x += 14) pen.Rect(x, y0, x + 8, y0 + 20, kWhite);
    pen.Rect(-150, y0 + 10, 150, y0 + 14, kWhite);
}

// --- Trees ------------------------------------------------------------------------------

void RoundTree(const Pen& pen, float x, float y, float r) {
    Shadow(pen, x, y, r * 0.9f, r * 0.3f);
    pen.Rect(x - r * 0.14f, y, x + r * 0.14f, y + r * 1.1f, kWood);
    pen.Circle(x, y + r * 1.6f, r, Shade(kGreen, 0.85f), 22);
    pen.Circle(x - r * 0.2f, y + r * 1.75f, r * 0.78f, kGreen, 20);
    pen.Circle(x - r * 0.35f, y + r * 2.0f, r * 0.35f, Shade(kGreen, 1.2f), 14);
}

void PineTree(const Pen& pen, float x, float y, float h) {
    Shadow(pen, x, y, h * 0.3f, h * 0.1f);
    pen.Rect(x - h * 0.05f, y, x + h * 0.05f, y + h * 0.25f, kWood);
    const Rgba8 c = Shade(kTeal, 0.85f);
    for (int i = 0; i < 3; ++i) {
        // Tiers start at 0.18, 0.42 and 0.66 of h and are each 0.4 h tall, so each covers the tip
        // of the one below by 0.16 h. The last ends at 1.06 h, so the tree is a little taller than
        // h: about 138 for 130.
        const float b = y + h * (0.18f + 0.24f * static_cast<float>(i));
        const float w = h * (0.34f - 0.08f * static_cast<float>(i));
        pen.Triangle(x - w, b, x + w, b, x, b + h * 0.4f, i % 2 ? Shade(c, 1.12f) : c);
    }
}

void Bush(const Pen& pen, float x, float y, float r) {
    Shadow(pen, x, y, r * 1.3f, r * 0.35f);
    pen.Circle(x - r * 0.6f, y + r * 0.6f, r * 0.7f, Shade(kGreen, 0.9f), 16);
    pen.Circle(x + r * 0.6f, y + r * 0.6f, r * 0.7f, Shade(kGreen, 0.9f), 16);
    pen.Circle(x, y + r * 0.9f, r * 0.8f, kGreen, 16);
}

void DrawTrees1(const Pen& pen) {
    RoundTree(pen, -70, 10, 34);
    RoundTree(pen, 60, -10, 40);
}

// The trees are spaced so that their crowns do not meet: the middle one reaches 44 to the right
// and the last begins at 46. Larger or closer trees would overlap, and then the farther ones must
// be drawn first.
void DrawTrees2(const Pen& pen) {
    PineTree(pen, -90, 0, 110);
    PineTree(pen, 0, 16, 130);
    PineTree(pen, 80, -12, 100);
}

void DrawTrees3(const Pen& pen) {
    RoundTree(pen, 40, 10, 36);
    Bush(pen, -70, -10, 26);
    const Rgba8 flowers[] = {kRed, kYellow, kPink, kWhite, kPurple};
    for (int i = 0; i < 10; ++i) {
        const float x = -130 + 26 * static_cast<float>(i);
        // Multiplying by 7 modulo 5 scatters the heights in the order 0, 2, 4, 1, 3, so y stays
        // between -30 and -14. The colours repeat every five as well, so flowers 0 and 5 are both
        // red and equally high.
        const float y = -30 + static_cast<float>((i * 7) % 5) * 4;
        pen.Rect(x - 0.8f, y, x + 0.8f, y + 8, Shade(kGreen, 0.8f));
        pen.Circle(x, y + 9, 4, flowers[i % 5], 10);
    }
}

}  // namespace

// The four numbers of each entry are the left, bottom, right and top of its drawing around the
// origin. Whoever enlarges a routine should check them: the tallest pine ends at 16 + 138 = 154,
// under the 170 given for its sprite. Entries are appended, so what out already holds stays in
// place.
void AddCityArt(std::vector<Entry>& out) {
    const Entry entries[] = {
        Boxed("quarterGround", DrawQuarterGround, -kQuarterW, -kQuarterH, kQuarterW, kQuarterH),
        Boxed("roadSegment", DrawRoadSegment, -kQuarterW, -kHouseFront, kQuarterW, kHouseFront),
        Boxed("house1", DrawHouse1, -130, 0, 162, 200),
        Boxed("house2", DrawHouse2, -154, 0, 188, 200),
        Boxed("house3", DrawHouse3, -114, 0, 156, 200),
        Boxed("house4", DrawHouse4, -154, 0, 154, 200),
        Boxed("trees1", DrawTrees1, -110, -30, 110, 130),
        Boxed("trees2", DrawTrees2, -130, -30, 130, 170),
        Boxed("trees3", DrawTrees3, -138, -34, 112, 108),
    };
    out.insert(out.end(), std::begin(entries), std::end(entries));
}

}  // namespace game::art
