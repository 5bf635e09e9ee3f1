#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Authored JSON files: comments are allowed, and a file that is missing or malformed stops
// the load with a LoadError naming it.
class JsonFile {
public:
    static nlohmann::json Read(const std::string& path);
};

}  // namespace engine
