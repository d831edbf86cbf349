// bc_art_sheet OUT.png [--city | --people] [--scale S] [--crop FROM TO] [NAME...]:
// paints every art entry (or the named ones) (or, with --city, a corner
// of the 2D city laid out as the game places it) on the CPU and writes the picture, so the
// drawings can be looked at without a window or a GPU.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "artsheet/CpuCanvas.h"
#include "backend/desktop/Screenshot.h"
#include "game/art/Art.h"
#include "renderer/DrawList.h"
#include "renderer/Image.h"

namespace {

using artsheet::Canvas;
using renderer::DrawList;
using renderer::Rgba8;
namespace art = game::art;

// Draws an entry with its position at (x, y) of the canvas, `scale` pixels per unit.
void Place(DrawList& list, const art::Entry& e, float x, float y, float scale, Rgba8 tint = {}) {
    // The pen's two axes are given in canvas pixels, so one unit of the art becomes `scale` pixels
    // both across and up, and (x, y) is where the entry's own origin lands.
    e.draw(art::Pen(list, renderer::DrawKey{}, {x, y, 0}, {scale, 0, 0}, {0, scale, 0}, tint));
}

// A name the registry lacks is drawn as art::Missing(), so City and People still give a whole
// picture when a sprite is renamed; main checks only the names typed by the user.
void Place(DrawList& list, const char* name, float x, float y, float scale, Rgba8 tint = {}) {
    const art::Entry* e = art::Find(name);
    Place(list, e ? *e : art::Missing(), x, y, scale, tint);
}

// Works in two passes, because the canvas height is known only once every entry has its place:
// first the spots are laid out, then the canvas is made and painted.
renderer::Image Sheet(float scale, const std::vector<std::string>& only) {
    // Painted at twice the size and averaged down at the end, which smooths the edges; every
    // length below is therefore in doubled pixels.
    constexpr int kSs = 2;
    const float s = scale * kSs;
    // The row stays 2400 finished pixels wide at any scale, so a larger scale makes the sheet
    // taller, not wider.
    const float rowWidth = 2400 * kSs, gap = 12 * kSs;
    // Lay out in rows, each as tall as its tallest entry.
    struct Spot {
        const art::Entry* e;
        float x, y;
    };
    std::vector<Spot> spots;
    float x = gap, y = gap, rowH = 0;
    for (const art::Entry& e : art::Entries()) {
        // An empty list of names lets every entry through.
        if (!only.empty() && std::find(only.begin(), only.end(), e.name) == only.end()) continue;
        const float w = e.width * s, h = e.height * s;
        // The test x > gap keeps an entry wider than the whole row from wrapping: it stays first
        // in its row and is cut at the edge, instead of leaving an empty row above it.
        if (x + w + gap > rowWidth && x > gap) {
            y += rowH + gap;
            x = gap;
            rowH = 0;
        }
        spots.push_back({&e, x, y});
        x += w + gap;
        rowH = std::max(rowH, h);
    }
    // The last row has not been added to y yet, so its height is added here. With no rows at all
    // this is still two gaps, never zero.
    const int height = static_cast<int>(y + rowH + gap);
    Canvas canvas(static_cast<int>(rowWidth), height, {70, 74, 86, 255});
    DrawList list;
    for (const Spot& p : spots) {
        const float w = p.e->width * s, h = p.e->height * s;
        // The layout counts y from the top but the canvas from the bottom. With a height of 1000,
        // a spot at y = 24 has its top edge at 976.
        const float top = static_cast<float>(height) - p.y;  // rows go down the picture
        list.AddRect(p.x, top - h, p.x + w, top, 0, {96, 100, 112, 255}, {});
        // Paint empties the list, so painting the panel on its own puts it beneath the drawing
        // whatever order Build gives to one list.
        canvas.Paint(list);
        // The pivot is a fraction of the entry's box, counted from its bottom left: a pivotX of
        // 0.5 with w = 200 puts the origin 100 pixels in, so the drawing fills its panel.
        Place(list, *p.e, p.x + p.e->pivotX * w, top - h + p.e->pivotY * h, s);
        canvas.Paint(list);
    }
    return canvas.Downsample(kSs);
}

// A corner of the city: columns 1..7 of the grid, the bank and warehouse in column 3, floor 1
// in column 4 with its people, the site of floor 2 in column 6, houses and trees elsewhere.
renderer::Image City(float scale) {
    constexpr int kSs = 2;
    const float s = scale * kSs;
    // The window on the world runs from x -300 to 1800 and y -560 to 680; at scale 1 the finished
    // picture is 2100 x 1240. Whatever lies beyond it is clipped by Paint.
    const float worldX0 = -300, worldY0 = -560, worldW = 2100, worldH = 1240;
    Canvas canvas(static_cast<int>(worldW * s), static_cast<int>(worldH * s), {120, 190, 240, 255});
    DrawList list;
    // Takes world coordinates: the window's lower left corner is subtracted before scaling, so
    // (-300, -560) falls on canvas pixel (0, 0).
    auto at = [&](const char* name, float wx, float wy, Rgba8 tint = {}) {
        Place(list, name, (wx - worldX0) * s, (wy - worldY0) * s, s, tint);
    };
    // Centre of the quarter in column i, row j. Even columns sit half a row (240) lower, which
    // puts their row 2 on y = 0, the line of the road: (4, 2) gives (800, 0), while (3, 2) gives
    // (400, 240).
    auto quarter = [](int i, int j) {
        const float x = 400.0f * static_cast<float>(i) - 800;
        float y = 480.0f * static_cast<float>(j) - 720;
        if (i % 2 == 0) y -= 240;
        return std::pair<float, float>{x, y};
    };
    // Ground: higher rows first.
    for (int j = 4; j >= 0; --j)
        for (int i = 0; i <= 8; ++i) {
            auto [x, y] = quarter(i, j);
            at("quarterGround", x, y);
        }
    // Each Paint finishes a layer: the ground, then the road, then all that stands on them.
    canvas.Paint(list);
    // Only even columns have a quarter centred on the road, so the segments come 800 units apart.
    for (int i = 0; i <= 8; i += 2) at("roadSegment", quarter(i, 2).first, 0);
    canvas.Paint(list);
    // Things further up the screen first.
    auto [bx, by] = quarter(3, 1);
    auto [sx, sy] = quarter(3, 2);
    at("trees2", quarter(2, 3).first, quarter(2, 3).second + 120);
    at("trees1", quarter(4, 3).first, quarter(4, 3).second + 120);
    at("trees3", quarter(6, 3).first, quarter(6, 3).second + 120);
    at("house2", quarter(5, 2).first, quarter(5, 2).second);
    at("house3", quarter(7, 2).first, quarter(7, 2).second);
    at("storageBuilding", sx, sy);
    at("coinPile", sx - 120, sy + 40);
    at("figureTrucker", sx + 260, sy - 120);
    at("levelUpArrow", sx + 60, sy + 240);
    const float fx = quarter(4, 2).first;
    at("floorBuilding", fx, 0);
    // Three piles side by side, 14 apart, with every pile 7 higher than the one before; k = 4
    // lands in the middle column at y = 118.
    for (int k = 0; k < 6; ++k) at("coinPile", fx - 200 + (k % 3) * 14.0f, 90 + k * 7.0f);
    at("unlockFloorBtn", quarter(8, 2).first, 0);
    at("buildSite", quarter(6, 2).first, 0);
    canvas.Paint(list);
    // A walker standing at (x, y), put together from the body outwards: the dress goes over the
    // body and the hair over both, so the order of the calls matters.
    auto walker = [&](float x, float y, const char* hair, const char* dress, Rgba8 hairTint,
                      Rgba8 dressTint, bool worker) {
        at("unitBody", x, y);
        at(dress, x, y + 10, dressTint);
        at(hair, x, y + 46, hairTint);
        if (worker) {
            at("coinCarry", x + 18, y + 24);
            at("tray", x - 16, y + 20);
        }
    };
    walker(fx + 200, 150, "hair0", "dress0", {}, {}, true);
    walker(fx - 60, 150, "hair0", "dress0", {}, {}, true);
    walker(fx - 150, 60, "hair2", "dress2", {230, 190, 76, 255}, {204, 51, 51, 255}, false);
    // The bubble and the food in it share one position, 30 to the right of the client and 90 above
    // its feet; the bubble comes first so that the food shows on it.
    at("dreamBubble", fx - 150 + 30, 150);
    at("dreamBurger", fx - 150 + 30, 150);
    walker(fx + 50, 60, "hair1", "dress4", {38, 25, 13, 255}, {51, 102, 204, 255}, false);
    at("dreamBubble", fx + 50 + 30, 150);
    at("dreamCola", fx + 50 + 30, 150);
    walker(fx + 330 - 700, -20, "hair3", "dress3", {153, 51, 25, 255}, {76, 178, 76, 255}, false);
    at("emptyManager", fx + 330, 60);
    at("levelUpArrow", fx + 60, 260);
    at("levelUpArrow", fx + 96, 260);
    at("truck_rU", fx - 100, 0);
    // The load is drawn after its truck, each stack 6 above the last: 26, 32, 38 and 44.
    for (int k = 0; k < 4; ++k) at("coinStack", fx - 100 + 14, 26 + 6.0f * k);
    at("truck_lD", fx + 500, -4);
    at("bankBuilding", bx, by);
    at("armoured_rD", bx + 140, by + 110);
    for (int k = 0; k < 3; ++k) at("coinStack", bx + 140 + 14, by + 110 + 20 + 6.0f * k);
    at("armoured_lU", bx + 60, by + 40);
    at("figureAristocrat", bx - 260, by + 40);
    at("playBuffBtn", bx - 260, by + 150, {242, 153, 38, 255});
    // Same position as the button, drawn later so that it lies on its face.
    at("IconSpeed", bx - 260, by + 150);
    at("iconSpeedScene", bx - 220, by + 100);
    at("managerDream", bx - 300, by + 120, {242, 153, 38, 255});
    for (int k = 0; k < 3; ++k)
        at(k == 0 ? "chip2x" : k == 1 ? "chip10x" : "chipAds", bx - 160 + 50.0f * k, by + 240);
    at("house1", quarter(1, 1).first, quarter(1, 1).second);
    at("house4", quarter(5, 1).first, quarter(5, 1).second);
    at("house2", quarter(7, 1).first, quarter(7, 1).second);
    canvas.Paint(list);
    return canvas.Downsample(kSs);
}

// Walkers put together from their parts as the walker template does, and the managers.
renderer::Image People(float scale) {
    constexpr int kSs = 2;
    const float s = scale * kSs;
    // Wide enough for both groups: six walkers 60 apart from x = 30 end at 330, and the thirteen
    // managers 40 apart from 390 end at 870.
    Canvas canvas(static_cast<int>(900 * s), static_cast<int>(132 * s), {132, 204, 86, 255});
    DrawList list;
    auto at = [&](const char* name, float x, float y, Rgba8 tint = {}) {
        Place(list, name, x * s, y * s, s, tint);
    };
    struct Walker {
        const char *hair, *dress;
        Rgba8 hairTint, dressTint;
        bool worker;
    };
    const Walker walkers[] = {
        {"hair0", "dress0", {}, {}, true},
        {"hair1", "dress1", {38, 25, 13, 255}, {204, 51, 51, 255}, false},
        {"hair2", "dress2", {230, 190, 76, 255}, {51, 102, 204, 255}, false},
        {"hair3", "dress3", {153, 51, 25, 255}, {76, 178, 76, 255}, false},
        {"hairBald", "dress4", {}, {230, 204, 51, 255}, false},
        {"hair0", "dressCook", {}, {}, false},
    };
    float x = 30;
    for (const Walker& w : walkers) {
        // The dress is 10 and the hair 46 above the feet, as in City's walker; change the offsets
        // in both places together.
        at("unitBody", x, 10);
        at(w.dress, x, 20, w.dressTint);
        at(w.hair, x, 56, w.hairTint);
        if (w.worker) {
            at("cookHat", x, 68);
            at("coinCarry", x + 18, 34);
            at("tray", x - 16, 30);
        } else {
            at("dreamBubble", x + 30, 100);
            at("dreamFries", x + 30, 100);
        }
        x += 60;
    }
    for (const char* m :
         {"figureAristocrat", "figureBodybuilder", "figureDoctor", "figureHooligan",
          "figureMexican", "figureNerd", "figurePunker", "figureRegular", "figureRobber",
          "figureSecretary", "figureTrucker", "figureSkater", "figureWorker"}) {
        at(m, x, 10);
        x += 40;
    }
    canvas.Paint(list);
    return canvas.Downsample(kSs);
}

}  // namespace

// Returns 2 for bad arguments, 1 when the picture cannot be written and 0 on success.
int main(int argc, char** argv) {
    std::string out;
    std::vector<std::string> only;
    bool city = false, people = false;
    float scale = 1.0f, cropFrom = 0, cropTo = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--city")
            city = true;
        else if (a == "--people")
            people = true;
        else if (a == "--crop" && i + 2 < argc) {
            // The branch has checked that two more arguments follow, so both steps of i stay
            // inside argv.
            cropFrom = std::strtof(argv[++i], nullptr);
            cropTo = std::strtof(argv[++i], nullptr);
        } else if (a == "--scale" && i + 1 < argc)
            scale = std::strtof(argv[++i], nullptr);
        else if (out.empty())
            out = a;
        else
            only.push_back(a);
    }
    // strtof gives 0 for text that is no number, and a TO of 0 fails here because FROM must be
    // below it.
    const bool cropOk = cropFrom >= 0 && cropFrom < cropTo && cropTo <= 1;
    // The scale test is written as a negated range so that NaN, which fails every comparison, is
    // refused too.
    if (out.empty() || !(scale >= 0.05f && scale <= 8) || !cropOk) {
        std::fprintf(stderr,
                     "usage: bc_art_sheet OUT.png [--city | --people] [--scale S (0.05..8)] "
                     "[--crop FROM TO (fractions of the width)] [NAME...]\n");
        return 2;
    }
    // Names are checked before any painting, so a typing mistake ends the run instead of giving an
    // empty sheet.
    for (const std::string& name : only)
        if (!art::Find(name)) {
            std::fprintf(stderr, "bc_art_sheet: no sprite named \"%s\"\n", name.c_str());
            return 2;
        }
    // --city wins when both switches are given, and the names matter only to the sheet.
    renderer::Image image = city ? City(scale) : people ? People(scale) : Sheet(scale, only);
    if (cropFrom > 0 || cropTo < 1) {
        const int x0 = static_cast<int>(cropFrom * static_cast<float>(image.width));
        // At least one column is kept even when both fractions round to the same pixel. A 2400
        // wide picture cropped from 0.25 to 0.5 keeps columns 600 to 1199.
        const int x1 = std::max(x0 + 1, static_cast<int>(cropTo * static_cast<float>(image.width)));
        renderer::Image part(x1 - x0, image.height);
        for (int y = 0; y < image.height; ++y)
            std::copy_n(&image.rgba[(static_cast<std::size_t>(y) * image.width + x0) * 4],
                        (x1 - x0) * 4, &part.rgba[static_cast<std::size_t>(y) * part.width * 4]);
        // From here on the image is the cropped part, so the size printed at the end is that of
        // the file.
        image = std::move(part);
    }
    std::string error;
    if (!backend::Screenshot::WritePng(image, out, &error)) {
        std::fprintf(stderr, "bc_art_sheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", out.c_str(), image.width, image.height);
    return 0;
}
