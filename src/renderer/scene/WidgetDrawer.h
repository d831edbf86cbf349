#pragma once
// The screen-space widgets (engine/ui/Widget.h), after all cameras: canvases by sortingOrder
// then creation; inside one, parents before children, siblings by `order` then sibling index;
// a widget's rectangle is laid out in its parent widget's (the canvas for the first level).
// Sprite widgets and progress bars come from the art atlas (bars from its white block). Label
// widgets never leave their rectangle (LabelFitter); they are aligned and centred vertically,
// and the labels of one window that share a size group are drawn at the smallest size any of
// them needs. Each canvas, and each window of a canvas (a child of it with children of its
// own), draws above what came before it, its texts included, so a window over another hides
// the texts under it. A widget's scale scales everything under it (Widget.h), texts included,
// which are laid out at their unscaled size and drawn scaled. A ScrollView clips what lies under it
// to its rectangle. A right-to-left canvas is laid out mirrored (Widget::Layout), its labels' left
// and right alignment swapped and its bars filled from the right.
#include <cstdint>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/render/ScreenInfo.h"
#include "engine/ui/Widget.h"
#include "renderer/DrawList.h"
#include "renderer/scene/ArtAtlas.h"
#include "renderer/scene/ClipRect.h"
#include "renderer/scene/ComponentKinds.h"
#include "renderer/scene/LabelFitter.h"
#include "renderer/scene/TextCache.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace renderer {

class WidgetDrawer {
  public:
    WidgetDrawer(const ArtAtlas& art, TextCache& texts, LabelFitter& fitter, ComponentKinds& kinds)
        : art_(art), texts_(texts), fitter_(fitter), kinds_(kinds) {}

    // The widgets, in canvas units; sets the matrix that maps them onto the screen. `walked`:
    // the canvases the world walk of this frame met, when there was one (else they are found).
    void Draw(const engine::Scene& scene, const engine::ScreenInfo& screen, DrawList& list,
              engine::Mat4& viewProjection, std::vector<const engine::GameObject*>* walked);
    int widgets() const { return widgetCount_; }

    // How a label widget's text is laid out on this screen, in canvas units (y up): the
    // laid-out text's extent next to its rectangle's, where the text is drawn, the pixel size
    // chosen and where each line begins (code point indices of the text).
    struct LabelFit {
        float width = 0, height = 0;
        float boxWidth = 0, boxHeight = 0;
        engine::CanvasRect box, text;
        int pixelSize = 0;
        std::vector<std::uint32_t> lineStarts;
        bool Fits() const { return width <= boxWidth + 0.01f && height <= boxHeight + 0.01f; }
    };
    LabelFit FitOf(const engine::LabelWidget& label, const engine::ScreenInfo& screen);

  private:
    // A label's text fitted into its rectangle and placed in it (canvas units, y up).
    struct Placed {
        const LabelLayout* layout = nullptr;
        int pixelSize = 0;
        float left = 0, top = 0, unit = 1;
        TextAlign align = TextAlign::Center;
    };
    Placed Place(const engine::LabelWidget& label, const engine::CanvasRect& rect,
                 float pixelsPerUnit, bool mirrored, int sizeLimit);
    // A label under scaled widgets is laid out at its unscaled size and drawn scaled, so the
    // opening of a window shapes no text again: the rectangle it is laid out in.
    static engine::CanvasRect Unscaled(const engine::CanvasRect& drawn, engine::Vec2 scale) {
        return {drawn.x, drawn.y, drawn.width / scale.x, drawn.height / scale.y};
    }
    // The size every label of a group under `scope` is drawn at (by walking it), and the limit
    // a label's group puts on it (its own size when it has none).
    struct GroupSize {
        const engine::GameObject* scope;
        int group;
        int pixelSize;
    };
    void MeasureGroups(const engine::GameObject& scope, const engine::GameObject& object,
                       const engine::CanvasRect& parent, engine::Vec2 inherited,
                       float pixelsPerUnit, bool mirrored, std::vector<GroupSize>& out);
    static int LimitOf(const std::vector<GroupSize>& sizes, const engine::GameObject* scope,
                       int group);
    void Visit(const engine::GameObject& object, const engine::CanvasRect& parent,
               float pixelsPerUnit, DrawList& list);
    // `scale`: the widget's own scale times the scales above it.
    void DrawWidget(const engine::Widget& widget, const engine::CanvasRect& rect,
                    engine::Vec2 scale, float pixelsPerUnit, DrawList& list);

    const ArtAtlas& art_;
    TextCache& texts_;
    LabelFitter& fitter_;
    ComponentKinds& kinds_;
    std::vector<const engine::GameObject*> found_;
    // The rectangle of the scroll view being walked, when there is one.
    ClipRect clip_;
    // The canvas being walked lays out right to left; the window (canvas child) being walked.
    bool mirrored_ = false;
    engine::Color tint_{};
    const engine::GameObject* canvas_ = nullptr;
    const engine::GameObject* scope_ = nullptr;
    int layer_ = 0;  // the draw layer of the canvas or window being drawn
    // The product of the scales of the widgets above the object being walked.
    engine::Vec2 scale_{1.0f, 1.0f};
    std::vector<GroupSize> groups_;
    std::vector<GroupSize> probeGroups_;
    int widgetCount_ = 0;
};

}  // namespace renderer
