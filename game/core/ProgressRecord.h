#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/Saving.h"

namespace game {

// The JSON text of a progress record. Template and sprite references are written by name
// and never read back; members missing from a text keep their starting values and
// unknown members are ignored, and so are members of the wrong kind or out of range.
class ProgressRecord {
public:
    static std::string Write(const Saving& record);
    // Empty when the text is not a progress record (not JSON, not an object). A member it
    // cannot take keeps its starting value and is named in skipped ("crystals",
    // "levellist[2].stars", "suchalist[0]" for an element that is no object).
    static std::optional<Saving> Read(const std::string& text, std::vector<std::string>* skipped = nullptr);
};

}  // namespace game
