#pragma once
#include <string>

namespace game {

// The build's own settings in assets/settings.json (the project's page, the advertising
// key), read once. They are never written to the log.
class GameSettings {
public:
    // The text at {"section": {"key": ...}}, or "" when the file or the entry is missing.
    static std::string Text(const std::string& section, const std::string& key);
};

}  // namespace game
