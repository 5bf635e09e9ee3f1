#pragma once
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// One bridge member: stretched between its two ends while drawn, joined to two points by
// its hinge joints, and tinted by the load on its joints while the train runs. Kinds differ
// only by their templates: price per unit, longest length, joint strength, looks.
class Bar : public engine::Component {
public:
    float Cost = 1;       // per unit of length; negative for a kind that costs something
    float maxLenght = 1;  // the longest bar a drag can draw
    engine::Vec2 StartPosition;
    engine::Ref<engine::SpriteRenderer> barSpriteRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> child_mesh;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<engine::HingeJoint2D> StartJoint;
    engine::Ref<engine::HingeJoint2D> EndJoint;
    float StartJointCurrentLoad = 0;
    float EndJointCurrentLoad = 0;
    engine::MaterialPropertyBlock propBlock;
    bool _fail = false;  // always shows no load
    float actualCost = 0;

    // Loads are only meaningful while the train runs at full speed.
    void Update() override;

    void UpdateCreatingBar(engine::Vec2 ToPosition);
    void UpdateMaterial();
    // The joint's share of its break force; a broken joint leaves load as it was.
    static void ReadLoad(const engine::Ref<engine::HingeJoint2D>& joint, float& load);
};

}  // namespace game
