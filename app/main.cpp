#include "engine/audio/AudioTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/ui/AnimatorTypes.h"
#include "engine/ui/UiTypes.h"

int main(int argc, char** argv) {
    engine::Application::Hooks hooks;
    hooks.registerTypes = [] {
        engine::RegisterSceneTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::RegisterUiTypes();
        engine::RegisterAnimatorTypes();
        engine::RegisterAudioTypes();
    };
    return engine::Application::Run(argc, argv, hooks);
}
