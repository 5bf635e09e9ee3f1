// Synthesises every sound of the game into ASSETS/sounds.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "tools/sounds/CrashSounds.h"
#include "tools/sounds/JingleSounds.h"
#include "tools/sounds/MusicLoop.h"
#include "tools/sounds/TrainSounds.h"
#include "tools/sounds/UiSounds.h"
#include "tools/synth/WavFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    using Maker = std::function<synth::SampleBuffer()>;
    // Pairs of a file name without its extension and the function that makes the sound. A new
    // sound needs just one more entry here.
    const std::pair<const char*, Maker> all[] = {
        {"click", sounds::UiSounds::Click},
        {"back", sounds::UiSounds::Back},
        {"tap_build", sounds::UiSounds::TapBuild},
        {"win_game", sounds::JingleSounds::Win},
        {"lose_game", sounds::JingleSounds::Lose},
        {"train_tutu", sounds::TrainSounds::Whistle},
        {"train_move", sounds::TrainSounds::Move},
        {"train_crash", sounds::CrashSounds::TrainCrash},
        {"bridge_crash", sounds::CrashSounds::BridgeCrash},
        {"bridge_water", sounds::CrashSounds::BridgeWater},
        {"scrip", sounds::CrashSounds::Creak},
        {"tresk", sounds::CrashSounds::Crackle},
        {"music", sounds::MusicLoop::Render},
    };
    try {
        const std::string folder = std::string(argv[1]) + "/sounds";
        // Does nothing if the folder is already there, and creates missing parents too.
        std::filesystem::create_directories(folder);
        for (const auto& [name, make] : all) {
            synth::SampleBuffer sound = make();
            // Only sounds that play once are faded; in a loop the fade would be heard as a dip on
            // each round. It comes after the maker's own normalizing, so it does not affect the
            // loudness.
            if (!sound.Looping()) sound.FadeOut(0.03f);
            synth::WavFile::Save(sound, folder + "/" + name + ".wav");
        }
    } catch (const std::exception& e) {
        // The first failure ends the run with code 1, while a wrong argument count gives 2. Sounds
        // written before it stay on disk.
        std::fprintf(stderr, "make_sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
