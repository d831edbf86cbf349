// The game's models, built from boxes, prisms and cones. Metres, y up; buildings face -x
// (towards the camera, which looks along +x), vehicles drive towards -x, figures face +z.
// The road runs along x through the origin of every road quarter, so whatever stands on a
// road quarter (a restaurant, the lot, the site) keeps the strip |z| < 4.5 free.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ModelKit.h"

namespace modelgen {
namespace {

// Colours are red, green and blue from 0 to 1, shared by the models below so that the same
// material looks alike everywhere.
constexpr Rgb kGrass{0.40f, 0.62f, 0.30f}, kAsphalt{0.28f, 0.29f, 0.32f},
    kPavement{0.72f, 0.70f, 0.66f};
constexpr Rgb kWhite{0.95f, 0.94f, 0.90f}, kLine{0.96f, 0.96f, 0.92f}, kRed{0.86f, 0.22f, 0.18f};
constexpr Rgb kYellow{0.98f, 0.78f, 0.20f}, kGold{0.98f, 0.76f, 0.18f}, kWood{0.55f, 0.36f, 0.20f};
constexpr Rgb kGlass{0.30f, 0.45f, 0.62f}, kDark{0.18f, 0.18f, 0.20f}, kSkin{0.96f, 0.78f, 0.62f};
constexpr Rgb kConcrete{0.66f, 0.66f, 0.64f}, kTrunk{0.45f, 0.30f, 0.18f},
    kLeaf{0.25f, 0.55f, 0.22f};
// kGreyTint has no hue of its own, for the parts that get their colour from a tint: the hair and
// the dress.
constexpr Rgb kDirt{0.62f, 0.48f, 0.32f}, kStone{0.86f, 0.84f, 0.78f},
    kGreyTint{0.88f, 0.88f, 0.88f};

// The slab hangs below y = 0, so all the other models can stand on zero.
Model Ground() {
    Model m;
    // One quarter: 20 m along x, 40 m along z, the top at y = 0.
    m.AddMeshNode("Ground").Box({-10, -0.3f, -20}, {10, 0, 20}, kGrass);
    return m;
}

Model Road() {
    Model m;
    // 40 m long: a road quarter every 40 m joins them end to end.
    Mesh& r = m.AddMeshNode("Road");
    // The surface is 4 cm above the ground's top; two faces at the same height would flicker
    // against each other.
    r.Box({-20, 0, -4}, {20, 0.04f, 4}, kAsphalt);
    // Dashes of 2.5 m every 5 m, the first from x = -19 and the last ending at 18.5. The next
    // road's first dash starts at 21, so the 2.5 m gap carries on across the joint.
    for (int i = 0; i < 8; ++i) {
        const float x = -20.0f + 5.0f * static_cast<float>(i) + 1.0f;
        r.Box({x, 0.04f, -0.12f}, {x + 2.5f, 0.06f, 0.12f}, kLine);
    }
    Mesh& p = m.AddMeshNode("Pavement");
    // The pavement meets the asphalt's edge at |z| = 4 and stands 14 cm above it as a kerb.
    p.Box({-20, 0, -5.6f}, {20, 0.18f, -4}, kPavement);
    p.Box({-20, 0, 4}, {20, 0.18f, 5.6f}, kPavement);
    return m;
}

// Lays a grid of panes on a wall that faces -x at the given x. Each pane fills the middle half of
// its cell's height and the middle 60 % of its width: the cottage's one row from 0.5 to 4 gives
// panes from y = 1.375 to 3.125, and its two columns give z from -3.6 to -0.9 and from 0.9 to 3.6.
void Windows(Mesh& w, float x, float y0, float y1, float z0, float z1, int rows, int cols) {
    const float h = (y1 - y0) / static_cast<float>(rows), d = (z1 - z0) / static_cast<float>(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const float y = y0 + h * static_cast<float>(r) + h * 0.25f;
            const float z = z0 + d * static_cast<float>(c) + d * 0.2f;
            // The pane sticks out 5 cm in front of the wall and sinks 2 cm into it, so no face of
            // it lies in the wall's plane.
            w.Box({x - 0.05f, y, z}, {x + 0.02f, y + h * 0.5f, z + d * 0.6f}, kGlass);
        }
}

// Variants 1 to 3 have their own case and any other number gives the shop; AllModels asks for 1 to
// 4. The front is always the -x side, the only one with windows.
Model House(int variant) {
    Model m;
    Mesh& b = m.AddMeshNode("House");
    // Both references are used until the end of the function. That works because the model keeps
    // its meshes in a deque, where adding one does not move the earlier ones.
    Mesh& w = m.AddMeshNode("Windows");
    w.emissive = {0.10f, 0.12f, 0.14f};
    switch (variant) {
        case 1:  // a cottage with a red gable roof
            b.Box({-5, 0, -5}, {5, 4.5f, 5}, {0.93f, 0.86f, 0.70f});
            // The roof reaches 0.6 m past the walls on every side and starts exactly at their top,
            // y = 4.5.
            b.Gable({-5.6f, 4.5f, -5.6f}, {5.6f, 8, 5.6f}, kRed);
            // The door is a thin box straddling the wall's plane at x = -5, so its front stands 10
            // cm proud.
            b.Box({-5.1f, 0, -1}, {-4.9f, 2.4f, 1}, kWood);
            Windows(w, -5, 0.5f, 4, -4.5f, 4.5f, 1, 2);
            break;
        case 2:  // two storeys, blue roof
            b.Box({-6, 0, -5}, {6, 8, 5}, {0.80f, 0.85f, 0.92f});
            b.Gable({-6.5f, 8, -5.5f}, {6.5f, 11, 5.5f}, {0.25f, 0.40f, 0.70f});
            Windows(w, -6, 0.5f, 7.5f, -4.5f, 4.5f, 2, 3);
            break;
        case 3:  // a block of flats
            b.Box({-6, 0, -6}, {6, 16, 6}, {0.86f, 0.80f, 0.74f}, {0.5f, 0.5f, 0.5f});
            b.Box({-6.3f, 16, -6.3f}, {6.3f, 16.5f, 6.3f}, {0.6f, 0.55f, 0.5f});
            // Five rows over 14.5 m make storeys of 2.9 m, each pane being 1.45 m high.
            Windows(w, -6, 1, 15.5f, -5.5f, 5.5f, 5, 4);
            break;
        default:  // a shop with an awning
            b.Box({-5, 0, -6}, {5, 6, 6}, {0.95f, 0.92f, 0.86f});
            b.Box({-5.4f, 6, -6.4f}, {5.4f, 6.6f, 6.4f}, {0.55f, 0.52f, 0.50f});
            // The awning juts out 2 m at a height of 3 m, and the windows' grid ends at 2.8 so
            // that they stay below it.
            b.Box({-7, 3, -5.5f}, {-5, 3.3f, 5.5f}, {0.20f, 0.60f, 0.45f});
            Windows(w, -5, 0.4f, 2.8f, -5, 5, 1, 3);
            break;
    }
    return m;
}

// Every length is multiplied by `size`, so a tree keeps its proportions; `at` is the foot of the
// trunk. The crown begins below the top of the trunk (1.5 or 1.6 against 2.0), which leaves no gap
// between them.
void Tree(Mesh& t, Vec3 at, float size, bool pine) {
    t.Prism(at, 0.35f * size, 2.0f * size, 6, kTrunk);
    if (pine) {
        // Two cones, the upper one starting at 3.3 inside the lower one, which ends at 4.5; a pine
        // of size 1 is 5.9 m high.
        t.Prism(at + Vec3{0, 1.5f * size, 0}, 2.2f * size, 3.0f * size, 7, {0.16f, 0.42f, 0.22f},
                0);
        t.Prism(at + Vec3{0, 3.3f * size, 0}, 1.6f * size, 2.6f * size, 7, {0.18f, 0.48f, 0.24f},
                0);
    } else {
        // The crown widens from 1.6 to 2.4 and the next prism narrows from 2.4 to 0.8. The shared
        // radius and the shared height of 2.8 make them one shape, so change them as a pair.
        t.Prism(at + Vec3{0, 1.6f * size, 0}, 1.6f * size, 1.2f * size, 7, kLeaf, 2.4f * size);
        t.Prism(at + Vec3{0, 2.8f * size, 0}, 2.4f * size, 1.6f * size, 7, {0.30f, 0.62f, 0.26f},
                0.8f * size);
    }
}

// Variant 1 is a single tree, 2 a pair, and any other number three pines.
Model Trees(int variant) {
    Model m;
    Mesh& t = m.AddMeshNode("Trees");
    if (variant == 1) {
        Tree(t, {0, 0, 0}, 1.2f, false);
    } else if (variant == 2) {
        Tree(t, {-2, 0, -2.5f}, 1.0f, false);
        Tree(t, {2, 0, 2.5f}, 1.1f, false);
    } else {
        Tree(t, {-2.5f, 0, 0}, 1.0f, true);
        Tree(t, {1.5f, 0, -2.5f}, 0.8f, true);
        Tree(t, {2, 0, 2.5f}, 1.1f, true);
    }
    return m;
}

// The restaurant: plazas on both sides of the road, a counter for the clients, the kitchen
// at the workers' far end and a sign over the road, all open to the camera.
Model Floor() {
    Model m;
    Mesh& plaza = m.AddMeshNode("Plaza");
    plaza.Box({-9, 0, -11}, {9, 0.12f, -4.6f}, {0.90f, 0.82f, 0.66f});
    plaza.Box({-9, 0, 4.6f}, {9, 0.12f, 11}, {0.90f, 0.82f, 0.66f});
    Mesh& counter = m.AddMeshNode("Counter");
    for (float s : {-1.0f, 1.0f}) {
        // The ends are chosen for each side rather than multiplied by s, because Box wants its low
        // corner first: mirroring 4.8 to 9 by a sign would give -4.8 to -9, the wrong way round.
        const float z0 = s < 0 ? -9.0f : 4.8f, z1 = s < 0 ? -4.8f : 9.0f;
        counter.Box({-1.6f, 0, z0}, {-0.4f, 1.1f, z1}, kRed, kWhite);
        counter.Box({-1.0f, 1.1f, z0 + 1}, {-0.6f, 1.5f, z0 + 1.6f}, kDark);  // the till
    }
    Mesh& kitchen = m.AddMeshNode("Kitchen");
    kitchen.Box({7, 0, 5}, {10.5f, 4.5f, 14}, kWhite, {0.7f, 0.7f, 0.7f});
    kitchen.Box({7, 0, -14}, {10.5f, 4.5f, -5}, kWhite, {0.7f, 0.7f, 0.7f});
    // The red band stands 10 cm in front of the kitchen's wall at x = 7.
    kitchen.Box({6.9f, 3.2f, 5}, {7, 4.0f, 14}, kRed);
    kitchen.Box({6.9f, 3.2f, -14}, {7, 4.0f, -5}, kRed);
    kitchen.Box({4, 0, 12.6f}, {7, 1.0f, 14}, {0.6f, 0.6f, 0.64f});  // the pass
    kitchen.Box({4, 0, -14}, {7, 1.0f, -12.6f}, {0.6f, 0.6f, 0.64f});
    for (float z : {-9.5f, -7.0f, 7.0f, 9.5f})
        kitchen.Prism({-6, 0, z}, 0.6f, 0.8f, 6, kWood);  // tables
    Mesh& sign = m.AddMeshNode("Sign");
    sign.Box({8, 4.5f, -5}, {9.5f, 5.6f, 5}, kRed);
    // The burger is a child of the sign and moves with it. The sign's node has no offset, so the
    // coordinates below are still those of the whole building.
    Mesh& glow = m.AddMeshNode("SignBurger", m.Find("Sign"));
    glow.emissive = {0.45f, 0.30f, 0.05f};
    // Four layers, each starting where the one below ends: 5.6, 6.1, 6.4 and 7.0, up to 7.7. A
    // change in one height moves all the bases above it. The first base is the top of the sign.
    glow.Prism({8.6f, 5.6f, 0}, 1.4f, 0.5f, 10, {0.85f, 0.55f, 0.20f});
    glow.Prism({8.6f, 6.1f, 0}, 1.5f, 0.3f, 10, {0.35f, 0.65f, 0.20f});
    glow.Prism({8.6f, 6.4f, 0}, 1.4f, 0.6f, 10, {0.70f, 0.35f, 0.15f});
    glow.Prism({8.6f, 7.0f, 0}, 1.45f, 0.7f, 10, {0.92f, 0.62f, 0.25f}, 0.6f);
    return m;
}

Model Storage() {
    Model m;
    Mesh& yard = m.AddMeshNode("Yard");
    yard.Box({-10, 0, -10}, {10, 0.1f, 11}, kConcrete);
    // The drive begins where the yard ends, at z = -10, and lies 2 cm lower.
    yard.Box({-2, 0, -21}, {2, 0.08f, -10}, kConcrete);  // the drive to the road
    Mesh& shed = m.AddMeshNode("Shed");
    shed.Box({-1, 0, -8}, {9, 7, 10}, {0.72f, 0.50f, 0.34f});
    shed.Gable({-1.5f, 7, -8.5f}, {9.5f, 10, 10.5f}, {0.45f, 0.45f, 0.48f});
    // The door straddles the shed's front at x = -1; its two white posts reach 10 cm further out,
    // so they frame it.
    shed.Box({-1.1f, 0, -3}, {-0.9f, 5, 5}, {0.50f, 0.34f, 0.22f});  // the big door
    shed.Box({-1.2f, 0, -3.2f}, {-1.0f, 5.2f, -2.8f}, kWhite);
    shed.Box({-1.2f, 0, 4.8f}, {-1.0f, 5.2f, 5.2f}, kWhite);
    shed.Box({-9, 0, 7}, {-7, 1.2f, 9}, kWood);  // crates
    // The upper crate starts at the lower one's top, 1.2.
    shed.Box({-9, 1.2f, 7.3f}, {-7.4f, 2.2f, 8.7f}, kWood);
    return m;
}

Model Bank() {
    Model m;
    Mesh& b = m.AddMeshNode("Bank");
    b.Box({-4, 0, -11}, {9, 0.6f, 1}, kStone);      // plinth
    b.Box({-4.6f, 0, -8}, {-4, 0.3f, -2}, kStone);  // steps
    b.Box({-2, 0.6f, -10}, {8, 8, 0}, {0.92f, 0.90f, 0.84f});
    // Five columns at z = -9, -7, -5, -3 and -1. They stand on the plinth at 0.6 and are 7 high,
    // so they end at 7.6, just where the slab above begins.
    for (int i = 0; i < 5; ++i)
        b.Prism({-3.2f, 0.6f, -9 + 2.0f * static_cast<float>(i)}, 0.45f, 7, 8, kStone);
    b.Box({-4, 7.6f, -10.5f}, {8.5f, 8.6f, 0.5f}, {0.84f, 0.82f, 0.76f});
    b.Gable({-4, 8.6f, -10.5f}, {8.5f, 10.8f, 0.5f}, {0.80f, 0.78f, 0.72f});
    // Parent 0 is the "Bank" node, the first one added to this model; a node added before it would
    // change the parent.
    Mesh& sign = m.AddMeshNode("Emblem", 0);
    sign.emissive = {0.5f, 0.38f, 0.05f};
    sign.Prism({-4.2f, 9.2f, -5}, 1.0f, 0.3f, 12, kGold);
    Mesh& vault = m.AddMeshNode("Vault");
    vault.Box({-2.1f, 0.6f, -6.5f}, {-1.9f, 5, -3.5f}, {0.35f, 0.25f, 0.18f});
    return m;
}

Model Lot() {
    Model m;
    Mesh& d = m.AddMeshNode("Lot");
    for (float s : {-1.0f, 1.0f}) {
        // As in Floor, the sides are chosen so that z0 is below z1, and both keep clear of the
        // road.
        const float z0 = s < 0 ? -11.0f : 4.8f, z1 = s < 0 ? -4.8f : 11.0f;
        d.Box({-9, 0, z0}, {9, 0.08f, z1}, kDirt);
        // Seven posts, 3 m apart from x = -9 to 9, along both long edges of the plot; the rails
        // below run through them at 0.8 to 1.0.
        for (int i = 0; i <= 6; ++i) {
            const float x = -9 + 3.0f * static_cast<float>(i);
            d.Box({x - 0.1f, 0, z0}, {x + 0.1f, 1.2f, z0 + 0.2f}, kWhite);
            d.Box({x - 0.1f, 0, z1 - 0.2f}, {x + 0.1f, 1.2f, z1}, kWhite);
        }
        d.Box({-9, 0.8f, z0}, {9, 1.0f, z0 + 0.15f}, kWhite);
        d.Box({-9, 0.8f, z1 - 0.15f}, {9, 1.0f, z1}, kWhite);
    }
    Mesh& sign = m.AddMeshNode("ForSale");
    sign.emissive = {0.05f, 0.20f, 0.08f};
    // The post ends at 3, where the board begins, and both are centred on z = 8.
    sign.Box({-0.2f, 0, 7.8f}, {0.2f, 3, 8.2f}, kWood);
    sign.Box({-0.4f, 3, 6}, {0, 5.5f, 10}, {0.25f, 0.70f, 0.35f});
    return m;
}

Model Site() {
    Model m;
    Mesh& d = m.AddMeshNode("Site");
    for (float s : {-1.0f, 1.0f}) {
        const float z0 = s < 0 ? -11.0f : 4.8f, z1 = s < 0 ? -4.8f : 11.0f;
        d.Box({-9, 0, z0}, {9, 0.1f, z1}, kDirt);
        d.Box({6, 0.1f, z0 + 0.5f}, {10, 2.5f, z1 - 0.5f}, {0.72f, 0.72f, 0.70f});  // walls rising
        // Three poles on each side: at both ends, 0.3 in from the edge, and one halfway. For the
        // side from 4.8 to 11 that is z = 5.1, 7.9 and 10.7.
        for (int i = 0; i < 3; ++i) {                                               // scaffolding
            const float x = 5.5f - 0.0f,
                        z = z0 + 0.3f + static_cast<float>(i) * (z1 - z0 - 0.6f) / 2.0f;
            d.Box({x - 0.08f, 0, z - 0.08f}, {x + 0.08f, 5, z + 0.08f}, kYellow);
        }
        // The rails tie the poles together at the height of the unfinished wall and at the poles'
        // top.
        d.Box({5.4f, 2.5f, z0}, {5.6f, 2.7f, z1}, kYellow);
        d.Box({5.4f, 4.8f, z0}, {5.6f, 5.0f, z1}, kYellow);
        d.Box({-7, 0.1f, z0 + 1}, {-5, 0.9f, z0 + 3}, {0.5f, 0.5f, 0.55f});  // bricks
    }
    Mesh& crane = m.AddMeshNode("Crane");
    // The mast stands behind the walls, the arm runs forward over the site from its top, and the
    // dark box is the cable hanging from the arm down to y = 10.
    crane.Box({11, 0, 8}, {11.8f, 16, 8.8f}, kYellow);
    crane.Box({-2, 15.2f, 8}, {14, 16, 8.8f}, kYellow);
    crane.Box({0, 10, 8.3f}, {0.1f, 15.2f, 8.5f}, kDark);
    return m;
}

Model Coin() {
    Model m;
    Mesh& c = m.AddMeshNode("Coin");
    c.emissive = {0.22f, 0.16f, 0.02f};
    // The coin lies flat with its underside at y = 0, so a pile rises by 0.24 for every coin.
    c.Prism({0, 0, 0}, 0.45f, 0.24f, 8, kGold);
    return m;
}

// A vehicle, facing -x: cab at the front, then its body; wheels on both sides.
Model Vehicle(bool armoured) {
    Model m;
    Mesh& b = m.AddMeshNode(armoured ? "Armoured" : "Truck");
    // The armoured car is one colour all over, while the truck has a red cab in front of an orange
    // bed.
    const Rgb body = armoured ? Rgb{0.28f, 0.42f, 0.34f} : Rgb{0.95f, 0.62f, 0.15f};
    b.Box({-2.6f, 0.5f, -1.2f}, {-1.0f, 2.4f, 1.2f}, armoured ? body : Rgb{0.90f, 0.25f, 0.20f});
    // The windscreen straddles the cab's front at x = -2.6, showing 5 cm outside it.
    b.Box({-2.65f, 1.5f, -1.0f}, {-2.55f, 2.2f, 1.0f}, kGlass);
    if (armoured) {
        b.Box({-1.0f, 0.5f, -1.25f}, {2.6f, 2.8f, 1.25f}, body, {0.22f, 0.34f, 0.28f});
        // The dark slits are laid on the outside of the body, whose sides are at z = -1.25 and
        // 1.25.
        b.Box({0, 1.6f, -1.3f}, {1.6f, 2.1f, -1.25f}, kDark);
        b.Box({0, 1.6f, 1.25f}, {1.6f, 2.1f, 1.3f}, kDark);
    } else {
        b.Box({-1.0f, 0.5f, -1.25f}, {2.6f, 0.9f, 1.25f}, kDark);  // open bed: coins ride on it
        // Two sides and a tailgate, 0.6 high above the bed's floor; the back of the cab closes the
        // front.
        b.Box({-1.0f, 0.9f, -1.25f}, {2.6f, 1.5f, -1.05f}, body);
        b.Box({-1.0f, 0.9f, 1.05f}, {2.6f, 1.5f, 1.25f}, body);
        b.Box({2.4f, 0.9f, -1.25f}, {2.6f, 1.5f, 1.25f}, body);
    }
    // The wheels are boxes touching y = 0, and they reach 20 cm outside the body so that they can
    // be seen from above.
    for (float x : {-1.8f, 1.6f})
        for (float z : {-1.25f, 1.25f})
            b.Box({x - 0.45f, 0, z - 0.2f}, {x + 0.45f, 0.9f, z + 0.2f}, kDark);
    return m;
}

// ---- figures ----

struct Look {
    // Shoes and skin have defaults, so most figures name only a shirt and trousers. The fields are
    // filled by position: to reach the height, all those before it must be written out.
    Rgb shirt, trousers, shoes{0.20f, 0.16f, 0.14f}, skin = kSkin;
    float height = 1.0f;  // scale of the whole figure
};

// A figure of rigid parts under "Hips": "Torso", "Head", "ArmL", "ArmR", "LegL", "LegR".
// Arms and legs hang from their joints, so a rotation about x swings them. Shut eyes are a
// thin dark line across each eye's place instead of the open eye's square.
void Figure(Model& m, const Look& look, bool eyesShut = false) {
    const int root = m.AddNode("Figure");
    // The height is applied here, above "Hips", so the clips can move the hips in the same
    // unscaled metres for every figure. At 1.12 the hips' 0.85 becomes 0.952.
    m.nodes[static_cast<std::size_t>(root)].scale = Vec3::One() * look.height;
    // 0.85 is the length of a leg, from the hip joint to the sole, which puts the soles on y = 0.
    // The clips repeat this number, so change them together.
    const int hips = m.AddNode("Hips", root, {0, 0.85f, 0});
    m.AddMeshNode("Torso", hips).Box({-0.26f, 0, -0.15f}, {0.26f, 0.58f, 0.15f}, look.shirt);
    // Head, arms and legs are children of the hips, not of the torso, so turning "Torso" leaves
    // them where they are.
    Mesh& head = m.AddMeshNode("Head", hips, {0, 0.58f, 0});
    head.Box({-0.15f, 0.02f, -0.15f}, {0.15f, 0.32f, 0.15f}, look.skin);
    if (eyesShut) {
        head.Box({-0.10f, 0.195f, 0.15f}, {-0.03f, 0.21f, 0.16f}, kDark);
        head.Box({0.03f, 0.195f, 0.15f}, {0.10f, 0.21f, 0.16f}, kDark);
    } else {
        head.Box({-0.09f, 0.18f, 0.15f}, {-0.04f, 0.23f, 0.16f}, kDark);
        head.Box({0.04f, 0.18f, 0.15f}, {0.09f, 0.23f, 0.16f}, kDark);
    }
    // s is the side: "ArmL" and "LegL" are at negative x, "ArmR" and "LegR" at positive x.
    for (float s : {-1.0f, 1.0f}) {
        Mesh& arm = m.AddMeshNode(s < 0 ? "ArmL" : "ArmR", hips, {0.33f * s, 0.55f, 0});
        // The box hangs below its node's origin, which is the shoulder; only 2 cm reach above it,
        // to cover the joint while the arm swings.
        arm.Box({-0.07f, -0.5f, -0.07f}, {0.07f, 0.02f, 0.07f}, look.shirt);
        arm.Box({-0.065f, -0.6f, -0.065f}, {0.065f, -0.5f, 0.065f}, look.skin);
        Mesh& leg = m.AddMeshNode(s < 0 ? "LegL" : "LegR", hips, {0.12f * s, 0, 0});
        leg.Box({-0.1f, -0.75f, -0.1f}, {0.1f, 0.02f, 0.1f}, look.trousers);
        // The shoe reaches further towards +z than the leg, which is the way the figure faces.
        leg.Box({-0.1f, -0.85f, -0.1f}, {0.1f, -0.75f, 0.16f}, look.shoes);
    }
}

// As the clips use it, a negative pitch brings a hanging limb forward and a positive one tips the
// head down.
Quat Pitch(float degrees) { return Quat::AngleAxis(degrees, {1, 0, 0}); }
// The arm at negative x is lifted outwards by a negative roll and the other by a positive one, so
// the clips give the two opposite signs.
Quat Roll(float degrees) { return Quat::AngleAxis(degrees, {0, 0, 1}); }

// A looping clip of `length` seconds with `keys` evenly spaced keys: the pose of node `name`
// at phase p (0..1) is given by `pose`.
void Swing(Model& m, Clip& clip, const std::string& name, float length, int keys,
           const std::function<Quat(float)>& pose) {
    // The channel stores the node's index, so the node must be in the model before the clip is
    // built.
    Channel ch{m.Find(name), Channel::Path::Rotation, {}, {}, {}};
    // Writes keys + 1 keys, from 0 up to `length` itself. The last is pose(1), so a pose must give
    // the same value at 0 and 1 or the loop jumps. For 0.6 s and 8 keys they are 0.075 s apart.
    for (int k = 0; k <= keys; ++k) {
        const float p = static_cast<float>(k) / static_cast<float>(keys);
        ch.times.push_back(p * length);
        ch.quats.push_back(pose(p));
    }
    clip.channels.push_back(std::move(ch));
}
// The counterpart of Swing for positions. A key replaces the node's own translation instead of
// adding to it, which is why the callers return the full height of the hips and not just the
// change.
void Move(Model& m, Clip& clip, const std::string& name, float length, int keys,
          const std::function<Vec3(float)>& at) {
    Channel ch{m.Find(name), Channel::Path::Translation, {}, {}, {}};
    for (int k = 0; k <= keys; ++k) {
        const float p = static_cast<float>(k) / static_cast<float>(keys);
        ch.times.push_back(p * length);
        ch.vectors.push_back(at(p));
    }
    clip.channels.push_back(std::move(ch));
}

constexpr float kTwoPi = 6.2831853f;
float Wave(float p, float phase = 0.0f) { return std::sin((p + phase) * kTwoPi); }

// `sway` is in degrees: the arms swing by it around 3 degrees outwards and the head turns by twice
// as much. With 2 the arms go from 1 to 5 degrees and the head 4 to each side.
Clip Idle(Model& m, const std::string& name, float sway) {
    Clip c{name, {}};
    Swing(m, c, "ArmL", 2.0f, 8, [sway](float p) { return Roll(-3.0f - sway * Wave(p)); });
    Swing(m, c, "ArmR", 2.0f, 8, [sway](float p) { return Roll(3.0f + sway * Wave(p)); });
    // The head runs a quarter of a cycle ahead of the arms, so the parts do not all stop at the
    // same moment.
    Swing(m, c, "Head", 2.0f, 8, [sway](float p) {
        return Quat::AngleAxis(sway * 2.0f * Wave(p, 0.25f), {0, 1, 0});
    });
    // Doubling p gives two slow rises in one loop of 2 s; a whole number is needed here for the
    // ends to meet.
    Move(m, c, "Hips", 2.0f, 8, [](float p) {
        return Vec3{0, 0.85f + 0.012f * Wave(p * 2.0f), 0};
    });
    return c;
}

Clip Walk(Model& m, const std::string& name, bool carrying) {
    Clip c{name, {}};
    const float t = 0.6f;
    // The legs swing in opposite phase, up to 32 degrees. With 8 keys the crests at p = 0.25 and
    // 0.75 fall exactly on keys, so the full stride is kept.
    Swing(m, c, "LegL", t, 8, [](float p) { return Pitch(32.0f * Wave(p)); });
    Swing(m, c, "LegR", t, 8, [](float p) { return Pitch(-32.0f * Wave(p)); });
    if (carrying) {
        // Both arms held forward, as under a load.
        Swing(m, c, "ArmL", t, 8, [](float p) { return Pitch(-75.0f + 3.0f * Wave(p)); });
        // Both arms have the same sign and phase, so what they hold stays level; they move only
        // between 72 and 78 degrees.
        Swing(m, c, "ArmR", t, 8, [](float p) { return Pitch(-75.0f + 3.0f * Wave(p)); });
    } else {
        // Each arm goes against the leg on its own side.
        Swing(m, c, "ArmL", t, 8, [](float p) { return Pitch(-28.0f * Wave(p)); });
        Swing(m, c, "ArmR", t, 8, [](float p) { return Pitch(28.0f * Wave(p)); });
    }
    // The absolute value gives two rises in each loop, one for every step, from 0.85 to 0.90.
    Move(m, c, "Hips", t, 8, [](float p) {
        return Vec3{0, 0.85f + 0.05f * std::fabs(Wave(p)), 0};
    });
    return c;
}

// A manager at work: waving the crowd on, both arms up in turn.
Clip Work(Model& m, const std::string& name, float speed) {
    Clip c{name, {}};
    // `speed` is in loops per second and must not be zero: 1.2 gives a clip of about 0.83 s.
    const float t = 1.0f / speed;
    Swing(m, c, "ArmL", t, 8, [](float p) { return Roll(-150.0f - 25.0f * Wave(p)); });
    // With mirrored arms, half a turn of phase makes them alternate: at p = 0.25 the first is at
    // -175 degrees, almost straight up, while this one is down at 125.
    Swing(m, c, "ArmR", t, 8, [](float p) { return Roll(150.0f + 25.0f * Wave(p, 0.5f)); });
    Move(m, c, "Hips", t, 8, [](float p) {
        return Vec3{0, 0.85f + 0.08f * std::fabs(Wave(p)), 0};
    });
    return c;
}

// Resting: slumped, head down, arms loose, breathing slowly.
Clip Rest(Model& m, const std::string& name, float droop) {
    Clip c{name, {}};
    // `droop` is the head's mean tilt in degrees, and the torso leans by 0.4 of it: 25 gives 25
    // and 10. Both need a channel, as the head does not follow the torso.
    Swing(m, c, "Head", 3.0f, 6, [droop](float p) { return Pitch(droop + 4.0f * Wave(p)); });
    Swing(m, c, "Torso", 3.0f, 6,
          [droop](float p) { return Pitch(droop * 0.4f + 2.0f * Wave(p)); });
    // The arms keep still, but they are keyed all the same so that the clip itself sets their
    // pose.
    Swing(m, c, "ArmL", 3.0f, 6, [](float) { return Roll(-8.0f); });
    Swing(m, c, "ArmR", 3.0f, 6, [](float) { return Roll(8.0f); });
    Move(m, c, "Hips", 3.0f, 6, [](float p) { return Vec3{0, 0.80f + 0.01f * Wave(p), 0}; });
    return c;
}

// The walkers' figure: plain light clothes (the dress part over it is tinted by the game).
Model Unit() {
    Model m;
    // The figure comes before the clips, which look up its nodes by name.
    Figure(m, {{0.92f, 0.92f, 0.90f}, {0.25f, 0.28f, 0.38f}});
    m.clips.push_back(Idle(m, "idle", 2.0f));
    m.clips.push_back(Walk(m, "walk", false));
    m.clips.push_back(Walk(m, "carry", true));
    return m;
}

struct ManagerLook {
    const char* name;
    Look look;
    // Colours the hat, or the hair when hasHat is false.
    Rgb hat;
    bool hasHat;
};

// A manager's model; the one with shut eyes is the same in every other part, clips included,
// so that the figure can blink by drawing the one or the other.
Model ManagerModel(const ManagerLook& ml, bool eyesShut) {
    Model m;
    // eyesShut changes only two boxes within the head's mesh; the nodes and their order stay the
    // same, so the clips fit both models.
    Figure(m, ml.look, eyesShut);
    if (ml.hasHat) {
        // Hat and hair hang from "Head", at its top (0.32), and so follow it when it nods or
        // turns.
        Mesh& hat = m.AddMeshNode("Hat", m.Find("Head"), {0, 0.32f, 0});
        hat.Box({-0.2f, 0, -0.2f}, {0.2f, 0.04f, 0.2f}, ml.hat);
        hat.Box({-0.13f, 0.04f, -0.13f}, {0.13f, 0.22f, 0.13f}, ml.hat);
    } else {
        Mesh& hair = m.AddMeshNode("Hair", m.Find("Head"), {0, 0.32f, 0});
        // The hair is 1 cm wider than the head on every side and comes 6 cm down over it, so the
        // skin does not show through.
        hair.Box({-0.16f, -0.06f, -0.16f}, {0.16f, 0.05f, 0.16f}, ml.hat);
    }
    // The first clip is the file's default take; the others are the names the figure asks for.
    m.clips.push_back(Idle(m, "Take 001", 2.0f));
    // The idle clips differ only in their sway, the rests in their droop and the works in their
    // speed.
    m.clips.push_back(Idle(m, "Bip001|idle", 2.5f));
    m.clips.push_back(Idle(m, "Bip001|idle2", 4.0f));
    m.clips.push_back(Idle(m, "Bip001|idle3", 1.0f));
    m.clips.push_back(Rest(m, "Bip001|rest", 25.0f));
    m.clips.push_back(Rest(m, "Bip001|rest1", 15.0f));
    m.clips.push_back(Work(m, "Bip001|work", 1.2f));
    m.clips.push_back(Work(m, "Bip001|work2", 1.8f));
    m.clips.push_back(Work(m, "Bip001|work3", 0.9f));
    return m;
}

// Parts the walkers' game logic switches and tints one by one.
Model Hair() {
    Model m;
    Mesh& h = m.AddMeshNode("Hair");
    h.Box({-0.17f, 0.0f, -0.17f}, {0.17f, 0.14f, 0.17f}, kGreyTint);
    // A second piece hangs down at negative z, the back of the head, leaving the face free.
    h.Box({-0.17f, -0.12f, -0.17f}, {0.17f, 0.0f, -0.1f}, kGreyTint);
    return m;
}
// Two centimetres larger than the figure's torso on every side, so the dress covers it without
// sharing a face with it.
Model Dress() {
    Model m;
    // Over the torso and the top of the legs, from 0.65 m to 1.35 m.
    m.AddMeshNode("Dress").Box({-0.28f, 0.05f, -0.17f}, {0.28f, 0.72f, 0.17f}, kGreyTint);
    return m;
}
Model CookHat() {
    Model m;
    Mesh& h = m.AddMeshNode("CookHat");
    // The band lies below the origin and the wider top above it, so the origin is where the two
    // meet.
    h.Prism({0, -0.2f, 0}, 0.17f, 0.2f, 8, kWhite);
    h.Prism({0, 0, 0}, 0.22f, 0.2f, 8, kWhite, 0.15f);
    return m;
}
Model Tray() {
    Model m;
    Mesh& t = m.AddMeshNode("Tray");
    t.Box({-0.25f, 0, -0.2f}, {0.25f, 0.04f, 0.2f}, kRed);
    // The load stands on the tray's upper face, at 0.04.
    t.Box({-0.12f, 0.04f, -0.12f}, {0.12f, 0.16f, 0.12f}, {0.85f, 0.55f, 0.20f});
    return m;
}

}  // namespace

// Builds every model in memory and returns it with its name. The name is also the file's path
// below the output directory, without ".glb", so changing one here moves the file.
std::vector<std::pair<std::string, Model>> AllModels() {
    std::vector<std::pair<std::string, Model>> all;
    all.emplace_back("city/ground", Ground());
    all.emplace_back("city/road", Road());
    // The number in the name is the variant passed on, so house4 is the shop and trees3 the pines.
    for (int i = 1; i <= 4; ++i) all.emplace_back("city/house" + std::to_string(i), House(i));
    for (int i = 1; i <= 3; ++i) all.emplace_back("city/trees" + std::to_string(i), Trees(i));
    all.emplace_back("buildings/floor", Floor());
    all.emplace_back("buildings/storage", Storage());
    all.emplace_back("buildings/bank", Bank());
    all.emplace_back("buildings/unlockLot", Lot());
    all.emplace_back("buildings/buildSite", Site());
    all.emplace_back("props/coin", Coin());
    all.emplace_back("props/tray", Tray());
    all.emplace_back("vehicles/truck", Vehicle(false));
    all.emplace_back("vehicles/armoured", Vehicle(true));
    all.emplace_back("characters/unit", Unit());
    all.emplace_back("characters/hair", Hair());
    all.emplace_back("characters/dress", Dress());
    all.emplace_back("characters/cookHat", CookHat());
    // Each row gives the name, the look, the colour of hat or hair, and whether there is a hat.
    // Bodybuilder spells out the default shoes and skin only to reach the height, 1.12.
    const ManagerLook managers[] = {
        {"Aristocrat", {{0.45f, 0.15f, 0.35f}, {0.15f, 0.12f, 0.18f}}, {0.12f, 0.10f, 0.10f}, true},
        {"Bodybuilder",
         {{0.95f, 0.80f, 0.20f}, {0.20f, 0.25f, 0.55f}, {0.2f, 0.16f, 0.14f}, kSkin, 1.12f},
         {0.25f, 0.15f, 0.08f},
         false},
        {"Doctor", {{0.96f, 0.97f, 0.98f}, {0.40f, 0.60f, 0.70f}}, {0.50f, 0.35f, 0.20f}, false},
        {"Hooligan", {{0.20f, 0.55f, 0.25f}, {0.30f, 0.30f, 0.34f}}, {0.10f, 0.10f, 0.12f}, true},
        {"Mexican", {{0.85f, 0.35f, 0.15f}, {0.30f, 0.22f, 0.15f}}, {0.80f, 0.65f, 0.30f}, true},
        {"Nerd", {{0.35f, 0.55f, 0.85f}, {0.55f, 0.45f, 0.30f}}, {0.30f, 0.20f, 0.10f}, false},
        {"Punker", {{0.12f, 0.12f, 0.14f}, {0.25f, 0.20f, 0.40f}}, {0.90f, 0.20f, 0.55f}, false},
        {"Regular", {{0.55f, 0.60f, 0.65f}, {0.25f, 0.30f, 0.45f}}, {0.35f, 0.25f, 0.15f}, false},
        {"Robber", {{0.15f, 0.15f, 0.18f}, {0.12f, 0.12f, 0.14f}}, {0.10f, 0.10f, 0.10f}, true},
        {"Secretary", {{0.80f, 0.30f, 0.40f}, {0.20f, 0.20f, 0.25f}}, {0.75f, 0.55f, 0.25f}, false},
        {"Trucker", {{0.70f, 0.20f, 0.20f}, {0.25f, 0.35f, 0.60f}}, {0.90f, 0.85f, 0.80f}, true},
        {"Skater", {{0.30f, 0.75f, 0.70f}, {0.40f, 0.40f, 0.45f}}, {0.85f, 0.45f, 0.10f}, true},
        {"Worker", {{0.95f, 0.55f, 0.10f}, {0.25f, 0.30f, 0.50f}}, {0.98f, 0.85f, 0.15f}, true},
    };
    // Two files for each of the thirteen managers, with the same name in both directories, so the
    // open-eyed and shut-eyed models pair up by name.
    for (const ManagerLook& ml : managers) {
        all.emplace_back(std::string("characters/prefub/") + ml.name, ManagerModel(ml, false));
        all.emplace_back(std::string("characters/eyesShut/") + ml.name, ManagerModel(ml, true));
    }
    return all;
}

}  // namespace modelgen
