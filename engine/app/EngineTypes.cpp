/*
 * Gathers the registration functions of the engine's folders into one call, so a folder that gains
 * one needs its line added here.
 */
#include "engine/app/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/ui/AnimatorTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterSceneTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterAnimatorTypes();
    RegisterAudioTypes();
}

}  // namespace engine
