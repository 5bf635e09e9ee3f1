#pragma once
#include <string>
#include <vector>

namespace engine {

// One word of a scenario line; quoted texts keep their quotes' meaning.
struct ScriptToken {
    std::string text;
    bool quoted = false;
    bool operator==(const ScriptToken&) const = default;
};

// Splits a scenario line into words: blanks separate, "#" outside a text starts a comment,
// texts are in double quotes with \" and \\ inside.
class ScriptTokenizer {
public:
    static std::vector<ScriptToken> Split(const std::string& line);
};

}  // namespace engine
