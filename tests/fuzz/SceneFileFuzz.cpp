// Any bytes as a scene file and a template file, read through the real loader with the
// game's own types: every outcome is a loaded scene or one LoadError, never a crash.
// The input is the scene, then a line "----", then the template templates/Fuzz.json.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/LoadError.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Log.h"
#include "game/GameTypes.h"
#include "tests/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        engine::Log::SetEcho(false);
        game::RegisterGameTypes();
        return true;
    }();
    (void)registered;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto cut = bytes.find("\n----\n");
    const auto folder = fuzz::Folder() / "scene";
    fuzz::WriteFile(folder / "scene" / "main.json", bytes.substr(0, cut));
    fuzz::WriteFile(folder / "templates" / "Fuzz.json", cut == bytes.npos ? "{}" : bytes.substr(cut + 6));
    engine::Scene live, templates(false);
    live.BeginLoad();
    try {
        engine::SceneLoader::Load((folder / "scene" / "main.json").string(), live, templates);
    } catch (const engine::LoadError&) {
    }
    engine::Log::Clear();
    return 0;
}
