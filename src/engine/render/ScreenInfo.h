#pragma once
// The size of what the game draws into, as the backend reports it each frame: width and height
// in framebuffer pixels, and how many of them one logical (window) point covers on HiDPI screens.
namespace engine {

struct ScreenInfo {
    int width = 1280;
    int height = 720;
    float dpiScale = 1.0f;

    constexpr bool operator==(const ScreenInfo&) const = default;
};

}  // namespace engine
