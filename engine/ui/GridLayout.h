#pragma once
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// Lays the active children of an element out in rows of equal cells from the top, in
// sibling order: a list (one column) or a grid of tiles. Children keep their pivots; their
// anchors, positions and sizes are the layout's. With fitHeight the element grows to hold
// every row, which is what a scroll view's content needs (hang it from its top edge).
class GridLayout : public Component {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Vec2 padding{0, 0};  // x at the left (unless centred), y at the top and bottom
    int columns = 1;
    bool centerColumns = true;  // the block of columns in the middle of the width
    bool fitHeight = true;

    void Apply();
    void Update() override { Apply(); }
};

}  // namespace engine
