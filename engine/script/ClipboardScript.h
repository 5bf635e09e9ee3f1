#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/script/ScriptTokenizer.h"

namespace engine {

// The scenario commands on the clipboard, which a scenario keeps to itself:
//   clipboard "TEXT"                    put TEXT on the clipboard, as another program would
//   expect-clipboard "TEXT"             the clipboard holds exactly TEXT
//   expect-clipboard matches "PATTERN"  the whole text matches the regular expression
class ClipboardScript {
public:
    static void Set(const std::vector<ScriptToken>& args);
    // Nothing when the expectation holds; otherwise what the clipboard holds.
    static std::optional<std::string> Check(const std::vector<ScriptToken>& args);
};

}  // namespace engine
