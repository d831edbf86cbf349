// The warehouse truck and the bank's armoured car, one sprite per driving diagonal of the
// isometric city: rU drives up-right, rD down-right, lU up-left, lD down-left. The left-hand
// views are the right-hand ones mirrored.
//
// The vehicle's position is the middle of its footprint on the ground. Its load shows as a
// stack of coins on the deck (the car template's coin groups at (+-14, 20..44)), so the deck's
// top lies round y 10..24 at x = +-14 in every view.
#include "game/art/Kinds.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace game::art {
namespace {

using namespace colour;

struct Look {
    Rgba8 cabin;
    Rgba8 body;
    Rgba8 stripe;
    bool armoured;
};

constexpr Look kTruck{kOrange, kBlue, kYellow, false};
constexpr Look kArmoured{kNavy, Shade(kSteel, 0.95f), kGold, true};

void Wheel(const Pen& pen, IsoPoint c) {
    pen.Ellipse(c.x, c.y, 5, 5.5f, kInk, 14);
    pen.Ellipse(c.x + 0.6f, c.y + 0.3f, 2.2f, 2.5f, kSteel, 10);
}

void QuadOn(const Pen& pen, IsoPoint a, IsoPoint b, IsoPoint c, IsoPoint d, Rgba8 col) {
    pen.Quad({a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y}, col);
}

// The cargo part, s0..s1 along the car, across t0..t1, up to z1.
void Cargo(const Pen& pen, const Look& look, float s0, float s1, float t0, float t1, float z1) {
    IsoBlock(pen, s0, s1, t0, t1, 3, z1, look.body);
    if (look.armoured) {
        // Gold band and a star on the long side, rivets on the roof's edge.
        QuadOn(pen, Iso(s0, t0, 9), Iso(s1, t0, 9), Iso(s1, t0, 12), Iso(s0, t0, 12), look.stripe);
        const IsoPoint star = Iso((s0 + s1) / 2, t0, 17);
        Star(pen, star.x, star.y, 3.6f, 1.5f, look.stripe);
        IsoFloor(pen, s0 + 2, s1 - 2, t0 + 2, t1 - 2, z1, Shade(look.body, 1.2f));
    } else {
        // An open deck of planks inside low walls.
        IsoFloor(pen, s0 + 2, s1 - 2, t0 + 2, t1 - 2, z1, kWood);
        for (float s = s0 + 8; s < s1 - 4; s += 8)
            QuadOn(pen, Iso(s, t0 + 2, z1), Iso(s + 0.8f, t0 + 2, z1), Iso(s + 0.8f, t1 - 2, z1),
                   Iso(s, t1 - 2, z1), Shade(kWood, 0.8f));
        QuadOn(pen, Iso(s0, t0, 9), Iso(s1, t0, 9), Iso(s1, t0, 11), Iso(s0, t0, 11), look.stripe);
    }
}

// Driving up-right (+s): the rear and the left flank face the viewer.
void DrawUp(const Pen& pen, const Look& look) {
    const IsoPoint sh = Iso(2, 0);
    Shadow(pen, sh.x, sh.y - 2, 40, 16);
    // Cabin first: it is the far end.
    IsoBlock(pen, 14, 30, -11, 11, 3, 24, look.cabin);
    QuadOn(pen, Iso(17, -11, 14), Iso(27, -11, 14), Iso(27, -11, 21), Iso(17, -11, 21),
           Shade(kGlass, 0.95f));
    Cargo(pen, look, -26, 14, -12, 12, look.armoured ? 21 : 16);
    // Rear doors and lights.
    QuadOn(pen, Iso(-26, 0.3f, 5), Iso(-26, -0.3f, 5), Iso(-26, -0.3f, 15), Iso(-26, 0.3f, 15),
           Shade(look.body, 0.6f));
    const IsoPoint l = Iso(-26, 10, 6), r = Iso(-26, -10, 6);
    pen.Rect(l.x - 1, l.y - 1, l.x + 1.5f, l.y + 1.5f, kRed);
    pen.Rect(r.x - 1.5f, r.y - 1, r.x + 1, r.y + 1.5f, kRed);
    Wheel(pen, Iso(-17, -12.5f, 3));
    Wheel(pen, Iso(21, -11.5f, 3));
}

// Driving down-right (-t): the cabin's front and the left flank face the viewer.
void DrawDown(const Pen& pen, const Look& look) {
    const IsoPoint sh = Iso(0, -2);
    Shadow(pen, sh.x, sh.y - 2, 40, 16);
    Cargo(pen, look, -12, 12, -14, 26, look.armoured ? 21 : 16);
    IsoBlock(pen, -11, 11, -30, -14, 3, 24, look.cabin);
    // Windscreen, bumper and headlights on the front, a side window.
    QuadOn(pen, Iso(-9, -30, 13), Iso(9, -30, 13), Iso(9, -30, 21), Iso(-9, -30, 21), kGlass);
    QuadOn(pen, Iso(-11, -30, 3), Iso(11, -30, 3), Iso(11, -30, 6), Iso(-11, -30, 6), kSteel);
    for (float s : {-7.0f, 7.0f}) {
        const IsoPoint h = Iso(s, -30, 8.5f);
        pen.Ellipse(h.x, h.y, 2, 1.6f, kYellow, 10);
    }
    QuadOn(pen, Iso(-11, -17, 14), Iso(-11, -27, 14), Iso(-11, -27, 21), Iso(-11, -17, 21),
           Shade(kGlass, 0.8f));
    Wheel(pen, Iso(-12.5f, 16, 3));
    Wheel(pen, Iso(-11.5f, -22, 3));
}

void DrawTruckRU(const Pen& pen) { DrawUp(pen, kTruck); }
void DrawTruckRD(const Pen& pen) { DrawDown(pen, kTruck); }
void DrawTruckLU(const Pen& pen) { DrawUp(pen.Transformed(0, 0, -1, 1), kTruck); }
void DrawTruckLD(const Pen& pen) { DrawDown(pen.Transformed(0, 0, -1, 1), kTruck); }
void DrawArmouredRU(const Pen& pen) { DrawUp(pen, kArmoured); }
void DrawArmouredRD(const Pen& pen) { DrawDown(pen, kArmoured); }
void DrawArmouredLU(const Pen& pen) { DrawUp(pen.Transformed(0, 0, -1, 1), kArmoured); }
void DrawArmouredLD(const Pen& pen) { DrawDown(pen.Transformed(0, 0, -1, 1), kArmoured); }

// One coin of a vehicle's load; the template stacks them 6 units apart.
void DrawCoinStack(const Pen& pen) { CoinFlat(pen, 0, 0, 6.5f); }

}  // namespace

void AddVehicleArt(std::vector<Entry>& out) {
    // Up views reach further right (the cabin), down views further left (the cargo's back);
    // mirrored views swap the sides.
    const Entry entries[] = {
        Boxed("truck_rU", DrawTruckRU, -44, -26, 46, 52),
        Boxed("truck_rD", DrawTruckRD, -44, -26, 46, 52),
        Boxed("truck_lU", DrawTruckLU, -46, -26, 44, 52),
        Boxed("truck_lD", DrawTruckLD, -46, -26, 44, 52),
        Boxed("armoured_rU", DrawArmouredRU, -44, -26, 46, 52),
        Boxed("armoured_rD", DrawArmouredRD, -44, -26, 46, 52),
        Boxed("armoured_lU", DrawArmouredLU, -46, -26, 44, 52),
        Boxed("armoured_lD", DrawArmouredLD, -46, -26, 44, 52),
        Boxed("coinStack", DrawCoinStack, -7, -7, 7, 5),
    };
    out.insert(out.end(), std::begin(entries), std::end(entries));
}

}  // namespace game::art
