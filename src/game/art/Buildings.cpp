// The production buildings and what stands on their plots: the restaurant floor, the
// warehouse, the bank, a floor's construction site, the unlock button's empty lot, the coin
// piles and the level-up arrows, the buildings' open-upgrade button and the site's slider.
//
// Each building is drawn from its template's origin, in the template's units, so the sprite
// sits at the template's root:
// - a floor's origin is the road point in the middle of its road quarter; the restaurant stands
//   behind the pavement (y 46 up), clients queue at the counter (y 60), workers walk in front
//   of the kitchen wall (y 150), the pile is on the counter's left end (-200, 90);
// - the warehouse's origin is its quarter's centre, the road 240 below; the pile stands on a
//   pallet in the open bay (-120, 40);
// - the bank's origin is its quarter's centre, the road 240 above; its cars stop at the
//   garage (60, 40) and drive up the drive to the road.
// Walkers, vehicles, coins and labels draw over the buildings.
#include "game/art/Kinds.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace game::art {
namespace {

using namespace colour;

// Where buildings on a road quarter begin: the back edge of the road's pavement.
constexpr float kPlotFront = 46;

void Awning(const Pen& pen, float x0, float x1, float y0, float y1, Rgba8 a, Rgba8 b) {
    const int stripes = static_cast<int>((x1 - x0) / 30);
    const float w = (x1 - x0) / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float x = x0 + w * static_cast<float>(i);
        const Rgba8 c = i % 2 ? b : a;
        pen.Quad({x, y0, x + w, y0, x + w - 3, y1, x - 3, y1}, c);
        pen.Ellipse(x + w / 2, y0, w / 2, 5, c, 12);
    }
}

void Window(const Pen& pen, float x0, float y0, float x1, float y1, Rgba8 frame) {
    pen.Rect(x0 - 2, y0 - 2, x1 + 2, y1 + 2, frame);
    pen.Rect(x0, y0, x1, y1, kGlass);
    pen.Quad({x0, y0 + (y1 - y0) * 0.55f, x0 + (x1 - x0) * 0.45f, y1, x0 + (x1 - x0) * 0.2f, y1, x0,
              y1 - (y1 - y0) * 0.2f},
             Shade(kGlass, 1.12f));
    pen.Rect((x0 + x1) / 2 - 1, y0, (x0 + x1) / 2 + 1, y1, frame);
}

// --- Restaurant floor -------------------------------------------------------------------

void DrawFloorBuilding(const Pen& pen) {
    const float x0 = -310, x1 = 300, top = 250, depth = 44;
    // Shell: walls, then the open front showing the inside.
    FrontBlock(pen, x0, kPlotFront, x1, top, depth, kBrick);
    // Dining floor: tiles in rows.
    pen.Rect(-275, kPlotFront, 265, 140, kTile);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 18; ++col)
            if ((row + col) % 2 == 0) {
                const float y = kPlotFront + 13.5f * static_cast<float>(row);
                const float x = -275 + 30 * static_cast<float>(col);
                pen.Rect(x, y, x + 30, y + 13.5f, Shade(kTile, 0.9f));
            }
    // Kitchen wall with a tiled band, the grill, the fryer, the drinks machine, the menu.
    pen.Rect(-275, 140, 265, 236, kPlaster);
    pen.Rect(-275, 140, 265, 146, Shade(kPlaster, 0.8f));
    for (float x = -275; x < 265; x += 18) pen.Rect(x, 170, x + 16, 184, Shade(kTeal, 1.3f));
    FrontBlock(pen, -250, 140, -160, 178, 8, kSteel);  // grill
    pen.Rect(-244, 172, -166, 176, kRed);
    pen.Quad({-258, 206, -152, 206, -166, 226, -244, 226}, Shade(kSteel, 1.1f));  // hood
    FrontBlock(pen, -130, 140, -70, 172, 8, Shade(kSteel, 0.9f));                 // fryer
    pen.Rect(-124, 160, -76, 168, kYellow);
    FrontBlock(pen, 180, 140, 240, 222, 8, kRed);  // drinks machine
    for (int i = 0; i < 3; ++i) {
        const float x = 186 + 18 * static_cast<float>(i);
        pen.Rect(x, 186, x + 12, 212, Shade(kRed, 0.6f));
        pen.Rect(x + 2, 190, x + 10, 196, i == 0 ? kOrange : i == 1 ? kGreen : kPurple);
    }
    pen.RoundRect(-60, 192, 120, 232, 4, kInk);  // menu board
    Burger(pen, -30, 212, 13);
    Fries(pen, 30, 212, 13);
    Cola(pen, 90, 212, 13);
    // Counter between the queue and the kitchen, with the pile's end and a till.
    FrontBlock(pen, -236, 70, 236, 104, 14, kRed);
    pen.Rect(-236, 96, 236, 104, kYellow);
    FrontBlock(pen, 130, 104, 166, 122, 8, kInk);  // till
    pen.Rect(134, 114, 162, 120, kTeal);
    // Pillars, the header and the awning over the opening.
    pen.Rect(x0, kPlotFront, -275, top, Shade(kBrick, 0.92f));
    pen.Rect(265, kPlotFront, x1, top, Shade(kBrick, 0.92f));
    pen.Rect(x0, 236, x1, top, Shade(kBrick, 0.85f));
    Awning(pen, x0 - 8, x1 + 8, 228, 262, kRed, kWhite);
    // Roof: parapet, the plate the level labels sit on, the burger sign.
    FrontBlock(pen, x0, 262, x1, 276, depth, Shade(kBrick, 0.8f));
    pen.RoundRect(-200, 282, 70, 318, 10, WithAlpha(kInk, 170));
    pen.Rect(176, 276, 182, 292, kSteel);
    pen.Rect(246, 276, 252, 292, kSteel);
    pen.RoundRect(140, 288, 290, 340, 12, kYellow);
    pen.RoundRect(146, 294, 284, 334, 9, kOrange);
    Burger(pen, 215, 314, 17);
}

// --- Warehouse --------------------------------------------------------------------------

void DrawStorageBuilding(const Pen& pen) {
    const float x0 = -230, x1 = 220, base = -40, top = 180, depth = 60;
    // Drive from the road to the dock.
    pen.Quad({-90, -200, 110, -200, 90, -70, -70, -70}, kAsphalt);
    pen.Rect(-92, -204, 112, -198, kKerb);
    // Dock platform, walls with ribs, the roof.
    FrontBlock(pen, x0 - 10, base - 32, x1 + 10, base, 24, kConcrete);
    FrontBlock(pen, x0, base, x1, top, depth, Shade(kTeal, 1.05f));
    for (float x = x0 + 12; x < x1; x += 22) pen.Rect(x, base, x + 3, top, Shade(kTeal, 0.9f));
    const IsoPoint d = FrontDepth(depth);
    pen.Quad({x0 - 8, top, x1 + 8, top, x1 + 8 + d.x, top + d.y, x0 - 8 + d.x, top + d.y},
             Shade(kSteel, 1.1f));
    pen.Rect(x0 - 8, top - 8, x1 + 8, top + 2, Shade(kSteel, 0.85f));
    // Roll-up door with yellow and black edges.
    pen.Rect(16, base, 176, 110, Shade(kSteel, 0.9f));
    for (float y = base + 10; y < 104; y += 12) pen.Rect(16, y, 176, y + 3, Shade(kSteel, 0.75f));
    for (float y = base; y < 110; y += 20) {
        pen.Rect(10, y, 16, y + 10, kYellow);
        pen.Rect(10, y + 10, 16, y + 20, kInk);
        pen.Rect(176, y, 182, y + 10, kInk);
        pen.Rect(176, y + 10, 182, y + 20, kYellow);
    }
    // The open coin bay: a lit inside with shelves of crates, the pallet for the pile.
    pen.Rect(-190, base, -30, 140, Shade(kWood, 0.45f));
    pen.Rect(-190, 120, -30, 140, Shade(kWood, 0.35f));
    for (float y : {62.0f, 100.0f}) {
        pen.Rect(-186, y - 4, -34, y, Shade(kWood, 0.75f));
        for (float x = -182; x < -60; x += 36)
            FrontBlock(pen, x, y, x + 22, y + 16, 6, Shade(kWood, 1.05f));
    }
    pen.Rect(-190, base, -30, base + 6, Shade(kConcrete, 0.8f));
    FrontBlock(pen, -150, 22, -50, 38, 12, kWood);
    pen.Rect(-150, 26, -50, 29, Shade(kWood, 0.7f));
    // Sign over the door: a crate.
    pen.RoundRect(40, 124, 152, 168, 8, kWhite);
    FrontBlock(pen, 78, 132, 110, 156, 10, kWood);
    pen.Line(78, 132, 110, 156, 2.5f, Shade(kWood, 0.7f));
    Window(pen, -214, 60, -198, 110, kWhite);
}

// --- Bank -------------------------------------------------------------------------------

void DrawBankBuilding(const Pen& pen) {
    // Drive from the garage up to the road.
    pen.Quad({70, 60, 186, 60, 236, 196, 130, 196}, kAsphalt);
    pen.Line(128, 70, 183, 190, 3, WithAlpha(kRoadLine, 200));
    // Garage wing where the cars unload.
    FrontBlock(pen, 30, -30, 196, 92, 36, kConcrete);
    pen.Rect(48, -30, 178, 66, Shade(kInk, 1.2f));
    for (float y = 44; y < 66; y += 7) pen.Rect(48, y, 178, y + 3, Shade(kSteel, 0.7f));
    pen.Rect(48, 66, 178, 72, kGold);
    // Main hall: steps, columns, pediment with a coin.
    const float x0 = -250, x1 = 30, base = -30, top = 128, depth = 36;
    FrontBlock(pen, x0, base, x1, top, depth, kMarble);
    pen.Rect(-222, base, -58, 104, Shade(kNavy, 1.2f));  // the hall behind the columns
    for (int i = 0; i < 5; ++i) {
        const float x = -230 + 41 * static_cast<float>(i);
        pen.Rect(x, base, x + 18, 106, kWhite);
        pen.Rect(x + 12, base, x + 18, 106, Shade(kMarble, 0.88f));
        pen.Rect(x - 3, 100, x + 21, 108, kMarble);
    }
    pen.Rect(-40, 10, 16, 90, Shade(kNavy, 1.2f));  // door
    pen.Rect(-40, 86, 16, 92, kGold);
    for (int i = 0; i < 3; ++i) {
        const float y = base - 10 * static_cast<float>(i + 1);
        const float inset = 6 * static_cast<float>(2 - i);
        pen.Rect(x0 - 14 + inset, y, x1 + 6 - inset, y + 10, Shade(kMarble, 0.86f - 0.04f * i));
    }
    pen.Rect(x0 - 10, top - 6, x1 + 10, top + 6, Shade(kMarble, 0.9f));
    pen.Triangle(x0 - 10, top + 6, x1 + 10, top + 6, (x0 + x1) / 2, 184, kMarble);
    pen.Triangle(x0 + 16, top + 12, x1 - 16, top + 12, (x0 + x1) / 2, 172, Shade(kMarble, 0.86f));
    CoinFace(pen, (x0 + x1) / 2, 146, 14);
}

// --- Construction site ------------------------------------------------------------------

void DrawBuildSite(const Pen& pen) {
    // Dug plot, half-built walls in scaffolding, a crane, a striped fence at the front.
    pen.Rect(-300, kPlotFront, 290, 200, kSoil);
    for (float x = -280; x < 280; x += 52)
        pen.Ellipse(x + 20, 120 + static_cast<float>(static_cast<int>(x) % 3) * 20, 14, 4,
                    Shade(kSoil, 0.85f), 12);
    FrontBlock(pen, -262, 110, 250, 176, 30, kBrick);
    for (float y = 120; y < 176; y += 14)
        for (float x = -262 + (static_cast<int>(y) % 28 ? 0 : 15); x < 244; x += 30)
            pen.Rect(x, y, x + 26, y + 10, Shade(kBrick, 1.08f));
    pen.Rect(-262, 176, -120, 214, kBrick);  // the corner already higher
    for (float x = -270; x <= 262; x += 76) pen.Rect(x, 100, x + 5, 236, kWood);
    for (float y : {140.0f, 196.0f, 236.0f}) pen.Rect(-276, y - 5, 268, y, Shade(kWood, 0.85f));
    // Crane: mast, jib, counterweight, cable, a beam on the hook.
    for (float y = 120; y < 340; y += 20) {
        pen.Line(214, y, 236, y + 20, 2.5f, kYellow);
        pen.Line(236, y, 214, y + 20, 2.5f, kYellow);
    }
    pen.Rect(210, 110, 216, 344, kOrange);
    pen.Rect(234, 110, 240, 344, kOrange);
    pen.Rect(-120, 330, 290, 340, kOrange);
    pen.Rect(250, 314, 290, 330, kConcrete);
    pen.Line(-80, 330, -80, 270, 1.5f, kInk);
    pen.Rect(-130, 258, -30, 270, kSteel);
    // Fence.
    for (float x = -300; x < 290; x += 20) {
        pen.Rect(x, kPlotFront, x + 10, kPlotFront + 24, kYellow);
        pen.Rect(x + 10, kPlotFront, x + 20, kPlotFront + 24, kInk);
    }
    pen.Rect(-300, kPlotFront + 24, 290, kPlotFront + 28, kWhite);
    for (float x : {-280.0f, 272.0f}) {
        pen.Triangle(x - 9, kPlotFront - 4, x + 9, kPlotFront - 4, x, kPlotFront + 30, kOrange);
        pen.Rect(x - 4.5f, kPlotFront + 8, x + 4.5f, kPlotFront + 13, kWhite);
    }
}

// --- Unlock button ----------------------------------------------------------------------

// The next free plot: a marked lot with a big "plus", and a plate for the price under it.
void DrawUnlockFloorBtn(const Pen& pen) {
    const Rgba8 line = WithAlpha(kWhite, 200);
    pen.Rect(-260, kPlotFront + 4, 260, 226, WithAlpha(kGrassDark, 160));
    for (float x = -260; x < 260; x += 32) {
        const float end = std::min(x + 18, 260.0f);
        pen.Rect(x, kPlotFront + 4, end, kPlotFront + 10, line);
        pen.Rect(x, 220, end, 226, line);
    }
    for (float y = kPlotFront + 4; y < 226; y += 32) {
        pen.Rect(-260, y, -254, std::min(y + 18, 226.0f), line);
        pen.Rect(254, y, 260, std::min(y + 18, 226.0f), line);
    }
    pen.Ellipse(0, 118, 60, 14, kShadow, 24);
    pen.Circle(0, 158, 54, Shade(kGreen, 0.7f), 36);
    pen.Circle(0, 164, 52, kGreen, 36);
    pen.Circle(0, 168, 42, Shade(kGreen, 1.15f), 32);
    pen.RoundRect(-30, 158, 30, 178, 5, kWhite);
    pen.RoundRect(-10, 138, 10, 198, 5, kWhite);
    // Clear of the dashed border below it and of the plus's shadow above.
    pen.RoundRect(-150, 68, 150, 102, 12, WithAlpha(kInk, 190));
}

// --- Piles and indicators ---------------------------------------------------------------

void DrawCoinPile(const Pen& pen) { CoinFlat(pen, 0, 0, 8); }

void DrawLevelUpArrow(const Pen& pen) {
    UpArrow(pen, 0, -17, 17, 30, kWhite);
    UpArrow(pen, 0, -13.5f, 12.5f, 22, kGreen);
    pen.Triangle(-6, 1.5f, 0, 9, 0, 1.5f, Shade(kGreen, 1.25f));
}

void DrawCoin(const Pen& pen) { CoinFace(pen, 0, 0, 10); }

// --- Buttons and bars standing on the plots ------------------------------------------------

// The building's open-upgrade button: a round green button with a white arrow.
void DrawUpgradeBtn(const Pen& pen) {
    pen.Circle(0, -3, 30, Shade(kGreen, 0.6f), 32);
    pen.Circle(0, 0, 30, kWhite, 32);
    pen.Circle(0, 0, 26, kGreen, 32);
    pen.Circle(-4, 6, 16, Shade(kGreen, 1.15f), 24);
    UpArrow(pen, 0, -15, 16, 24, kWhite);
}

// The construction slider: a dark rounded groove, and the fill that squeezes from the right.
void DrawSiteBarBack(const Pen& pen) {
    pen.RoundRect(-104, -12, 104, 12, 10, WithAlpha(kInk, 200));
}
void DrawSiteBarFill(const Pen& pen) {
    pen.RoundRect(-100, -8, 100, 8, 7, kYellow);
    pen.RoundRect(-96, 1, 96, 6, 3, Shade(kYellow, 1.15f));
}

}  // namespace

void AddBuildingArt(std::vector<Entry>& out) {
    const Entry entries[] = {
        Boxed("floorBuilding", DrawFloorBuilding, -330, 0, 352, 344),
        Boxed("storageBuilding", DrawStorageBuilding, -246, -206, 288, 222),
        Boxed("bankBuilding", DrawBankBuilding, -270, -64, 240, 200),
        Boxed("buildSite", DrawBuildSite, -304, 0, 304, 346),
        Boxed("unlockFloorBtn", DrawUnlockFloorBtn, -264, 0, 264, 230),
        Boxed("coinPile", DrawCoinPile, -9, -8, 9, 6),
        Boxed("levelUpArrow", DrawLevelUpArrow, -16, -18, 16, 18),
        Boxed("Coin", DrawCoin, -11, -11, 11, 11),
        Boxed("upgradeBtn", DrawUpgradeBtn, -32, -34, 32, 32),
        Boxed("siteBarBack", DrawSiteBarBack, -106, -14, 106, 14),
        Boxed("siteBarFill", DrawSiteBarFill, -102, -10, 102, 10),
    };
    out.insert(out.end(), std::begin(entries), std::end(entries));
}

}  // namespace game::art
