/*
 * Ties the animator to the type registry, so that scene data can fill its states and a bound call
 * can name Play or IsPlaying. Clips load through AnimationClip::Load, which gives null for a
 * missing file; Animator::Find passes over such a state.
 */
#include "engine/ui/AnimatorTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Animator.h"

namespace engine {

void RegisterAnimatorTypes() {
    AssetLoader<AnimationClip>::load = &AnimationClip::Load;
    auto& registry = TypeRegistry::Get();
    registry.Struct<Animator::State>("AnimatorState")
        .Field("name", &Animator::State::name)
        .Field("clip", &Animator::State::clip);
    registry.Component<Animator>("Animator")
        .Field("states", &Animator::states)
        .Op("Play", &Animator::Play)
        .Op("IsPlaying", &Animator::IsPlaying);
}

}  // namespace engine
