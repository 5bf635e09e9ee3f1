#include "engine/audio/AudioTypes.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneTypes.h"

int main(int argc, char** argv) {
    engine::Application::Hooks hooks;
    hooks.registerTypes = [] {
        engine::RegisterSceneTypes();
        engine::RegisterAudioTypes();
    };
    return engine::Application::Run(argc, argv, hooks);
}
