#pragma once
#include <cstdint>
#include <string>

namespace game {

// The check sum that closes a code: CRC-16 (CCITT polynomial) of the letters before it,
// written as four letters. Any one or two mistyped letters, and any run of three, change it.
class CodeChecksum {
public:
    static constexpr size_t kLetters = 4;

    static uint16_t Of(const std::string& text);
    static std::string Letters(const std::string& text);
    // The last four letters of code are the check sum of the rest.
    static bool Holds(const std::string& code);
};

}  // namespace game
