// bc_app_icon SIZE OUT.ppm: the game's icon for the installed page, SIZE x SIZE pixels (16 to
// 1024): the head-up display's burger on the page's theme colour, inside the middle 60 % so a
// launcher may cut it round ("maskable"). Painted on the CPU from the art registry and written
// as a binary PPM; tools/appicon/png.mjs makes the PNG of it (node's zlib), so the tool needs
// no image library and the browser build runs it under node as the desktop build would.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "artsheet/CpuCanvas.h"
#include "game/art/Art.h"
#include "renderer/art/Pen.h"

namespace {

namespace art = game::art;

// The page's theme colour (index.html, manifest.webmanifest).
constexpr renderer::Rgba8 kTheme{47, 111, 62, 255};
constexpr const char* kSprite = "iconBurger";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bc_app_icon SIZE OUT.ppm\n");
        return 2;
    }
    char* end = nullptr;
    const long size = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || size < 16 || size > 1024) {
        std::fprintf(stderr, "bc_app_icon: SIZE must be a whole number from 16 to 1024, got '%s'\n",
                     argv[1]);
        return 2;
    }
    const art::Entry* entry = art::Find(kSprite);
    if (!entry) {
        std::fprintf(stderr, "bc_app_icon: the art has no '%s'\n", kSprite);
        return 1;
    }
    constexpr int kSs = 4;  // painted at four times the size, then averaged
    const int n = static_cast<int>(size);
    artsheet::Canvas canvas(n * kSs, n * kSs, kTheme);
    renderer::DrawList list;
    const float side = std::max(entry->width, entry->height);
    const float scale = 0.6f * static_cast<float>(n * kSs) / side;
    const float c = 0.5f * static_cast<float>(n * kSs);
    entry->draw(
        renderer::art::Pen(list, renderer::DrawKey{}, {c, c, 0}, {scale, 0, 0}, {0, scale, 0}, {}));
    canvas.Paint(list);
    const renderer::Image image = canvas.Downsample(kSs);

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << "P6\n" << image.width << ' ' << image.height << "\n255\n";
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        out.write(reinterpret_cast<const char*>(&image.rgba[i]), 3);
    out.close();
    if (!out) {
        std::fprintf(stderr, "bc_app_icon: cannot write '%s'\n", argv[2]);
        return 1;
    }
    return 0;
}
