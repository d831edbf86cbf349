/*
 * Numbers the children that take part in the layout, turns each number into a column and row, and
 * places the child's widget by its centre.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Column and row of cell i.
struct Cell {
    int column;
    int row;
};
Cell CellOf(int i, GridArrangement arrangement, int maxPerLine) {
    if (maxPerLine <= 0) return arrangement == GridArrangement::Rows ? Cell{i, 0} : Cell{0, i};
    const int along = i % maxPerLine;
    const int line = i / maxPerLine;
    return arrangement == GridArrangement::Rows ? Cell{along, line} : Cell{line, along};
}
}  // namespace

Vec2 Grid::ContentSize(int count) const {
    if (count <= 0) return {0.0f, 0.0f};
    const int perLine = maxPerLine <= 0 ? count : std::min(maxPerLine, count);
    // Rounds up so a partly filled last line counts: 7 cells at 3 per line give (7 + 2) / 3 = 3
    // lines.
    const int lines = (count + perLine - 1) / perLine;
    const int columns = arrangement == GridArrangement::Rows ? perLine : lines;
    const int rows = arrangement == GridArrangement::Rows ? lines : perLine;
    return {columns * cellSize.x + (columns - 1) * spacing.x,
            rows * cellSize.y + (rows - 1) * spacing.y};
}

int Grid::Reposition() {
    int i = 0;
    for (Transform* t : gameObject().transform().children()) {
        GameObject& child = t->gameObject();
        if (hideInactive && !child.activeSelf()) continue;
        auto* w = child.GetComponent<Widget>();
        if (!w) continue;
        // The index advances only for children that are placed, so skipped ones leave no gap.
        const Cell c = CellOf(i++, arrangement, maxPerLine);
        w->anchor = {0.0f, 1.0f};
        w->pivot = {0.5f, 0.5f};
        w->offset = {c.column * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                     -(c.row * (cellSize.y + spacing.y) + cellSize.y * 0.5f)};
    }
    if (resizeToContent) size = ContentSize(i);
    return i;
}

}  // namespace engine
