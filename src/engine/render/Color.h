#pragma once

namespace engine {

// An RGBA colour, channels 0..1; white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

}  // namespace engine
