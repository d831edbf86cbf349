// Icons, buttons and panels: the head-up display, the windows, the bank's boost chips and the
// buff kinds of managers. Screen widgets stretch a sprite over their rectangle, so the square
// icons are drawn in square boxes; the same chips and badges also stand in the city (the
// bank's boost panel has slots 50 apart, a manager's badge is about 26 across).
#include <cmath>
#include <numbers>

#include "game/art/Kinds.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace game::art {
namespace {

using namespace colour;

// --- Buff kind symbols, inside a square of half-size s ----------------------------------

void Lightning(const Pen& pen, float cx, float cy, float s, Rgba8 c) {
    auto at = [&](float x, float y) { return std::array<float, 2>{cx + x * s, cy + y * s}; };
    const auto a = at(-0.45f, -0.02f), b = at(0.2f, -0.02f), d = at(0.62f, 0.95f),
               e = at(0.08f, 0.95f);
    pen.Quad({a[0], a[1], b[0], b[1], d[0], d[1], e[0], e[1]}, c);
    const auto f = at(-0.32f, -0.98f), g = at(0.5f, 0.16f), h = at(-0.16f, 0.16f);
    pen.Triangle(f[0], f[1], g[0], g[1], h[0], h[1], c);
}

void Stopwatch(const Pen& pen, float cx, float cy, float s, Rgba8 c, Rgba8 face) {
    pen.Rect(cx - s * 0.16f, cy + s * 0.7f, cx + s * 0.16f, cy + s * 0.98f, c);
    pen.Line(cx + s * 0.55f, cy + s * 0.55f, cx + s * 0.75f, cy + s * 0.75f, s * 0.16f, c);
    pen.Circle(cx, cy - s * 0.08f, s * 0.8f, c, 24);
    pen.Circle(cx, cy - s * 0.08f, s * 0.6f, face, 24);
    // A quarter already swept: the loading goes faster.
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < 6; ++i) {
        const float a0 = pi / 2 - pi / 12 * static_cast<float>(i);
        const float a1 = a0 - pi / 12;
        pen.Triangle(cx, cy - s * 0.08f, cx + s * 0.5f * std::cos(a1),
                     cy - s * 0.08f + s * 0.5f * std::sin(a1), cx + s * 0.5f * std::cos(a0),
                     cy - s * 0.08f + s * 0.5f * std::sin(a0), WithAlpha(c, 160));
    }
    pen.Line(cx, cy - s * 0.08f, cx, cy + s * 0.4f, s * 0.1f, c);
}

void PriceDown(const Pen& pen, float cx, float cy, float s, Rgba8 tag, Rgba8 arrow) {
    pen.Polygon({cx - s * 0.95f, cy - s * 0.1f, cx - s * 0.45f, cy - s * 0.6f, cx + s * 0.35f,
                 cy - s * 0.6f, cx + s * 0.35f, cy + s * 0.4f, cx - s * 0.45f, cy + s * 0.4f},
                tag);
    pen.Circle(cx - s * 0.5f, cy - s * 0.1f, s * 0.12f, kWhite, 10);
    const Pen down = pen.Transformed(cx + s * 0.6f, cy, 1, -1);
    UpArrow(down, 0, -s * 0.95f, s * 0.6f, s * 0.7f, arrow);
}

enum class Buff { Speed, Load, Price };

// `c` is the symbol's colour; `second` the stopwatch's face or the price's arrow.
void BuffSymbol(const Pen& pen, Buff kind, float s, Rgba8 c, Rgba8 second) {
    switch (kind) {
        case Buff::Speed:
            return Lightning(pen, 0, 0, s, c);
        case Buff::Load:
            return Stopwatch(pen, 0, 0, s, c, second);
        case Buff::Price:
            return PriceDown(pen, 0, 0, s, c, second);
    }
}

constexpr Rgba8 BuffColour(Buff kind) {
    return kind == Buff::Speed ? kOrange : kind == Buff::Load ? kBlue : kGreen;
}

// Symbol only, with a dark edge: it sits on the manager's tinted play button and on cards.
template <Buff kind>
void DrawBuffIcon(const Pen& pen) {
    const Pen edge = pen.Transformed(0, 0, 1.12f, 1.12f);
    BuffSymbol(edge, kind, 13, kInk, kInk);
    if (kind == Buff::Price)
        BuffSymbol(pen, kind, 13, kYellow, kRed);
    else
        BuffSymbol(pen, kind, 13, kWhite, BuffColour(kind));
}

// A round badge of the buff kind, shown beside the manager in the city.
template <Buff kind>
void DrawBuffBadge(const Pen& pen) {
    RimCircle(pen, 0, 0, 11, 1.8f, BuffColour(kind), kWhite);
    BuffSymbol(pen, kind, 7.5f, kWhite, kind == Buff::Price ? kRed : BuffColour(kind));
}

// The manager's play button; the game tints it with the skill colour.
void DrawPlayBuffBtn(const Pen& pen) {
    pen.Ellipse(0, -4, 21, 20, kTintShade, 28);
    pen.Circle(0, 0, 20, kWhite, 28);
    pen.Ellipse(-6, 9, 8, 4, WithAlpha(kWhite, 200), 14);
    pen.Circle(0, 0, 17, kTintShade, 28);
    pen.Circle(0, 0.5f, 16, kWhite, 28);
}

// --- Boost chips ------------------------------------------------------------------------

void Chip(const Pen& pen, Rgba8 body) {
    for (int i = 0; i < 4; ++i) {
        const float p = -13.5f + 9 * static_cast<float>(i);
        pen.Rect(p - 2, -23, p + 2, 23, kGoldEdge);
        pen.Rect(-23, p - 2, 23, p + 2, kGoldEdge);
    }
    pen.RoundRect(-19, -20, 19, 18, 6, Shade(body, 0.7f));
    pen.RoundRect(-19, -18, 19, 19, 6, body);
    pen.RoundRect(-14, -13, 14, 14, 4, Shade(body, 1.18f));
}

template <int kind>
void DrawChip(const Pen& pen) {
    constexpr Rgba8 bodies[] = {kBlue, kGreen, kPurple, kRed};
    constexpr const char* texts[] = {"2x", "4x", "10x", "50x"};
    Chip(pen, bodies[kind]);
    const float h = kind < 2 ? 16 : 12;
    OutlinedText(pen, texts[kind], 0, 0.5f, h, kWhite, kInk, 1.4f, 0.2f);
}

void DrawChipAds(const Pen& pen) {
    Chip(pen, kTeal);
    pen.RoundRect(-11, -3, 11, 12, 3, kInk);
    pen.Triangle(-3, 0.5f, 5, 4.5f, -3, 8.5f, kWhite);
    OutlinedText(pen, "x2", 0, -8, 8, kYellow, kInk, 1.2f, 0.22f);
}

// --- Head-up display and windows --------------------------------------------------------

void DrawCoinIcon(const Pen& pen) { CoinFace(pen, 0, 0, 30); }

void Banknote(const Pen& pen, float cx, float cy) {
    pen.RoundRect(cx - 28, cy - 16, cx + 28, cy + 16, 4, kDollarDark);
    pen.RoundRect(cx - 26, cy - 14, cx + 26, cy + 14, 3, kDollar);
    pen.RoundRect(cx - 22, cy - 10, cx + 22, cy + 10, 2, Shade(kDollar, 1.15f));
    pen.Circle(cx, cy, 9, kDollarDark, 18);
    // "$": an S and a bar.
    Polyline(pen, {cx + 3.5f, cy + 4,    cx + 1.5f, cy + 5.5f, cx - 2,    cy + 5.2f, cx - 3.5f,
                   cy + 3,    cx - 2,    cy + 0.8f, cx + 2,    cy - 0.8f, cx + 3.5f, cy - 3,
                   cx + 2,    cy - 5.2f, cx - 1.5f, cy - 5.5f, cx - 3.5f, cy - 4},
             1.8f, kWhite);
    pen.Rect(cx - 0.8f, cy - 7.5f, cx + 0.8f, cy + 7.5f, kWhite);
}

void DrawDollarIcon(const Pen& pen) {
    Banknote(pen, -2, 8);
    Banknote(pen, 2, -6);
}

void DrawPanel(const Pen& pen) {
    pen.RoundRect(-160, -112, 160, 106, 22, WithAlpha(kInk, 90));
    pen.RoundRect(-160, -108, 160, 110, 22, Shade(kWood, 0.7f));
    pen.RoundRect(-154, -102, 154, 104, 18, kPlaster);
    pen.RoundRect(-146, -94, 146, 96, 14, Shade(kPlaster, 1.04f));
}

void DrawButton(const Pen& pen) {
    pen.RoundRect(-90, -30, 90, 26, 18, Shade(kGreen, 0.65f));
    pen.RoundRect(-90, -24, 90, 30, 18, kGreen);
    pen.RoundRect(-80, 6, 80, 24, 9, Shade(kGreen, 1.18f));
}

// Held down: the face sinks onto its shadow and darkens a little.
void DrawButtonPressed(const Pen& pen) {
    pen.RoundRect(-90, -30, 90, 26, 18, Shade(kGreen, 0.6f));
    pen.RoundRect(-90, -28, 90, 24, 18, Shade(kGreen, 0.88f));
    pen.RoundRect(-80, 2, 80, 18, 9, Shade(kGreen, 1.02f));
}

// Not available: the same shape, grey and flat.
void DrawButtonDisabled(const Pen& pen) {
    pen.RoundRect(-90, -30, 90, 26, 18, Shade(kSteel, 0.7f));
    pen.RoundRect(-90, -24, 90, 30, 18, Shade(kSteel, 1.05f));
}

// A window's close button: a red round button with a white cross.
void CloseFace(const Pen& pen, float dy, float shade) {
    pen.Circle(0, -3, 29, Shade(kRed, 0.62f), 32);
    pen.Circle(0, 1 + dy, 29, Shade(kRed, shade), 32);
    pen.Line(-11, -10 + dy, 11, 12 + dy, 7, kWhite);
    pen.Line(-11, 12 + dy, 11, -10 + dy, 7, kWhite);
}
void DrawCloseBtn(const Pen& pen) {
    CloseFace(pen, 0, 1.0f);
    pen.Ellipse(-8, 15, 12, 5, Shade(kRed, 1.22f), 16);
}
void DrawCloseBtnPressed(const Pen& pen) { CloseFace(pen, -3, 0.85f); }

// The veil over the city behind a window; tinted by the widget.
void DrawWindowDim(const Pen& pen) { pen.Rect(-16, -16, 16, 16, kWhite); }

void RoundButton(const Pen& pen, Rgba8 c) {
    pen.Circle(0, -3, 29, Shade(c, 0.65f), 32);
    pen.Circle(0, 1, 29, c, 32);
    pen.Ellipse(-8, 14, 13, 6, Shade(c, 1.2f), 16);
}

void DrawArrowRight(const Pen& pen) {
    RoundButton(pen, kOrange);
    Polyline(pen, {-6, 15, 9, 1, -6, -13}, 9, kWhite);
}

void DrawArrowLeft(const Pen& pen) {
    RoundButton(pen, kOrange);
    Polyline(pen, {6, 15, -9, 1, 6, -13}, 9, kWhite);
}

void Speaker(const Pen& pen, Rgba8 c) {
    pen.Rect(-16, -6, -8, 8, c);
    pen.Quad({-8, -6, 1, -14, 1, 16, -8, 8}, c);
}

void DrawSoundBtn(const Pen& pen) {
    RoundButton(pen, kBlue);
    Speaker(pen, kWhite);
    const float pi = std::numbers::pi_v<float>;
    for (float r : {8.0f, 15.0f}) {
        std::vector<float> arc;
        for (int i = 0; i <= 6; ++i) {
            const float a = -pi / 4 + pi / 2 * static_cast<float>(i) / 6;
            arc.push_back(2 + r * std::cos(a));
            arc.push_back(1 + r * std::sin(a));
        }
        Polyline(pen, arc, 3.6f, kWhite);
    }
}

void DrawSoundOffBtnClick(const Pen& pen) {
    RoundButton(pen, Shade(kSteel, 0.9f));
    Speaker(pen, kWhite);
    pen.Line(6, -8, 20, 8, 4.5f, kRed);
    pen.Line(6, 8, 20, -8, 4.5f, kRed);
}

// The settings button: a gear on the round button.
void DrawSettingsBtn(const Pen& pen) {
    RoundButton(pen, kBlue);
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < 8; ++i) {
        const float a = pi / 4 * static_cast<float>(i);
        const float c = std::cos(a), s = std::sin(a);
        pen.Line(c * 10, 1 + s * 10, c * 19, 1 + s * 19, 7, kWhite);
    }
    pen.Circle(0, 1, 14, kWhite, 24);
    pen.Circle(0, 1, 6, kBlue, 16);
}

// A video: a film frame with the play triangle.
void DrawVideoIcon(const Pen& pen) {
    pen.RoundRect(-26, -19, 26, 19, 7, Shade(kRed, 0.7f));
    pen.RoundRect(-26, -17, 26, 21, 7, kRed);
    pen.Triangle(-8, -9, -8, 13, 12, 2, kWhite);
}

// A switch: the knob right on green when on, left on grey when off; the other half of the
// track carries the state's word (a label over it).
void SwitchFace(const Pen& pen, bool on) {
    const Rgba8 track = on ? kGreen : Shade(kSteel, 1.05f);
    pen.RoundRect(-46, -21, 46, 19, 20, Shade(track, 0.7f));
    pen.RoundRect(-46, -19, 46, 21, 20, track);
    const float x = on ? 27.0f : -27.0f;
    pen.Circle(x, -1, 17, Shade(kInk, 0.9f), 24);
    pen.Circle(x, 1, 16, kWhite, 24);
}
void DrawSwitchOn(const Pen& pen) { SwitchFace(pen, true); }
void DrawSwitchOff(const Pen& pen) { SwitchFace(pen, false); }

// Building kinds in the upgrade window.
void DrawIconBurger(const Pen& pen) { Burger(pen, 0, 0, 28); }

void DrawIconStorage(const Pen& pen) {
    FrontBlock(pen, -26, -24, 18, 10, 14, Shade(kTeal, 1.05f));
    pen.Rect(-12, -24, 10, 2, Shade(kSteel, 0.9f));
    for (float y = -20; y < 0; y += 6) pen.Rect(-12, y, 10, y + 2, Shade(kSteel, 0.7f));
    CoinFlat(pen, -18, -14, 5);
}

void DrawIconBank(const Pen& pen) {
    pen.Rect(-28, -26, 28, -20, Shade(kMarble, 0.8f));
    pen.Rect(-24, -20, 24, -16, Shade(kMarble, 0.9f));
    for (int i = 0; i < 4; ++i) {
        const float x = -20 + 12.5f * static_cast<float>(i);
        pen.Rect(x, -16, x + 7, 8, kWhite);
        pen.Rect(x + 5, -16, x + 7, 8, Shade(kMarble, 0.85f));
    }
    pen.Rect(-26, 8, 26, 12, Shade(kMarble, 0.9f));
    pen.Triangle(-28, 12, 28, 12, 0, 28, kMarble);
    pen.Circle(0, 18, 4.5f, kGold, 14);
}

// --- The roster window ------------------------------------------------------------------

// A manager's card: a light face with a wooden edge, in the card's own proportions.
void DrawManagerCard(const Pen& pen) {
    pen.RoundRect(-234, -56, 234, 52, 16, WithAlpha(kInk, 70));
    pen.RoundRect(-234, -53, 234, 55, 16, Shade(kWood, 0.8f));
    pen.RoundRect(-230, -49, 230, 51, 13, kWhite);
    pen.RoundRect(-224, -43, 224, 45, 10, Shade(kPlaster, 1.03f));
}

// A page tab, light so that the window's tint shows as its colour.
void DrawManagerTab(const Pen& pen) {
    pen.RoundRect(-64, -26, 64, 24, 14, kTintShade);
    pen.RoundRect(-64, -22, 64, 28, 14, kWhite);
    pen.RoundRect(-56, 8, 56, 22, 8, Shade(kWhite, 0.94f));
}

// A padlock: a resting manager is locked until his rest ends.
void DrawLockIcon(const Pen& pen) {
    Polyline(pen, {-9, 0, -9, 10, -6, 15, 0, 17, 6, 15, 9, 10, 9, 0}, 4.5f, Shade(kSteel, 0.8f));
    pen.RoundRect(-14, -16, 14, 4, 4, Shade(kGold, 0.8f));
    pen.RoundRect(-14, -14, 14, 4, 4, kGold);
    pen.Circle(0, -4, 3.5f, kInk, 12);
    pen.Rect(-1.3f, -11, 1.3f, -5, kInk);
}

// Sends the building's manager back to the roster: a round button with an arrow down.
void DrawIconSendBack(const Pen& pen) {
    RoundButton(pen, kOrange);
    const Pen down = pen.Transformed(0, 0, 1, -1);
    UpArrow(down, 0, -14, 7, 20, kWhite);  // from the top down to its tip at y -7
    pen.Rect(-13, -15, 13, -10.5f, kWhite);
}

// The dark disc behind a card's buff kind icon (a white symbol).
void DrawIconBack(const Pen& pen) { RimCircle(pen, 0, 0, 13.5f, 2, kInk, kWhite); }

// The play triangle over the tinted play button of the current card.
void DrawIconPlay(const Pen& pen) {
    pen.Triangle(-8, -12, 13, 0, -8, 12, kInk);
    pen.Triangle(-6, -9, 10, 0, -6, 9, kWhite);
}

// Where the tutorial points: an arrow whose tip is the sprite's position.
void DrawTutorialArrow(const Pen& pen) {
    const Pen down = pen.Transformed(0, 0, 1, -1);
    UpArrow(down, 0, -68, 0, 50, kInk);
    UpArrow(down, 0, -64, -4, 40, kYellow);
}

// --- The chip case and the shop ---------------------------------------------------------

// A tile of the chip case and a card of the shop: a light card on a wooden edge.
void CaseCard(const Pen& pen, float dy, float shade) {
    pen.RoundRect(-58, -70, 58, 66, 14, Shade(kWood, 0.62f));
    pen.RoundRect(-58, -66 + dy, 58, 70 + dy, 14, Shade(kWood, 0.85f * shade));
    pen.RoundRect(-53, -61 + dy, 53, 65 + dy, 11, Shade(kTile, shade));
}
void DrawCaseTile(const Pen& pen) { CaseCard(pen, 0, 1.0f); }
void DrawCaseTilePressed(const Pen& pen) { CaseCard(pen, -3, 0.9f); }

// The shop: a little shop front under a striped awning.
void DrawShopIcon(const Pen& pen) {
    pen.Rect(-26, -28, 26, 6, Shade(kPlaster, 0.95f));
    pen.Rect(-26, -28, 26, -24, Shade(kWood, 0.8f));
    pen.Rect(-20, -24, -2, 0, kGlass);
    pen.Rect(6, -24, 20, 0, Shade(kWood, 0.9f));
    pen.Circle(9, -12, 1.6f, kGold, 8);
    for (int i = 0; i < 5; ++i) {
        const float x0 = -30 + 12 * static_cast<float>(i);
        pen.Quad({x0, 6, x0 + 12, 6, x0 + 12, 22, x0, 22}, i % 2 ? kWhite : kRed);
        pen.Ellipse(x0 + 6, 6, 6, 4, i % 2 ? kWhite : kRed, 12);
    }
    pen.Rect(-30, 22, 30, 28, Shade(kRed, 0.8f));
}

// The head-up display's button to the chip case: a chip on a purple round button.
void DrawCaseBtn(const Pen& pen) {
    RoundButton(pen, kPurple);
    Chip(pen.Transformed(0, 1, 0.62f, 0.62f), kBlue);
}

// The head-up display's button to the shop: a cart on a green round button.
void DrawShopBtn(const Pen& pen) {
    RoundButton(pen, kDollarDark);
    Polyline(pen, {-18, 12, -12, 12, -7, -6, 12, -6}, 3.6f, kWhite);
    pen.Quad({-11, -1, 15, -1, 18, 10, -13, 10}, kWhite);
    pen.Circle(-5, -12, 3.6f, kWhite, 12);
    pen.Circle(9, -12, 3.6f, kWhite, 12);
}

}  // namespace

void AddUiArt(std::vector<Entry>& out) {
    const Entry entries[] = {
        Boxed("CoinIcon", DrawCoinIcon, -32, -32, 32, 32),
        Boxed("DollarIcon", DrawDollarIcon, -32, -32, 32, 32),
        Boxed("Panel", DrawPanel, -162, -114, 162, 112),
        Boxed("Button", DrawButton, -92, -32, 92, 32),
        Boxed("ButtonPressed", DrawButtonPressed, -92, -32, 92, 32),
        Boxed("ButtonDisabled", DrawButtonDisabled, -92, -32, 92, 32),
        Boxed("CloseBtn", DrawCloseBtn, -32, -34, 32, 32),
        Boxed("CloseBtnPressed", DrawCloseBtnPressed, -32, -34, 32, 32),
        Boxed("WindowDim", DrawWindowDim, -16, -16, 16, 16),
        Boxed("ArrowLeft", DrawArrowLeft, -32, -34, 32, 32),
        Boxed("ArrowRight", DrawArrowRight, -32, -34, 32, 32),
        Boxed("SoundBtn", DrawSoundBtn, -32, -34, 32, 32),
        Boxed("SoundOffBtnClick", DrawSoundOffBtnClick, -32, -34, 32, 32),
        Boxed("SettingsBtn", DrawSettingsBtn, -32, -34, 32, 32),
        Boxed("videoIcon", DrawVideoIcon, -28, -21, 28, 23),
        Boxed("SwitchOn", DrawSwitchOn, -48, -23, 48, 23),
        Boxed("SwitchOff", DrawSwitchOff, -48, -23, 48, 23),
        Boxed("chip2x", DrawChip<0>, -24, -24, 24, 24),
        Boxed("chip4x", DrawChip<1>, -24, -24, 24, 24),
        Boxed("chip10x", DrawChip<2>, -24, -24, 24, 24),
        Boxed("chip50x", DrawChip<3>, -24, -24, 24, 24),
        Boxed("chipAds", DrawChipAds, -24, -24, 24, 24),
        Boxed("IconSpeed", DrawBuffIcon<Buff::Speed>, -16, -16, 16, 16),
        Boxed("IconLoadSpeed", DrawBuffIcon<Buff::Load>, -16, -16, 16, 16),
        Boxed("IconDownPrice", DrawBuffIcon<Buff::Price>, -16, -16, 16, 16),
        Boxed("iconSpeedScene", DrawBuffBadge<Buff::Speed>, -14, -14, 14, 14),
        Boxed("iconLoadScene", DrawBuffBadge<Buff::Load>, -14, -14, 14, 14),
        Boxed("iconPriceScene", DrawBuffBadge<Buff::Price>, -14, -14, 14, 14),
        Boxed("playBuffBtn", DrawPlayBuffBtn, -22, -26, 22, 22),
        Boxed("iconBurger", DrawIconBurger, -32, -32, 32, 32),
        Boxed("iconStorage", DrawIconStorage, -32, -32, 32, 32),
        Boxed("iconBank", DrawIconBank, -32, -32, 32, 32),
        Boxed("tutorialArrow", DrawTutorialArrow, -28, -2, 28, 70),
        Boxed("CaseTile", DrawCaseTile, -60, -72, 60, 72),
        Boxed("CaseTilePressed", DrawCaseTilePressed, -60, -72, 60, 72),
        Boxed("shopIcon", DrawShopIcon, -32, -32, 32, 32),
        Boxed("caseBtn", DrawCaseBtn, -32, -34, 32, 32),
        Boxed("shopBtn", DrawShopBtn, -32, -34, 32, 32),
        Boxed("managerCard", DrawManagerCard, -236, -58, 236, 57),
        Boxed("managerTab", DrawManagerTab, -66, -28, 66, 30),
        Boxed("lockIcon", DrawLockIcon, -16, -18, 16, 20),
        Boxed("IconSendBack", DrawIconSendBack, -32, -34, 32, 32),
        Boxed("IconPlay", DrawIconPlay, -10, -14, 15, 14),
        Boxed("iconBack", DrawIconBack, -16, -16, 16, 16),
    };
    out.insert(out.end(), std::begin(entries), std::end(entries));
}

}  // namespace game::art
