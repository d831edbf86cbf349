#pragma once
// Lays out the child widgets of its object in cells of one size, from the grid's top-left
// corner: by rows (left to right, then the next row down) or by columns (top to bottom, then
// the next column to the right). Each child is centred in its cell at its own size; its
// anchor, pivot and offset are set, nothing else. Children without a widget are skipped, and
// so are inactive ones unless `hideInactive` is off.
//
// The grid lays out again every frame (a roster page adds and removes items), or at once
// with Reposition().
#include "engine/ui/Widget.h"

namespace engine {

enum class GridArrangement { Rows, Columns };

class Grid : public Widget {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    GridArrangement arrangement = GridArrangement::Rows;
    Vec2 cellSize{100.0f, 100.0f};
    // Between neighbouring cells.
    Vec2 spacing{};
    // Cells per row (by rows) or per column (by columns); 0 or less: all in one line.
    int maxPerLine = 0;
    bool hideInactive = true;
    // Sets the grid's own size to the area its cells cover (a scroll view's content).
    bool resizeToContent = false;

    // Lays out the children now; returns how many cells were used.
    int Reposition();
    // Width and height covered by `count` cells under the current settings.
    Vec2 ContentSize(int count) const;

    bool HasFrameHooks() const override { return true; }

  protected:
    void Update() override { Reposition(); }
};

}  // namespace engine
