/*
 * Computes the closing sum over a code's letters, writes it as letters and compares it on reading.
 */
#include "game/share/CodeChecksum.h"

#include "game/share/CodeAlphabet.h"
#include "game/share/CodeBits.h"

namespace game {

uint16_t CodeChecksum::Of(const std::string& text) {
    uint16_t crc = 0xFFFF;
    for (const char c : text) {
        // Letters read alike (lower case, O for zero) sum alike.
        const std::optional<unsigned> v = CodeAlphabet::Value(c);
        crc ^= uint16_t((v ? CodeAlphabet::Letter(*v) : c) << 8);
        for (int b = 0; b < 8; ++b) crc = uint16_t(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

std::string CodeChecksum::Letters(const std::string& text) {
    CodeBits bits;
    // Four letters carry 20 bits, so the 16-bit sum is led by four zeros.
    bits.Put(Of(text), int(kLetters) * CodeAlphabet::kBits);
    return bits.Text();
}

bool CodeChecksum::Holds(const std::string& code) {
    // A code of only four letters has no body to sum and is refused.
    if (code.size() <= kLetters) return false;
    const std::string body = code.substr(0, code.size() - kLetters);
    std::optional<CodeBits> sum = CodeBits::FromText(code.substr(body.size()));
    return sum && sum->Take(int(kLetters) * CodeAlphabet::kBits) == Of(body);
}

}  // namespace game
