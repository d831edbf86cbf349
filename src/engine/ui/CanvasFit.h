#pragma once
// How many units across a window needs of the canvas it shows on. While its object shows, the
// canvas it lies on (as a child of the canvas's object) is at least `width` units wide; with
// none of them showing, kMinWidth. So the canvas of the windows keeps a narrow window's buttons
// at a finger's size on a phone held upright (Canvas::PixelsPerUnit), and a wide window fits.
#include <memory>

#include "engine/scene/CloneByCopy.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;

class CanvasFit : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    float width = 560.0f;

    // Sets the canvas's minWidth from the fits shown on it now (leaving `leaving` out).
    static void Refit(Canvas& canvas, const CanvasFit* leaving = nullptr);

    bool HasFrameHooks() const override { return false; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Canvas* CanvasAbove() const;
};

}  // namespace engine
