#pragma once
// The world as one camera sees it, as draw-list quads:
//   - every enabled SpriteRenderer of an active object is one quad of the baked art atlas,
//     placed by its world transform (position, rotation, scale) around the entry's pivot and
//     tinted by its colour and the camera's tint (labels too). An orthographic camera (the 2D
//     city) draws sprites in their transform's plane, one local unit a world unit; a
//     perspective camera (3D) stands them up facing the camera, `art::pixelsPerUnit` local
//     units a metre.
//   - Drawing order: sortingOrder first (higher on top); then by where the sprite's root object
//     stands (the walker, vehicle or building it is part of): higher on the screen is drawn
//     first, so whatever stands lower (nearer the viewer in the isometric city) covers it; then
//     farther from the camera first; then left to right; then creation order, which keeps the
//     parts of one object that share a sortingOrder in the order they were made (body, then
//     dress, then hair). Every step is a property of the sprite and its object, never where
//     it sits in storage, so the same scene always gives the same picture.
//     In a perspective view a sprite on an object that carries a MeshRenderer is not drawn:
//     the model stands for it there (the mesh drawer draws it).
//   - every visible Label with text is shaped and laid out (cached per text and pixel size),
//     centred on its object's position, drawn over all sprites in the same order rule, glyphs
//     from the glyph atlas as alpha-mask quads; a non-transparent effect colour draws an
//     outline (the glyphs offset around the text) under it. A label with a box is fitted into
//     it (LabelFitter), its icon (a sprite one line tall) drawn before the text, both centred.
// The walk also notes the canvases it meets, for the widgets of the same frame.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "renderer/DrawList.h"
#include "renderer/scene/ArtAtlas.h"
#include "renderer/scene/ComponentKinds.h"
#include "renderer/scene/LabelFitter.h"
#include "renderer/scene/TextCache.h"

namespace engine {
class GameObject;
class Label;
class Scene;
}  // namespace engine

namespace renderer {

class WorldDrawer {
  public:
    // Line height of world labels: pixels of the 2D city, metres of the 3D one.
    static constexpr float kLabelSize2d = 30.0f;
    static constexpr float kLabelSize3d = 1.2f;

    WorldDrawer(const ArtAtlas& art, TextCache& texts, LabelFitter& fitter, ComponentKinds& kinds)
        : art_(art), texts_(texts), fitter_(fitter), kinds_(kinds) {}

    void Draw(const engine::Scene& scene, const engine::Camera& camera, DrawList& list);
    int sprites() const { return spriteCount_; }
    int labels() const { return labelCount_; }

    // Where a label stands on the screen through this camera, pixels from the top left: its
    // box (the text's own extent when it has none), the text as drawn, the pixel size and the
    // lines. False when the camera does not draw it.
    struct ScreenText {
        float box[4] = {0, 0, 0, 0};
        float text[4] = {0, 0, 0, 0};
        int pixelSize = 0;
        int lines = 0;
    };
    bool Measure(const engine::Label& label, const engine::Camera& camera, ScreenText& out);

    // The canvases the last walk met when it walked this frame of this scene, else null. Either
    // way they are handed out once.
    std::vector<const engine::GameObject*>* TakeCanvases(const engine::Scene& scene);

  private:
    struct Affine {
        engine::Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, t{};
        engine::Vec3 Point(engine::Vec3 p) const { return t + x * p.x + y * p.y + z * p.z; }
    };
    // Drawing order packed into integers: (sortingOrder, higher on screen) in `major`, (farther,
    // further left) in `minor`, then creation order. Compared as plain numbers.
    struct SortKey {
        std::uint64_t major;
        std::uint64_t minor;
        std::uint64_t creation;
        bool operator<(const SortKey& o) const {
            if (major != o.major) return major < o.major;
            if (minor != o.minor) return minor < o.minor;
            return creation < o.creation;
        }
    };
    struct SpriteItem {
        SortKey key;
        std::array<engine::Vec3, 4> corners;
        const ArtRegion* region;
        Rgba8 colour;
    };
    struct LabelItem {
        SortKey key;
        const engine::Label* label;
        engine::Vec3 position;
        float depth;     // distance in front of the camera
        float height;    // world units of one line
        float boxWidth;  // world units; 0: none
        float boxHeight;
        Rgba8 colour, outline;
    };
    // A label laid out where it stands: its text at a pixel size, world units a layout pixel,
    // the icon's side and the whole width (icon and text) in layout pixels.
    struct Placed {
        const LabelLayout* layout = nullptr;
        int rasterSize = 0, pixelSize = 0;
        float unit = 0, icon = 0, gap = 0, width = 0;
        float textLeft = 0;  // where the text's lines begin in the layout
    };
    bool Place(const LabelItem& l, const engine::Camera& camera, Placed& out);

    void Visit(const engine::GameObject& object, const Affine& parent);
    SortKey KeyOf(const std::array<float, 4>& clip, float depth, int order,
                  std::uint64_t creation) const;
    // Outside the view: every corner beyond the same clip plane.
    static bool Culled(const std::array<std::array<float, 4>, 4>& clip);

    const ArtAtlas& art_;
    TextCache& texts_;
    LabelFitter& fitter_;
    ComponentKinds& kinds_;

    // Per camera.
    engine::Mat4 viewProjection_;
    engine::Vec3 cameraRight_, cameraUp_, cameraForward_, cameraPosition_;
    // Where the root object of the subtree being walked stands: clip point and depth.
    std::array<float, 4> anchorClip_{0, 0, 0, 1};
    float anchorDepth_ = 0.0f;
    bool orthographic_ = true;
    engine::Color tint_{};
    std::vector<SpriteItem> sprites_;
    std::vector<LabelItem> labels_;
    int spriteCount_ = 0;
    int labelCount_ = 0;
    std::vector<const engine::GameObject*> canvases_;
    // The canvases the walk met, valid for that scene's frame only.
    const engine::Scene* canvasesScene_ = nullptr;
    std::uint64_t canvasesFrame_ = 0;
};

}  // namespace renderer
