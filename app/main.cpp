#include "engine/app/Application.h"
#include "game/GameTypes.h"

int main(int argc, char** argv) {
    engine::Application::Hooks hooks;
    hooks.registerTypes = game::RegisterGameTypes;
    return engine::Application::Run(argc, argv, hooks);
}
