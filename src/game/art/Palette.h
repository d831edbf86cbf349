#pragma once
// The colours every drawing shares, so the city reads as one set: flat, saturated fills with
// one lighter and one darker tone per material for lit tops and shaded sides.
#include <algorithm>
#include <cstdint>

#include "game/art/Art.h"

namespace game::art {

// The colour with its red, green and blue multiplied by f (>1 lightens, clamped).
constexpr Rgba8 Shade(Rgba8 c, float f) {
    auto ch = [f](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// t = 0 gives a, t = 1 gives b.
constexpr Rgba8 Mix(Rgba8 a, Rgba8 b, float t) {
    auto ch = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(static_cast<float>(x) +
                                         (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

constexpr Rgba8 WithAlpha(Rgba8 c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

namespace colour {

inline constexpr Rgba8 kWhite{255, 255, 255, 255};
inline constexpr Rgba8 kInk{52, 40, 56, 255};  // outlines and dark details
inline constexpr Rgba8 kShadow{30, 40, 30, 70};

// Ground.
inline constexpr Rgba8 kGrass{132, 204, 86, 255};
inline constexpr Rgba8 kGrassDark{108, 182, 72, 255};
inline constexpr Rgba8 kAsphalt{92, 98, 114, 255};
inline constexpr Rgba8 kRoadLine{246, 244, 228, 255};
inline constexpr Rgba8 kPavement{214, 212, 202, 255};
inline constexpr Rgba8 kKerb{168, 166, 160, 255};
inline constexpr Rgba8 kSoil{170, 120, 78, 255};

// Materials.
inline constexpr Rgba8 kBrick{214, 104, 82, 255};
inline constexpr Rgba8 kPlaster{246, 232, 204, 255};
inline constexpr Rgba8 kConcrete{196, 198, 204, 255};
inline constexpr Rgba8 kMarble{236, 236, 242, 255};
inline constexpr Rgba8 kWood{196, 136, 82, 255};
inline constexpr Rgba8 kGlass{150, 214, 244, 255};
inline constexpr Rgba8 kSteel{150, 160, 176, 255};
inline constexpr Rgba8 kTile{244, 240, 232, 255};

// Accents.
inline constexpr Rgba8 kRed{234, 72, 62, 255};
inline constexpr Rgba8 kOrange{250, 146, 44, 255};
inline constexpr Rgba8 kYellow{255, 206, 52, 255};
inline constexpr Rgba8 kGreen{86, 190, 96, 255};
inline constexpr Rgba8 kTeal{44, 178, 170, 255};
inline constexpr Rgba8 kBlue{66, 138, 232, 255};
inline constexpr Rgba8 kNavy{48, 66, 120, 255};
inline constexpr Rgba8 kPurple{148, 96, 210, 255};
inline constexpr Rgba8 kPink{246, 130, 170, 255};

// Money.
inline constexpr Rgba8 kGold{255, 200, 40, 255};
inline constexpr Rgba8 kGoldEdge{212, 146, 18, 255};
inline constexpr Rgba8 kGoldShine{255, 240, 150, 255};
inline constexpr Rgba8 kDollar{92, 196, 98, 255};
inline constexpr Rgba8 kDollarDark{50, 140, 64, 255};

// People.
inline constexpr Rgba8 kSkin{255, 214, 172, 255};
inline constexpr Rgba8 kSkinShade{236, 180, 136, 255};
inline constexpr Rgba8 kHairDark{86, 56, 36, 255};
inline constexpr Rgba8 kTrousers{70, 80, 110, 255};
inline constexpr Rgba8 kShoe{60, 50, 54, 255};
// Parts the game tints (customers' hair and clothes) are drawn in these light greys, so the
// tint shows through as the colour itself.
inline constexpr Rgba8 kTintBase{250, 250, 250, 255};
inline constexpr Rgba8 kTintShade{206, 206, 214, 255};

// Food.
inline constexpr Rgba8 kBun{240, 168, 72, 255};
inline constexpr Rgba8 kBunDark{206, 128, 50, 255};
inline constexpr Rgba8 kPatty{120, 66, 40, 255};
inline constexpr Rgba8 kCheese{255, 212, 60, 255};
inline constexpr Rgba8 kLettuce{120, 200, 70, 255};

}  // namespace colour

}  // namespace game::art
