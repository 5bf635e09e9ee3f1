#pragma once
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Bar;

// An anchor point that bar ends are joined to. Authored points (Runtime off) make
// themselves static, enter the anchor registry when they start and stay on the grid;
// points created while drawing (Runtime on) do neither.
class Point : public engine::Component {
public:
    bool Runtime = true;
    engine::Ref<engine::Rigidbody2D> rbd;
    engine::Vec2 PointID;  // grid position as last recorded
    std::vector<engine::Ref<Bar>> ConnectedBars;  // in the order they were joined

    void Start() override;
    void Update() override;
    void EditorUpdate() override;

private:
    void Snap();
};

}  // namespace game
