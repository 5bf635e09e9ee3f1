/*
 * Fills one hooks value with the game's type registration, its watch object and four command
 * entries, then hands it to the engine with the program's arguments; the engine's result becomes
 * the exit code.
 */
#include "engine/app/Application.h"
#include "game/GameTypes.h"
#include "game/core/GameWatch.h"
#include "game/levels/LevelVerifier.h"
#include "game/levels/RunFingerprints.h"
#include "game/share/BridgeCodeCommand.h"
#include "game/share/PlayCodeCommand.h"

int main(int argc, char** argv) {
    engine::Application::Hooks hooks;
    hooks.registerTypes = game::RegisterGameTypes;
    hooks.monkeyWatch = game::GameWatch{};
    // An entry pairs an option with its usage text, built right here, and a function that is only
    // passed along, not called.
    hooks.commands.push_back({game::LevelVerifier::kOption, game::LevelVerifier::Usage(), game::LevelVerifier::Main});
    hooks.commands.push_back(
        {game::RunFingerprints::kOption, game::RunFingerprints::Usage(), game::RunFingerprints::Main});
    hooks.commands.push_back(
        {game::BridgeCodeCommand::kOption, game::BridgeCodeCommand::Usage(), game::BridgeCodeCommand::Main});
    hooks.commands.push_back(
        {game::PlayCodeCommand::kOption, game::PlayCodeCommand::Usage(), game::PlayCodeCommand::Main});
    return engine::Application::Run(argc, argv, hooks);
}
