#pragma once

namespace engine {

// Registers the Animator and its states, and installs the loader of animation clips.
void RegisterAnimatorTypes();

}  // namespace engine
