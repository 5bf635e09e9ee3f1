#include "game/construction/Bar.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

namespace {

constexpr float kDegrees = 57.29578f;

// Signed angle from +x in (-180, 180]: a bar drawn straight to the left turns by +180.
float AngleOf(engine::Vec2 d, float length) {
    if (length < 1e-15f) return 0;
    const float a = std::acos(std::clamp(d.x / length, -1.f, 1.f)) * kDegrees;
    return d.y < 0 ? -a : a;
}

}  // namespace

void Bar::Update() {
    if (engine::Time::timeScale == 1.f) UpdateMaterial();
}

void Bar::UpdateCreatingBar(engine::Vec2 ToPosition) {
    const engine::Vec2 mid = (StartPosition + ToPosition) * 0.5f;
    transform()->SetPosition({mid.x, mid.y, 0});
    const engine::Vec2 d = ToPosition - StartPosition;
    const float length = d.Length();
    transform()->SetRotation(engine::Quat::AngleAxis(AngleOf(d, length), {0, 0, 1}));
    if (barSpriteRenderer) {
        barSpriteRenderer->size = {length, barSpriteRenderer->size.y};
        if (boxCollider) boxCollider->SetSize(barSpriteRenderer->size);
    }
    actualCost = length * Cost;
}

void Bar::ReadLoad(const engine::Ref<engine::HingeJoint2D>& joint, float& load) {
    // A broken joint is gone; its last load stays.
    if (joint && !joint->IsRemoved()) load = joint->reactionForce().Length() / joint->breakForce();
}

void Bar::UpdateMaterial() {
    ReadLoad(StartJoint, StartJointCurrentLoad);
    ReadLoad(EndJoint, EndJointCurrentLoad);
    // A headless run shows nothing, so the loads read above are all it needs.
    if (engine::Engine::HasCurrent() && engine::Engine::Current().isHeadless()) return;
    const float load = StartJointCurrentLoad > EndJointCurrentLoad ? StartJointCurrentLoad : EndJointCurrentLoad;
    // Copied over the last frame's block, which already holds the same names: nothing allocates.
    if (barSpriteRenderer) barSpriteRenderer->GetPropertyBlock(propBlock);
    else propBlock = engine::MaterialPropertyBlock();
    propBlock.SetFloat("_Load", _fail ? 0.f : load);
    if (barSpriteRenderer) barSpriteRenderer->SetPropertyBlock(propBlock);
    for (const auto& mesh : child_mesh)
        if (mesh) mesh->SetPropertyBlock(propBlock);
}

}  // namespace game
