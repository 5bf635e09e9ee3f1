/*
 * Maps five-bit values to letters and back, folding case and look-alikes when reading.
 */
#include "game/share/CodeAlphabet.h"

#include <cctype>
#include <cstring>

namespace game {

namespace {

constexpr const char kLetters[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

}  // namespace

char CodeAlphabet::Letter(unsigned value) { return kLetters[value & 31u]; }

std::optional<unsigned> CodeAlphabet::Value(char c) {
    c = char(std::toupper(static_cast<unsigned char>(c)));
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    // The zero character is kept out because strchr would find the terminator and give 32.
    const char* at = c ? std::strchr(kLetters, c) : nullptr;
    if (!at) return std::nullopt;
    return unsigned(at - kLetters);
}

}  // namespace game
