#include "engine/data/JsonFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/LoadError.h"

namespace engine {

nlohmann::json JsonFile::Read(const std::string& path) {
    // Only a plain file: a folder or a device (/dev/zero) is no scene data and may never end.
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) throw LoadError(path + ": cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str(), nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers too large for any field (1e400) alike.
        throw LoadError(path + ": not valid JSON (" + e.what() + ")");
    }
}

}  // namespace engine
