#pragma once
#include <optional>
#include <string>

namespace game {

// The first letter of a code names its format, so that a build tells a whole code of a newer
// format (refused as such) from one of its own.
class CodeVersion {
public:
    static constexpr unsigned kCurrent = 1;

    // The version a code says it is in; nothing when its first letter is no letter of a code.
    static std::optional<unsigned> Of(const std::string& code);
};

}  // namespace game
