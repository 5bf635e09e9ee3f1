/*
 * Sets the anchors, size and position of the active children so that they fill equal cells,
 * repeated on every Update. Children that are inactive or have no RectTransform take no cell, so
 * the later ones close up.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<RectTransform*> LaidOutChildren(const Transform& t) {
    std::vector<RectTransform*> out;
    for (Transform* c : t.Children())
        if (c->gameObject()->activeSelf())
            if (auto* rt = c->gameObject()->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

}  // namespace

void GridLayout::Apply() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    const auto cells = LaidOutChildren(*transform());
    const int cols = std::max(1, columns);
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows, and no cells give 0.
    const int rows = (int(cells.size()) + cols - 1) / cols;
    if (fitHeight) self->sizeDelta.y = 2 * padding.y + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;

    const RectTransform::Placement at = RectTransform::Resolve(*gameObject());
    // Pixels back to the element's own units; a zero scale gives a width of 0 instead of a
    // division by zero.
    const float width = at.unit.x != 0 ? at.rect.w / at.unit.x : 0;
    // A single row that is not full is centred by the cells it has.
    const int used = std::min(cols, int(cells.size()));
    const float block = used * cellSize.x + std::max(0, used - 1) * spacing.x;
    const float left = centerColumns ? (width - block) / 2 : padding.x;
    for (size_t i = 0; i < cells.size(); ++i) {
        RectTransform* c = cells[i];
        const float x = left + float(int(i) % cols) * (cellSize.x + spacing.x);
        const float y = padding.y + float(int(i) / cols) * (cellSize.y + spacing.y);
        c->anchorMin = c->anchorMax = {0, 1};
        c->sizeDelta = cellSize;
        // The offset runs from the parent's top left corner to the child's pivot, and y counts up,
        // hence the minus: a 100 by 100 cell with a centred pivot at x 0, y 0 gets (50, -50).
        c->anchoredPosition = {x + c->pivot.x * cellSize.x, -(y + (1 - c->pivot.y) * cellSize.y)};
    }
}

}  // namespace engine
