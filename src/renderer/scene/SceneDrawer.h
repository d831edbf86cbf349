#pragma once
// Turns the scene into draw lists, with no GL of its own (so it runs and is measured without a
// GPU): the world as one camera sees it, and the screen-space widgets over everything.
//
// World, per camera:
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
//     outline (the glyphs offset around the text) under it.
// Widgets (engine/ui/Widget.h), after all cameras: canvases by sortingOrder then creation;
// inside one, parents before children, siblings by `order` then sibling index; a widget's
// rectangle is laid out in its parent widget's (the canvas for the first level). Sprite widgets
// and progress bars come from the art atlas (bars from its white block). Label widgets never
// leave their rectangle: a text too wide first shrinks (to three quarters of its size at
// most), then wraps at the rectangle's width and shrinks further until its lines fit the
// height; it is aligned and centred vertically. A ScrollView clips what lies under it to its
// rectangle.
//
// Everything of the world shares one texture and one key, so the sprites of a whole city are
// one draw call and the labels one more (per glyph page).
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/ScreenInfo.h"
#include "renderer/DrawList.h"
#include "renderer/scene/ArtAtlas.h"
#include "renderer/text/TextLayout.h"

namespace engine {
class GameObject;
class Scene;
class Widget;
class LabelWidget;
struct CanvasRect;
}  // namespace engine

namespace renderer {

// Where glyph pages go: the GL renderer's textures in the game, nothing in a benchmark.
struct GlyphTextures {
    // A new page (single channel, size x size, all zero).
    std::function<TextureId(int size, const std::uint8_t* pixels)> create;
    // A glyph's rectangle of a page, `width` bytes a row.
    std::function<void(TextureId page, int x, int y, int width, int height,
                       const std::uint8_t* pixels)>
        update;
};

class SceneDrawer {
  public:
    // Line height of world labels: pixels of the 2D city, metres of the 3D one.
    static constexpr float kLabelSize2d = 30.0f;
    static constexpr float kLabelSize3d = 1.2f;

    SceneDrawer(const ArtAtlas& art, TextLayout& layout, GlyphAtlas& glyphs,
                GlyphTextures textures);

    void DrawCamera(const engine::Scene& scene, const engine::Camera& camera, DrawList& list);
    // The widgets, in canvas units; sets the matrix that maps them onto the screen.
    void DrawOverlay(const engine::Scene& scene, const engine::ScreenInfo& screen, DrawList& list,
                     engine::Mat4& viewProjection);

    // What the last DrawCamera and DrawOverlay drew.
    struct Counts {
        int sprites = 0;
        int labels = 0;
        int widgets = 0;
    };
    const Counts& counts() const { return counts_; }
    // The language tag used for shaping (language-specific glyph forms).
    void SetLanguageTag(std::string tag);

    // How a label widget's text is laid out on this screen, in canvas units: the laid-out
    // text's extent next to its rectangle's, and the pixel size chosen.
    struct LabelFit {
        float width = 0, height = 0;
        float boxWidth = 0, boxHeight = 0;
        int pixelSize = 0;
        bool Fits() const { return width <= boxWidth + 0.01f && height <= boxHeight + 0.01f; }
    };
    LabelFit FitOf(const engine::LabelWidget& label, const engine::ScreenInfo& screen);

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
        const std::string* text;
        engine::Vec3 position;
        float depth;   // distance in front of the camera
        float height;  // world units of one line
        Rgba8 colour, outline;
    };
    // Layout pixels (x right, y down) to list coordinates: origin + right * x + down * y.
    struct TextFrame {
        engine::Vec3 origin, right, down;
        engine::Vec3 At(float x, float y) const { return origin + right * x + down * y; }
    };
    enum class Kind : std::uint8_t { Other, Sprite, Label, Widget, Canvas, Mesh };

    void Visit(const engine::GameObject& object, const Affine& parent);
    SortKey KeyOf(const std::array<float, 4>& clip, float depth, int order,
                  std::uint64_t creation) const;
    // Outside the view: every corner beyond the same clip plane.
    static bool Culled(const std::array<std::array<float, 4>, 4>& clip);
    // What a component is, by its dynamic type; remembered per type.
    Kind KindOf(const engine::Component& c);
    const LabelLayout& LayoutOf(const std::string& text, int pixelSize, TextAlign align,
                                float maxWidth);
    // The label's text fitted into a box of layout pixels (see the header comment); the
    // chosen size in pixelSize.
    const LabelLayout& FitLayout(const std::string& text, int& pixelSize, TextAlign align,
                                 float boxWidth, float boxHeight);
    // A widget rectangle, cut to the scroll view it lies in (its texture coordinates with it).
    void AddClipped(DrawList& list, float x0, float y0, float x1, float y1, Rgba8 colour,
                    const DrawKey& key, UvRect uv) const;
    void SyncGlyphs();
    TextureId PageTexture(int page) const;
    void EmitText(const LabelLayout& layout, const TextFrame& frame, float outlinePixels,
                  Rgba8 colour, Rgba8 outline, int layer, DrawList& list, bool clipped = false);
    void VisitWidget(const engine::GameObject& object, const engine::CanvasRect& parent,
                     float pixelsPerUnit, DrawList& list);
    void DrawWidget(const engine::Widget& widget, const engine::CanvasRect& rect,
                    float pixelsPerUnit, DrawList& list);

    const ArtAtlas& art_;
    TextLayout& layout_;
    GlyphAtlas& glyphs_;
    GlyphTextures textures_;
    std::vector<TextureId> pages_;
    std::string language_;
    std::unordered_map<std::string, LabelLayout> layouts_;
    // Fitted label layouts with their pixel size, by text, size, alignment and box.
    std::unordered_map<std::string, std::pair<int, LabelLayout>> fits_;
    // The rectangle of the scroll view being walked (canvas units), when there is one.
    bool clipping_ = false;
    float clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    std::string keyScratch_;

    // Per camera.
    engine::Mat4 viewProjection_;
    engine::Vec3 cameraRight_, cameraUp_, cameraForward_, cameraPosition_;
    // Where the root object of the subtree being walked stands: clip point and depth.
    std::array<float, 4> anchorClip_{0, 0, 0, 1};
    float anchorDepth_ = 0.0f;
    bool orthographic_ = true;
    engine::Color tint_{};
    float screenHeight_ = 720.0f;
    std::vector<SpriteItem> sprites_;
    std::vector<LabelItem> labels_;
    std::vector<const engine::GameObject*> canvases_;
    struct KindSlot {
        const std::type_info* type = nullptr;
        Kind kind = Kind::Other;
    };
    std::vector<KindSlot> kinds_ = std::vector<KindSlot>(128);
    std::size_t kindCount_ = 0;
    // The canvases DrawCamera met, valid for that scene's frame only.
    const engine::Scene* canvasesScene_ = nullptr;
    std::uint64_t canvasesFrame_ = 0;
    Counts counts_;
};

}  // namespace renderer
