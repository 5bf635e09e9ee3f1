/*
 * Reads a code's version from its first letter without decoding the rest.
 */
#include "game/share/CodeVersion.h"

#include "game/share/CodeAlphabet.h"

namespace game {

std::optional<unsigned> CodeVersion::Of(const std::string& code) {
    if (code.empty()) return std::nullopt;
    return CodeAlphabet::Value(code[0]);
}

}  // namespace game
