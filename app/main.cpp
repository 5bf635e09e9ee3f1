#include "engine/app/Application.h"
#include "game/GameTypes.h"
#include "game/core/GameWatch.h"

int main(int argc, char** argv) {
    engine::Application::Hooks hooks;
    hooks.registerTypes = game::RegisterGameTypes;
    hooks.monkeyWatch = game::GameWatch{};
    return engine::Application::Run(argc, argv, hooks);
}
