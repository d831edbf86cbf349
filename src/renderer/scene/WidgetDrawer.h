#pragma once
// The screen-space widgets (engine/ui/Widget.h), after all cameras: canvases by sortingOrder
// then creation; inside one, parents before children, siblings by `order` then sibling index;
// a widget's rectangle is laid out in its parent widget's (the canvas for the first level).
// Sprite widgets and progress bars come from the art atlas (bars from its white block). Label
// widgets never leave their rectangle (LabelFitter); they are aligned and centred vertically.
// A ScrollView clips what lies under it to its rectangle.
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/render/ScreenInfo.h"
#include "renderer/DrawList.h"
#include "renderer/scene/ArtAtlas.h"
#include "renderer/scene/ClipRect.h"
#include "renderer/scene/ComponentKinds.h"
#include "renderer/scene/LabelFitter.h"
#include "renderer/scene/TextCache.h"

namespace engine {
class GameObject;
class Scene;
class Widget;
class LabelWidget;
struct CanvasRect;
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
    void Visit(const engine::GameObject& object, const engine::CanvasRect& parent,
               float pixelsPerUnit, DrawList& list);
    void DrawWidget(const engine::Widget& widget, const engine::CanvasRect& rect,
                    float pixelsPerUnit, DrawList& list);

    const ArtAtlas& art_;
    TextCache& texts_;
    LabelFitter& fitter_;
    ComponentKinds& kinds_;
    std::vector<const engine::GameObject*> found_;
    // The rectangle of the scroll view being walked, when there is one.
    ClipRect clip_;
    int widgetCount_ = 0;
};

}  // namespace renderer
