// Walkers (floor workers, clients, pedestrians) and their parts, thought bubbles and the empty
// manager slot.
//
// A walker is assembled from parts that each sit at its own offset from the feet: body at the
// feet (0, 0), dress at (0, 10), hair at (0, 46), hat at (0, 58), carried coin at (18, 24),
// tray at (-16, 20), bubble at (30, 90). So each part's routine draws in a frame whose origin
// is that offset, and all of them together make one figure about 60 units tall, facing right
// (the game mirrors it to walk left). Customers' hair and clothes are tinted by the game:
// those parts are drawn in light greys so that the tint shows as the colour itself.
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include "game/art/Kinds.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace game::art {
namespace {

using namespace colour;

// Offsets of the parts from the feet.
constexpr float kHairY = 46;
// The head, in the body's frame.
constexpr float kHeadX = 1, kHeadY = 47, kHeadR = 10;

void DrawUnitBody(const Pen& pen) {
    Shadow(pen, 0, 0, 13, 4);
    // Legs and shoes.
    pen.RoundRect(-7.5f, 3, -0.5f, 20, 2, kTrousers);
    pen.RoundRect(0.5f, 3, 7.5f, 20, 2, Shade(kTrousers, 0.88f));
    pen.Ellipse(-3, 2.5f, 5, 2.8f, kShoe, 14);
    pen.Ellipse(5, 2.5f, 5, 2.8f, kShoe, 14);
    // Arms down to the hands that hold the tray (left) and the coin (right).
    pen.Line(-8, 36, -12, 23, 5, kSkinShade);
    pen.Line(8, 36, 13, 25, 5, kSkin);
    pen.Circle(-12.5f, 22, 3.2f, kSkinShade, 12);
    pen.Circle(13.5f, 24, 3.2f, kSkin, 12);
    // Torso (the dress covers it), neck and head.
    pen.RoundRect(-9, 17, 9, 40, 3, kPlaster);
    pen.Rect(-2.5f, 37, 3.5f, 42, kSkinShade);
    RimCircle(pen, kHeadX, kHeadY, kHeadR, 1.2f, kSkin, Shade(kSkinShade, 0.8f));
    pen.Circle(-6.5f, 46, 2.6f, kSkinShade, 10);  // ear
    // Face towards +x: eyes, blush, smile, nose.
    pen.Ellipse(4, 48.5f, 1.3f, 1.9f, kInk, 10);
    pen.Ellipse(8.5f, 48.5f, 1.3f, 1.9f, kInk, 10);
    pen.Circle(9, 44.5f, 2, WithAlpha(kPink, 150), 10);
    pen.Line(4, 42.5f, 8, 42.5f, 1.3f, Shade(kRed, 0.7f));
    pen.Circle(10.5f, 46.5f, 1.4f, kSkinShade, 8);
}

// Sleeves and shirt of a dress, in the dress's frame (the feet are 10 below).
void Shirt(const Pen& pen, Rgba8 c, float hem = 4) {
    pen.RoundRect(-9.5f, hem, 9.5f, 30, 3, c);
    pen.Quad({-9.5f, 28, -13.5f, 18, -10, 16, -6.5f, 26}, Shade(c, 0.85f));
    pen.Quad({9.5f, 28, 6.5f, 26, 10, 17, 14, 19}, c);
}

void DrawDress0(const Pen& pen) {
    // The restaurant's uniform: red shirt, white apron, yellow collar.
    Shirt(pen, kRed);
    pen.Rect(-6, 4, 6, 21, kWhite);
    pen.Line(-5, 21, -6, 29, 1.6f, kWhite);
    pen.Line(5, 21, 6, 29, 1.6f, kWhite);
    pen.Rect(-3, 9, 3, 13, Shade(kTile, 0.9f));  // pocket
    pen.Triangle(-4.5f, 30, 4.5f, 30, 0, 26, kYellow);
}

void DrawDress1(const Pen& pen) {  // T-shirt with a stripe
    Shirt(pen, kTintBase);
    pen.Rect(-9.5f, 14, 9.5f, 18, kTintShade);
    pen.Triangle(-4, 30, 4, 30, 0, 26.5f, kTintShade);
}

void DrawDress2(const Pen& pen) {  // dress with a flared skirt
    pen.Quad({-13, -1, 13, -1, 8, 15, -8, 15}, kTintBase);
    pen.Rect(-13, -1, 13, 1.5f, kTintShade);
    Shirt(pen, kTintBase, 13);
    pen.Rect(-9, 13, 9, 16, kTintShade);  // belt
}

void DrawDress3(const Pen& pen) {  // hoodie with a zip and pockets
    Shirt(pen, kTintShade);
    pen.Rect(-9.5f, 4, 9.5f, 8, Shade(kTintShade, 0.9f));
    pen.Rect(-0.6f, 4, 0.6f, 30, kTintBase);
    pen.RoundRect(-7, 9, -2, 15, 1.5f, kTintBase);
    pen.RoundRect(2, 9, 7, 15, 1.5f, kTintBase);
    pen.Ellipse(0, 30, 7, 3, kTintBase, 12);  // hood
}

void DrawDress4(const Pen& pen) {  // striped shirt
    Shirt(pen, kTintBase);
    for (float y = 7; y < 28; y += 6) pen.Rect(-9.5f, y, 9.5f, y + 2.5f, kTintShade);
}

void DrawDressCook(const Pen& pen) {  // chef's jacket, double-buttoned
    Shirt(pen, kWhite);
    pen.Rect(-9.5f, 4, 9.5f, 6, kTintShade);
    for (float y = 10; y < 28; y += 6) {
        pen.Circle(-3, y, 1.3f, kInk, 8);
        pen.Circle(3, y, 1.3f, kInk, 8);
    }
    pen.Rect(-5, 28, 5, 30, kRed);  // neckerchief
}

// Hair, in the hair's frame: the head's centre is at (kHeadX, kHeadY - kHairY).
constexpr float kHx = kHeadX, kHy = kHeadY - kHairY;

// The cap over the top and back of the head, leaving the face (front, +x) free: an arc from
// `front` degrees (0 is straight ahead) round over the top to `back` degrees, `lift` above the
// scalp at the crown.
void HairCap(const Pen& pen, Rgba8 c, float lift, float front = 20, float back = 215) {
    std::vector<float> arc;
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
        const float deg = front + (back - front) * static_cast<float>(i) / kSteps;
        const float a = deg * 3.14159265f / 180.0f;
        const float r = kHeadR + 1.3f + lift * std::max(0.0f, std::sin(a));
        arc.push_back(kHx + r * std::cos(a));
        arc.push_back(kHy + r * std::sin(a));
    }
    pen.Polygon(arc, c);
}

void DrawHair0(const Pen& pen) {  // the workers' short dark hair, a fringe over the brow
    HairCap(pen, kHairDark, 1.5f);
    pen.Triangle(kHx + 1, kHy + 6, kHx + 10.5f, kHy + 4, kHx + 8, kHy + 9.5f, kHairDark);
    pen.Rect(kHx - 4.5f, kHy - 5, kHx - 2.5f, kHy + 1, kHairDark);  // sideburn
}

void DrawHair1(const Pen& pen) {  // short with a spiky top
    HairCap(pen, kTintBase, 1.5f, 30, 200);
    for (int i = 0; i < 5; ++i) {
        const float x = kHx - 7 + 3.5f * static_cast<float>(i);
        pen.Triangle(x - 2.5f, kHy + 8.5f, x + 2.5f, kHy + 8.5f, x + 1, kHy + 14, kTintBase);
    }
    pen.Line(kHx - 4, kHy + 9, kHx + 4, kHy + 10, 1.2f, kTintShade);
}

void DrawHair2(const Pen& pen) {  // long, down the back, with a fringe
    pen.RoundRect(kHx - kHeadR - 2, kHy - 17, kHx - 3, kHy + 4, 4, kTintShade);
    HairCap(pen, kTintBase, 2.5f, 15, 235);
    pen.Quad({kHx + 2, kHy + 4, kHx + 11.5f, kHy + 2.5f, kHx + 10, kHy + 9, kHx + 2, kHy + 10},
             kTintBase);
    pen.Circle(kHx - 9, kHy + 6, 2.6f, kPink, 10);  // hair clip, untinted pink under the tint
}

void DrawHair3(const Pen& pen) {  // curly
    const float curls[][2] = {{-9, 1},    {-9, 6},   {-6, 10}, {-1, 12},
                              {4, 11.5f}, {8.5f, 8}, {-7, -3}, {-10, -3}};
    for (const auto& c : curls) pen.Circle(kHx + c[0], kHy + c[1], 4.3f, kTintShade, 12);
    for (const auto& c : curls)
        pen.Circle(kHx + c[0] + 0.4f, kHy + c[1] + 0.5f, 3.3f, kTintBase, 12);
}

void DrawHairBald(const Pen& pen) {  // a ring of hair round the back
    pen.RoundRect(kHx - kHeadR - 1.4f, kHy - 4, kHx - 4, kHy + 3, 2.5f, kTintShade);
    pen.Ellipse(kHx + 2, kHy + 8.5f, 3.5f, 1.2f, WithAlpha(kWhite, 150), 10);  // shine
}

void DrawCookHat(const Pen& pen) {
    pen.Circle(-4.5f, 9, 6, kTintShade, 16);
    pen.Circle(5, 9.5f, 6.5f, kTintShade, 16);
    pen.Circle(0, 14, 7.5f, kWhite, 18);
    pen.Circle(-4.5f, 9.5f, 5.4f, kWhite, 16);
    pen.Circle(5, 10, 5.8f, kWhite, 16);
    pen.RoundRect(-8.5f, -3, 9.5f, 4.5f, 1.5f, kTintShade);
    pen.Rect(-8.5f, -1, 9.5f, 1, kWhite);
}

void DrawCoinCarry(const Pen& pen) { CoinFace(pen, 0, 0, 6.5f); }

void DrawTray(const Pen& pen) {
    // A tray held flat, with a burger box and a drink.
    pen.Quad({-13, -2, 12, -2, 13, 1.5f, -12, 1.5f}, Shade(kSteel, 0.8f));
    pen.Rect(-13, -3, 12, -2, Shade(kSteel, 0.6f));
    pen.RoundRect(-10, 1, 1, 8, 1.5f, kRed);
    pen.Rect(-10, 5.5f, 1, 6.5f, kYellow);
    Cola(pen, 6.5f, 7.5f, 6.5f);
}

// A thought bubble of radius r round (0, 0), with two small puffs trailing towards (tx, ty).
void Bubble(const Pen& pen, float r, float tx, float ty, Rgba8 fill, Rgba8 edge) {
    const float puffs[][2] = {{-0.62f, 0.5f}, {0.1f, 0.78f},   {0.7f, 0.35f},
                              {0.6f, -0.5f},  {-0.2f, -0.72f}, {-0.75f, -0.25f}};
    for (const auto& p : puffs) pen.Circle(p[0] * r, p[1] * r, r * 0.45f + 1.2f, edge, 14);
    pen.Circle(tx * 0.55f, ty * 0.55f, r * 0.2f + 1.2f, edge, 12);
    pen.Circle(tx, ty, r * 0.12f + 1.2f, edge, 10);
    pen.Circle(0, 0, r + 1.2f, edge, 24);
    for (const auto& p : puffs) pen.Circle(p[0] * r, p[1] * r, r * 0.45f, fill, 14);
    pen.Circle(tx * 0.55f, ty * 0.55f, r * 0.2f, fill, 12);
    pen.Circle(tx, ty, r * 0.12f, fill, 10);
    pen.Circle(0, 0, r, fill, 24);
}

// The client's bubble sits at (30, 90) from the feet: its tail points at the head.
void DrawDreamBubble(const Pen& pen) { Bubble(pen, 17, -22, -27, kWhite, Shade(kInk, 1.6f)); }
void DrawDreamBurger(const Pen& pen) { Burger(pen, 0, 0, 11); }
void DrawDreamFries(const Pen& pen) { Fries(pen, 0, 0, 11); }
void DrawDreamCola(const Pen& pen) { Cola(pen, 0, 0, 11); }
void DrawDreamIceCream(const Pen& pen) { IceCream(pen, 0, 0, 11); }

// The manager's bubble at (-40, 80), tinted with the skill colour: it trails to the head.
void DrawManagerDream(const Pen& pen) {
    Bubble(pen, 12, 22, -24, kWhite, kTintShade);
    Star(pen, 0, 0, 7, 3, kTintShade);
}

// The slot beside a building before a manager is hired: a pale figure on a ring, with a plus.
void DrawEmptyManager(const Pen& pen) {
    pen.Ellipse(0, 0, 24, 8, WithAlpha(kWhite, 110), 24);
    pen.Ellipse(0, 0, 20, 6, WithAlpha(kGrassDark, 140), 24);
    const Rgba8 ghost = WithAlpha(kNavy, 110);
    pen.RoundRect(-9, 2, 9, 40, 5, ghost);
    pen.Circle(0, 49, 10, ghost, 20);
    RimCircle(pen, 14, 62, 8, 1.5f, kGreen, kWhite);
    pen.Rect(10, 60.8f, 18, 63.2f, kWhite);
    pen.Rect(12.8f, 58, 15.2f, 66, kWhite);
}

// --- Managers ---------------------------------------------------------------------------
// Each manager of the catalogue has a look; it makes both the roster's picture (named as the
// manager's icon) and the figure that stands beside a building once he is hired.

enum class Top { Short, Bald, Long, Mohawk, Bun, Side, Curly };
enum class Hat { None, TopHat, Sombrero, Cap, CapBack, Beanie, HardHat };
enum Extra : unsigned {
    kMoustache = 1,
    kBeard = 2,
    kGlasses = 4,
    kMonocle = 8,
    kMask = 16,
    kHeadMirror = 32,
    kBowTie = 64,
    kTie = 128,
    kStripes = 256,
    kApron = 512,
    kStuds = 1024,
    kLapels = 2048,
};

struct Look {
    std::string_view icon;
    Rgba8 skin;
    Top top;
    Rgba8 hair;
    Hat hat;
    Rgba8 hatColour;
    Rgba8 shirt;
    Rgba8 backdrop;
    unsigned extras;
};

constexpr Rgba8 kTan{214, 158, 110, 255}, kDarkSkin{150, 100, 70, 255};
constexpr Rgba8 kBlond{250, 214, 110, 255}, kGinger{214, 104, 50, 255};
constexpr Rgba8 kBlack{44, 40, 48, 255};

constexpr Look kLooks[] = {
    {"Aristocrat", kSkin, Top::Side, kWhite, Hat::TopHat, kBlack, kPurple, kYellow,
     kMoustache | kMonocle | kBowTie | kLapels},
    {"Bodybuilder", kTan, Top::Bald, kHairDark, Hat::None, kBlack, kRed, kOrange, 0},
    {"Doctor", kSkin, Top::Short, kHairDark, Hat::None, kBlack, kWhite, kTeal,
     kGlasses | kHeadMirror | kLapels},
    {"Hooligan", kSkin, Top::Short, kGinger, Hat::CapBack, kGreen, kGreen, kRed, kStripes},
    {"Mexican", kTan, Top::Short, kBlack, Hat::Sombrero, kYellow, kRed, kGreen, kMoustache},
    {"Nerd", kSkin, Top::Side, kHairDark, Hat::None, kBlack, kBlue, kPurple, kGlasses | kBowTie},
    {"Punker", kSkin, Top::Mohawk, kPink, Hat::None, kBlack, kBlack, kYellow, kStuds},
    {"Regular", kSkin, Top::Short, kHairDark, Hat::None, kBlack, kBlue, kGreen, 0},
    {"Robber", kSkin, Top::Short, kBlack, Hat::Beanie, kBlack, kWhite, kBlue, kMask | kStripes},
    {"Secretary", kSkin, Top::Bun, kBlond, Hat::None, kBlack, kPink, kTeal, kGlasses},
    {"Trucker", kTan, Top::Short, kHairDark, Hat::Cap, kRed, kRed, kBlue, kBeard | kStripes},
    {"Skater", kDarkSkin, Top::Curly, kBlack, Hat::None, kBlack, kOrange, kPurple, 0},
    {"Worker", kSkin, Top::Short, kHairDark, Hat::HardHat, kYellow, kOrange, kBlue, kApron},
};

// The standing figures' sprites, in the order of kLooks.
constexpr std::string_view kFigureNames[] = {
    "figureAristocrat", "figureBodybuilder", "figureDoctor",  "figureHooligan", "figureMexican",
    "figureNerd",       "figurePunker",      "figureRegular", "figureRobber",   "figureSecretary",
    "figureTrucker",    "figureSkater",      "figureWorker",
};
static_assert(std::size(kFigureNames) == std::size(kLooks));

// The eyes of the head below, open: at (-3.8, 1) and (3.8, 1).
void OpenEyes(const Pen& pen) {
    for (float x : {-3.8f, 3.8f}) {
        pen.Ellipse(x, 1, 1.3f, 1.8f, kInk, 10);
        pen.Circle(x + 0.4f, 1.7f, 0.45f, kWhite, 6);
    }
}

// Shut: a lash line each, curved down.
void ShutEyes(const Pen& pen) {
    for (float x : {-3.8f, 3.8f})
        Polyline(pen, {x - 1.7f, 1.3f, x, 0.4f, x + 1.7f, 1.3f}, 0.9f, kInk);
}

// The head, front on, centre (0, 0), radius 10. Without `eyes` the eyes are left for a sprite
// of their own (the standing figure blinks).
void ManagerHead(const Pen& pen, const Look& m, bool eyes = true) {
    const Rgba8 edge = Shade(m.skin, 0.75f);
    if (m.top == Top::Bun) pen.Circle(0, 11, 5.5f, m.hair, 14);
    if (m.top == Top::Long) pen.RoundRect(-11.5f, -9, 11.5f, 6, 4, m.hair);
    pen.Circle(-10, -0.5f, 2.8f, edge, 10);
    pen.Circle(10, -0.5f, 2.8f, edge, 10);
    RimCircle(pen, 0, 0, 10, 1.1f, m.skin, edge);
    if (m.extras & kBeard) pen.Ellipse(0, -5.5f, 8, 5.5f, m.hair, 16);
    // Eyes, mouth, cheeks.
    if (eyes)
        for (float x : {-3.8f, 3.8f}) pen.Ellipse(x, 1, 1.3f, 1.8f, kInk, 10);
    pen.Line(-2.5f, -4.5f, 2.5f, -4.5f, 1.3f, Shade(kRed, 0.7f));
    for (float x : {-6.5f, 6.5f}) pen.Circle(x, -2.5f, 1.8f, WithAlpha(kPink, 140), 10);
    if (m.extras & kMoustache) {
        pen.Ellipse(-2.4f, -2.6f, 3, 1.4f, m.hair == kWhite ? kTintShade : m.hair, 10);
        pen.Ellipse(2.4f, -2.6f, 3, 1.4f, m.hair == kWhite ? kTintShade : m.hair, 10);
    }
    if (m.extras & kGlasses) {
        for (float x : {-3.8f, 3.8f}) {
            pen.Circle(x, 1, 3.2f, kInk, 14);
            pen.Circle(x, 1, 2.3f, WithAlpha(kGlass, 200), 14);
            if (eyes) pen.Ellipse(x, 1, 1.1f, 1.5f, kInk, 8);
        }
        pen.Rect(-0.8f, 1.2f, 0.8f, 2, kInk);
    }
    if (m.extras & kMonocle) {
        pen.Circle(3.8f, 1, 3.3f, kGold, 14);
        pen.Circle(3.8f, 1, 2.4f, WithAlpha(kGlass, 200), 14);
        if (eyes) pen.Ellipse(3.8f, 1, 1.1f, 1.5f, kInk, 8);
    }
    if (m.extras & kMask) {
        pen.RoundRect(-9.8f, -0.8f, 9.8f, 3.6f, 1.5f, kBlack);
        for (float x : {-3.8f, 3.8f}) pen.Ellipse(x, 1.3f, 1.6f, 1.2f, kWhite, 10);
    }
    // Hair on top.
    switch (m.top) {
        case Top::Short:
        case Top::Long:
        case Top::Bun:
            pen.Ellipse(0, 6.5f, 10.6f, 5.2f, m.hair, 20);
            pen.Rect(-10.6f, 3, -8, 6.5f, m.hair);
            pen.Rect(8, 3, 10.6f, 6.5f, m.hair);
            break;
        case Top::Side:
            pen.Ellipse(0, 6.5f, 10.6f, 5.2f, m.hair, 20);
            pen.Triangle(-10.6f, 5, -2, 10, -10.6f, 1.5f, m.hair);
            pen.Line(-3, 10.2f, -1, 6.5f, 1, Shade(m.hair, 0.8f));
            break;
        case Top::Mohawk:
            for (int i = 0; i < 4; ++i) {
                const float y = 3 + 3.2f * static_cast<float>(i);
                pen.Triangle(-2.6f, y + 5, 2.6f, y + 5, 0, y + 12, m.hair);
            }
            pen.Rect(-2.6f, 6, 2.6f, 10.5f, m.hair);
            break;
        case Top::Curly:
            for (float x = -9; x <= 9; x += 4.5f)
                pen.Circle(x, 7 + (x == 0 ? 2.5f : 0), 4.2f, m.hair, 12);
            break;
        case Top::Bald:
            pen.Ellipse(-3, 6.5f, 2.5f, 1.2f, WithAlpha(kWhite, 140), 10);
            break;
    }
    if (m.extras & kHeadMirror) {
        pen.Rect(-10, 6.5f, 10, 8, kInk);
        RimCircle(pen, 0, 8, 3.5f, 0.8f, kGlass, kSteel);
    }
    // Hats.
    const Rgba8 h = m.hatColour;
    switch (m.hat) {
        case Hat::None:
            break;
        case Hat::TopHat:
            pen.RoundRect(-13, 6.5f, 13, 9, 1.2f, h);
            pen.Rect(-8, 8, 8, 24, h);
            pen.Rect(-8, 10, 8, 13, kRed);
            break;
        case Hat::Sombrero:
            pen.Ellipse(0, 7.5f, 22, 4.5f, Shade(h, 0.85f), 28);
            pen.Ellipse(0, 8.5f, 20, 3.5f, h, 28);
            pen.Quad({-7, 8, 7, 8, 5, 19, -5, 19}, h);
            pen.Ellipse(0, 19, 5, 2, h, 12);
            pen.Rect(-7, 9, 7, 11, kRed);
            break;
        case Hat::Cap:
        case Hat::CapBack:
            pen.Ellipse(0, 7.5f, 10.8f, 6, h, 20);
            pen.Rect(-10.8f, 5, 10.8f, 7.5f, h);
            if (m.hat == Hat::Cap)
                pen.Ellipse(5, 5, 9, 2.2f, Shade(h, 0.75f), 16);
            else
                pen.Ellipse(-9, 6, 5, 2, Shade(h, 0.75f), 12);
            pen.Circle(0, 13.2f, 1.4f, kWhite, 8);
            break;
        case Hat::Beanie:
            pen.Ellipse(0, 7, 10.8f, 7, h, 20);
            pen.RoundRect(-11, 3.5f, 11, 7.5f, 1.5f, Shade(h, 1.4f));
            pen.Circle(0, 14.5f, 2.5f, Shade(h, 1.6f), 10);
            break;
        case Hat::HardHat:
            pen.Ellipse(0, 7, 11, 7.5f, h, 20);
            pen.RoundRect(-13, 4.5f, 13, 7.5f, 1.5f, Shade(h, 0.85f));
            pen.Rect(-1.2f, 7, 1.2f, 14.3f, Shade(h, 1.15f));
            break;
    }
}

// Shoulders and chest, from y0 down to y1 (y0 > y1), half-width w.
void ManagerChest(const Pen& pen, const Look& m, float w, float y0, float y1) {
    const Rgba8 shirt = m.shirt;
    pen.RoundRect(-w, y1, w, y0, w * 0.35f, shirt);
    if (m.extras & kStripes)
        for (float y = y1 + 3; y < y0 - 3; y += 5) pen.Rect(-w, y, w, y + 2, Shade(shirt, 0.8f));
    if (m.extras & kLapels) {
        pen.Triangle(-w * 0.4f, y0, 0, y0, 0, y1 + (y0 - y1) * 0.2f, kWhite);
        pen.Triangle(0, y0, w * 0.4f, y0, 0, y1 + (y0 - y1) * 0.2f, kWhite);
    }
    if (m.extras & kApron) pen.Rect(-w * 0.5f, y1, w * 0.5f, y0 - (y0 - y1) * 0.3f, kYellow);
    if (m.extras & kStuds)
        for (float x : {-0.7f, -0.45f, 0.45f, 0.7f}) pen.Circle(x * w, y0 - 3, 1.2f, kSteel, 8);
    if (m.extras & kBowTie) {
        pen.Triangle(0, y0 - 2, -4, y0, -4, y0 - 4.5f, kRed);
        pen.Triangle(0, y0 - 2, 4, y0 - 4.5f, 4, y0, kRed);
    }
    pen.Rect(-2.2f, y0 - 1, 2.2f, y0 + 1.5f, Shade(m.skin, 0.85f));  // neck
}

template <int i>
void DrawManagerPortrait(const Pen& pen) {
    const Look& m = kLooks[i];
    pen.RoundRect(-40, -40, 40, 40, 12, Shade(m.backdrop, 1.25f));
    pen.Circle(0, 2, 30, WithAlpha(kWhite, 90), 32);
    ManagerChest(pen, m, 26, -14, -40);
    ManagerHead(pen.Transformed(0, -2, 1.6f, 1.6f), m);
}

// The hired manager beside his building: feet at the position, about as tall as a walker.
template <int i>
void DrawManagerFigure(const Pen& pen) {
    const Look& m = kLooks[i];
    Shadow(pen, 0, 0, 14, 4.5f);
    pen.RoundRect(-7.5f, 3, -0.5f, 20, 2, kTrousers);
    pen.RoundRect(0.5f, 3, 7.5f, 20, 2, Shade(kTrousers, 0.88f));
    pen.Ellipse(-4.5f, 2.5f, 4.5f, 2.6f, kShoe, 12);
    pen.Ellipse(4.5f, 2.5f, 4.5f, 2.6f, kShoe, 12);
    const float w = m.icon == "Bodybuilder" ? 13 : 10;
    for (float side : {-1.0f, 1.0f}) {
        pen.Line(side * (w - 1), 36, side * (w + 2), 22, 5, m.shirt);
        pen.Circle(side * (w + 2), 21, 3, m.skin, 10);
    }
    ManagerChest(pen, m, w, 38, 17);
    ManagerHead(pen.Transformed(0, 47), m, false);
}

// The standing figure's eyes, from the centre of its head (47 above the feet): they blink
// (ManagerGlaza).
void DrawManagerEyesOpen(const Pen& pen) { OpenEyes(pen); }
void DrawManagerEyesShut(const Pen& pen) { ShutEyes(pen); }

template <std::size_t... I>
void AddManagers(std::vector<Entry>& out, std::index_sequence<I...>) {
    (out.push_back(Boxed(kLooks[I].icon, DrawManagerPortrait<I>, -40, -40, 40, 40)), ...);
    (out.push_back(Boxed(kFigureNames[I], DrawManagerFigure<I>, -24, -6, 24, 86)), ...);
}

}  // namespace

void AddPeopleArt(std::vector<Entry>& out) {
    // Boxes in each part's own frame (see the offsets above).
    const Entry entries[] = {
        Boxed("unitBody", DrawUnitBody, -18, -5, 18, 59),
        Boxed("dress0", DrawDress0, -15, -2, 15, 32),
        Boxed("dress1", DrawDress1, -15, -2, 15, 32),
        Boxed("dress2", DrawDress2, -15, -2, 15, 32),
        Boxed("dress3", DrawDress3, -15, -2, 15, 34),
        Boxed("dress4", DrawDress4, -15, -2, 15, 32),
        Boxed("dressCook", DrawDressCook, -15, -2, 15, 32),
        Boxed("hair0", DrawHair0, -13, -8, 14, 14),
        Boxed("hair1", DrawHair1, -13, -8, 14, 17),
        Boxed("hair2", DrawHair2, -13, -18, 14, 15),
        Boxed("hair3", DrawHair3, -15, -9, 15, 18),
        Boxed("hairBald", DrawHairBald, -13, -6, 14, 12),
        Boxed("cookHat", DrawCookHat, -13, -4, 14, 23),
        Boxed("coinCarry", DrawCoinCarry, -7, -7, 7, 7),
        Boxed("tray", DrawTray, -14, -4, 14, 16),
        Boxed("dreamBubble", DrawDreamBubble, -27, -31, 27, 27),
        Boxed("dreamBurger", DrawDreamBurger, -13, -12, 13, 12),
        Boxed("dreamFries", DrawDreamFries, -13, -12, 13, 12),
        Boxed("dreamCola", DrawDreamCola, -13, -12, 13, 12),
        Boxed("dreamIceCream", DrawDreamIceCream, -13, -12, 13, 12),
        Boxed("managerDream", DrawManagerDream, -19, -28, 26, 19),
        Boxed("emptyManager", DrawEmptyManager, -25, -9, 25, 72),
        Boxed("managerEyesOpen", DrawManagerEyesOpen, -7, -3, 7, 5),
        Boxed("managerEyesShut", DrawManagerEyesShut, -7, -3, 7, 5),
    };
    out.insert(out.end(), std::begin(entries), std::end(entries));
    AddManagers(out, std::make_index_sequence<std::size(kLooks)>());
}

}  // namespace game::art
