#include "engine/app/Application.h"
#include "game/GameTypes.h"
#include "game/core/GameWatch.h"
#include "game/levels/LevelVerifier.h"

int main(int argc, char** argv) {
    engine::Application::Hooks hooks;
    hooks.registerTypes = game::RegisterGameTypes;
    hooks.monkeyWatch = game::GameWatch{};
    hooks.commands.push_back({game::LevelVerifier::kOption, game::LevelVerifier::Usage(), game::LevelVerifier::Main});
    return engine::Application::Run(argc, argv, hooks);
}
