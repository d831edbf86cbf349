#pragma once
// A viewport whose content widget moves under a drag. The scroll position is how far the
// content's top-left corner has moved past the viewport's top-left corner: x to the right,
// y downwards, each between 0 and (content size - viewport size), never below 0. Only the
// enabled axes move. The content is placed by anchor, pivot and offset at the top-left.
//
// Whoever owns the pointer feeds the drag (BeginDrag, Drag with the pointer's movement in
// canvas units, EndDrag). With `inertia` the content glides on after the release at the
// speed of the last drag, slowing down, and stops at the ends.
#include "engine/ui/Widget.h"

namespace engine {

class ScrollView : public Widget {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    // The moving widget; the first child widget when left null (a copy finds its own).
    NotCopied<Widget*> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // Share of the glide speed kept after one second.
    float decelerationRate = 0.135f;

    Vec2 scroll() const { return motion_->scroll; }
    Vec2 MaxScroll();
    // Clamped to the content, and applied to the content at once.
    void SetScroll(Vec2 position);

    void BeginDrag();
    // Pointer movement in canvas units (+y up): the content follows the pointer.
    void Drag(Vec2 pointerDelta);
    void EndDrag();
    // Ends a drag or a glide where the content stands.
    void Stop();
    bool dragging() const { return motion_->dragging; }
    // Scroll speed in canvas units per second (what a release glides on with).
    Vec2 velocity() const { return motion_->velocity; }

    // One frame of the given length: measures the drag speed, or glides.
    void Step(float deltaSeconds);

    bool HasFrameHooks() const override { return true; }

  protected:
    void Update() override;

  private:
    Widget* Content();
    void Apply();

    // Where the content stands and how it moves; a copy starts at rest at the start.
    struct Motion {
        Vec2 scroll{};
        Vec2 velocity{};
        Vec2 frameDrag{};  // scroll movement dragged in this frame
        bool dragging = false;
    };
    NotCopied<Motion> motion_;
};

}  // namespace engine
