#pragma once
// Engine colours as the draw lists' bytes.
#include <algorithm>
#include <cstdint>

#include "engine/render/Color.h"
#include "renderer/DrawList.h"

namespace renderer {

inline std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
inline Rgba8 ToRgba8(const engine::Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}
// A colour under a camera's tint (alpha is the colour's own).
inline Rgba8 Tinted(const engine::Color& c, const engine::Color& t) {
    return {Channel(c.r * t.r), Channel(c.g * t.g), Channel(c.b * t.b), Channel(c.a)};
}

}  // namespace renderer
