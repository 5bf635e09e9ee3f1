// Any bytes as a bridge file (a kept bridge or the level checker's): reading gives bridges or
// one LoadError, never a crash nor a number cast out of range; bridges that were read are
// written so that they read back, and writing them again gives the same text.
#include <cstdint>
#include <string>

#include "engine/data/LoadError.h"
#include "game/construction/BridgeFile.h"
#include "tests/fuzz/FuzzFolder.h"

using game::BridgeFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    BridgeFile::Bridges bridges;
    try {
        bridges = BridgeFile::Parse(text, "fuzz.json");
    } catch (const engine::LoadError&) {
        return 0;
    }
    const std::string written = BridgeFile::Text(bridges);
    BridgeFile::Bridges again;
    try {
        again = BridgeFile::Parse(written, "written.json");
    } catch (const engine::LoadError&) {
        fuzz::Broken("written bridges cannot be read back");
    }
    if (again.size() != bridges.size()) fuzz::Broken("bridges were lost on their way through the file");
    if (BridgeFile::Text(again) != written) fuzz::Broken("bridges changed on their way through the file");
    return 0;
}
