#include "engine/data/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/data/LoadError.h"

namespace engine {

nlohmann::json JsonFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError(path + ": cannot be opened");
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
