// Any bytes as the preferences file: opening never crashes, a file that is read is written
// back so that it reads the same, and one that is not is kept aside untouched.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "tests/fuzz/FuzzFolder.h"

using engine::Prefs;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto folder = fuzz::Folder() / "prefs";
    std::filesystem::remove_all(folder);
    const auto path = folder / "prefs.json";
    fuzz::WriteFile(path, bytes);

    Prefs::Open(path.string());
    const bool kept = std::filesystem::exists(path.string() + ".unreadable");
    if (kept && ReadFile(path.string() + ".unreadable") != bytes) fuzz::Broken("the unreadable file was changed");
    Prefs::SetInt("Fuzz", 1);
    const std::string written = ReadFile(path);
    Prefs::Close();
    Prefs::Open(path.string());
    if (std::filesystem::exists(path.string() + ".unreadable-2")) fuzz::Broken("a written file cannot be read back");
    if (Prefs::GetInt("Fuzz") != 1) fuzz::Broken("a value was lost on reading back");
    Prefs::SetInt("Fuzz", 1);
    if (ReadFile(path) != written) fuzz::Broken("writing what was read changed the file");
    Prefs::Close();
    return 0;
}
