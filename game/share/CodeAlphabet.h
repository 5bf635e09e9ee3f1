#pragma once
#include <optional>
#include <string>

namespace game {

// The letters of a code: 32 digits and capitals, five bits each, none of them needing escape
// in a link. I, L, O and U are left out so that a code read aloud or retyped is not misread;
// lower case and the look-alikes are read as the letters they resemble.
class CodeAlphabet {
public:
    static constexpr int kBits = 5;

    static char Letter(unsigned value);
    // Nothing for a character that is no letter of a code.
    static std::optional<unsigned> Value(char c);
};

}  // namespace game
