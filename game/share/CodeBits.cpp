/*
 * Packs fields into a row of bits, highest bit first, and turns that row into letters and back.
 * Put() appends at the end while Take() moves a separate read position, so fields come out in the
 * order written.
 */
#include "game/share/CodeBits.h"

#include "game/share/CodeAlphabet.h"

namespace game {

std::optional<CodeBits> CodeBits::FromText(const std::string& text) {
    CodeBits out;
    for (const char c : text) {
        const std::optional<unsigned> v = CodeAlphabet::Value(c);
        if (!v) return std::nullopt;
        out.Put(*v, CodeAlphabet::kBits);
    }
    return out;
}

void CodeBits::Put(uint32_t value, int width) {
    for (int b = width - 1; b >= 0; --b) bits.push_back((value >> b) & 1u);
}

void CodeBits::PutSigned(int value, int width) { Put(uint32_t(value), width); }

std::optional<uint32_t> CodeBits::Take(int width) {
    // Tested before anything is read, so a failed Take leaves the position unmoved.
    if (read + size_t(width) > bits.size()) return std::nullopt;
    uint32_t v = 0;
    for (int b = 0; b < width; ++b) v = (v << 1) | uint32_t(bits[read++]);
    return v;
}

std::optional<int> CodeBits::TakeSigned(int width) {
    const std::optional<uint32_t> v = Take(width);
    if (!v) return std::nullopt;
    const uint32_t sign = 1u << (width - 1);
    // The sign bit counts as negative: in four bits, 1101 gives 5 - 8 = -3.
    return int(*v & (sign - 1)) - int(*v & sign);
}

bool CodeBits::AtEnd() const {
    // Five or more bits left would be a whole spare letter, not filling.
    if (bits.size() - read >= size_t(CodeAlphabet::kBits)) return false;
    for (size_t i = read; i < bits.size(); ++i)
        if (bits[i]) return false;
    return true;
}

std::string CodeBits::Text() const {
    std::string out;
    for (size_t i = 0; i < bits.size(); i += CodeAlphabet::kBits) {
        unsigned v = 0;
        for (size_t b = i; b < i + CodeAlphabet::kBits; ++b) v = (v << 1) | unsigned(b < bits.size() && bits[b]);
        out += CodeAlphabet::Letter(v);
    }
    return out;
}

bool CodeBits::Fits(int value, int width) { return value >= 0 && int64_t(value) < (int64_t(1) << width); }

bool CodeBits::FitsSigned(int value, int width) {
    const int64_t half = int64_t(1) << (width - 1);
    return value >= -half && value < half;
}

}  // namespace game
