/*
 * Connects a component to its object, scene and engine: enabled changes are reported to the scene,
 * and sequences are started and stopped in the engine with this component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

void Component::SetEnabled(bool on) {
    if (enabledFlag == on) return;
    enabledFlag = on;
    if (owner && owner->scene()) owner->scene()->OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabledFlag && !removed && owner && owner->activeInHierarchy();
}

void Component::StartSequence(Sequence seq) { Engine::Current().sequences().Start(this, std::move(seq)); }

void Component::StopAllSequences() {
    // Without a current engine this does nothing.
    if (Engine::HasCurrent()) Engine::Current().sequences().StopAll(this);
}

}  // namespace engine
