#pragma once
#include <optional>
#include <string>

#include "game/core/Saving.h"

namespace game {

// The JSON text of a progress record. Template and sprite references are written by name
// and never read back; members missing from a text keep their starting values and
// unknown members are ignored.
class ProgressRecord {
public:
    static std::string Write(const Saving& record);
    // Empty when the text is not a progress record (not JSON, not an object, or a member
    // of the wrong kind).
    static std::optional<Saving> Read(const std::string& text);
};

}  // namespace game
