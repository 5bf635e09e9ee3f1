#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The bits of a code, written field by field and read back in the same order; its text is
// the bits five at a time in letters of CodeAlphabet, the last letter filled with zeros.
class CodeBits {
public:
    CodeBits() = default;
    // Nothing when the text holds a character that is no letter of a code.
    static std::optional<CodeBits> FromText(const std::string& text);

    // The low `bits` bits of value; a signed value is written in two's complement.
    void Put(uint32_t value, int bits);
    void PutSigned(int value, int bits);
    // Nothing once the bits run out.
    std::optional<uint32_t> Take(int bits);
    std::optional<int> TakeSigned(int bits);
    // The reader is at the end, the filling of the last letter apart, and that filling is zero.
    bool AtEnd() const;

    std::string Text() const;

    // Whether a signed or unsigned value fits the width.
    static bool Fits(int value, int bits);
    static bool FitsSigned(int value, int bits);

private:
    std::vector<bool> bits;
    size_t read = 0;
};

}  // namespace game
