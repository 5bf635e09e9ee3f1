/*
 * Turns a bridge, its level, loads and claimed run into a letter code and back. Text() writes the
 * fields into one CodeBits in the order version, level, loads, claim, bars, and closes the letters
 * with a check sum. Read() strips the pasted text, checks the sum and the version, then takes the
 * fields in that same order, so a width or an order changed on one side must change on the other.
 * A value that does not fit its field fails the whole write instead of being cut short.
 */
#include "game/share/BridgeCode.h"

#include <cmath>

#include "game/custom/CustomLevelEdit.h"
#include "game/share/CodeAlphabet.h"
#include "game/share/CodeBits.h"
#include "game/share/CodeChecksum.h"
#include "game/share/CodeVersion.h"

namespace game {

namespace {

// Field widths, in bits. A bar's far end is written from its near one: no kind reaches
// further than four units.
constexpr int kLevel = 8, kCamHalves = 4, kWagonCount = 3, kWagonKind = 2, kMoney = 17;
constexpr int kLoadCount = 4, kLoad = 3;
constexpr int kOutcome = 2, kStars = 2, kArrival = 16, kBarCount = 12;
// Signed widths: six bits hold -32 to 31 and four hold -8 to 7. Three bits would stop at 3, short
// of a reach of +4.
constexpr int kKind = 3, kEnd = 6, kReach = 4;

// A grid coordinate as an int, or nothing when it is not finite or not whole. The bound of a
// million keeps the conversion defined and the later subtraction of two ends from overflowing.
std::optional<int> Whole(float c) {
    if (!std::isfinite(c) || c != std::floor(c) || std::fabs(c) > 1e6f) return std::nullopt;
    return int(c);
}

// Put() keeps only the low bits, so the range is checked first; a negative or too large value is
// refused and nothing is written.
bool PutField(CodeBits& bits, int value, int width) {
    if (!CodeBits::Fits(value, width)) return false;
    bits.Put(uint32_t(value), width);
    return true;
}

bool PutSignedField(CodeBits& bits, std::optional<int> value, int width) {
    if (!value || !CodeBits::FitsSigned(*value, width)) return false;
    bits.PutSigned(*value, width);
    return true;
}

template <typename T>
bool Take(CodeBits& bits, int width, T& out) {
    const std::optional<uint32_t> v = bits.Take(width);
    if (v) out = T(*v);
    return v.has_value();
}

bool TakeSigned(CodeBits& bits, int width, float& out) {
    const std::optional<int> v = bits.TakeSigned(width);
    if (v) out = float(*v);
    return v.has_value();
}

// A pasted code may come with blanks around it or as the whole link.
std::string Bare(const std::string& text) {
    std::string s = text;
    // The link is cut before the blanks are trimmed, so "page#b= 1AB " gives "1AB". Text of
    // nothing but blanks gives an empty string, which the check sum test then refuses.
    if (const size_t at = s.find("#b="); at != std::string::npos) s = s.substr(at + 3);
    const size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

}  // namespace

std::optional<std::string> BridgeCode::Text() const {
    CodeBits bits;
    // Written at the width of one letter, the version fills exactly the first letter, where
    // CodeVersion::Of looks for it.
    bits.Put(CodeVersion::kCurrent, CodeAlphabet::kBits);
    if (!WriteLevel(bits) || !WriteLoads(bits)) return std::nullopt;
    const bool claimFits = PutField(bits, int(claim.outcome), kOutcome) && PutField(bits, claim.stars, kStars) &&
                           PutField(bits, claim.cost, kMoney) && PutField(bits, claim.arrival, kArrival);
    if (!claimFits || !WriteBars(bits)) return std::nullopt;
    const std::string body = bits.Text();
    return body + CodeChecksum::Letters(body);
}

bool BridgeCode::WriteLevel(CodeBits& bits) const {
    bits.Put(custom ? 1 : 0, 1);
    if (!custom) return PutField(bits, level, kLevel);
    // The view size is kept in half units: 5.5 is written as 11, while 5.25 doubles to 10.5 and is
    // refused. Four bits reach 15, a size of 7.5.
    const std::optional<int> halves = Whole(custom->camSize * 2);
    if (!halves || !PutField(bits, *halves, kCamHalves)) return false;
    bits.Put(custom->extraAnchors ? 1 : 0, 1);
    // The size is checked as it stands, before it is narrowed to an int for the field.
    if (custom->wagons.size() > CustomLevel::kMaxWagons || !PutField(bits, int(custom->wagons.size()), kWagonCount))
        return false;
    for (const int kind : custom->wagons)
        if (kind >= CustomLevel::kWagonKinds || !PutField(bits, kind, kWagonKind)) return false;
    return PutField(bits, custom->budget, kMoney);
}

bool BridgeCode::WriteLoads(CodeBits& bits) const {
    if (!PutField(bits, int(loads.size()), kLoadCount)) return false;
    for (const int load : loads)
        if (!PutField(bits, load, kLoad)) return false;
    return true;
}

bool BridgeCode::WriteBars(CodeBits& bits) const {
    // The count goes first because the reader has no other mark for where the bars end; twelve
    // bits allow 4095.
    if (!PutField(bits, int(bridge.bars.size()), kBarCount)) return false;
    for (const Bridge::Member& bar : bridge.bars) {
        const std::optional<int> fx = Whole(bar.from.x), fy = Whole(bar.from.y);
        const std::optional<int> tx = Whole(bar.to.x), ty = Whole(bar.to.y);
        if (!fx || !fy || !tx || !ty) return false;
        // A bar from (3, 2) to (7, 1) is written as 3, 2, 4, -1.
        const bool fits = PutField(bits, bar.kind, kKind) && PutSignedField(bits, fx, kEnd) &&
                          PutSignedField(bits, fy, kEnd) && PutSignedField(bits, *tx - *fx, kReach) &&
                          PutSignedField(bits, *ty - *fy, kReach);
        if (!fits) return false;
    }
    return true;
}

BridgeCode::Reading BridgeCode::Read(const std::string& text, int levelCount) {
    const std::string code = Bare(text);
    // Every version closes with the same check sum, so a whole code of a newer format is
    // told from a damaged one.
    if (!CodeChecksum::Holds(code)) return {std::nullopt, Refusal::Damaged};
    const std::optional<unsigned> version = CodeVersion::Of(code);
    if (version && *version > CodeVersion::kCurrent) return {std::nullopt, Refusal::Newer};
    // Catches a lower version as well as a first character that is no letter of a code, which
    // leaves version empty.
    if (version != CodeVersion::kCurrent) return {std::nullopt, Refusal::Damaged};
    // Holds() has made sure that the code is longer than its check sum, so the subtraction cannot
    // wrap.
    std::optional<CodeBits> bits = CodeBits::FromText(code.substr(0, code.size() - CodeChecksum::kLetters));
    BridgeCode out;
    // The first Take steps over the version letter, already judged above. The reads after it must
    // keep the order of Text(), and AtEnd() refuses a code with letters left over.
    if (!bits || !bits->Take(CodeAlphabet::kBits) || !out.ReadLevel(*bits) || !out.ReadLoads(*bits) || !out.ReadClaim(*bits) || !out.ReadBars(*bits) ||
        !bits->AtEnd())
        return {std::nullopt, Refusal::Damaged};
    if (!out.custom && out.level >= levelCount) return {std::nullopt, Refusal::UnknownLevel};
    // A view of no size the layout table has would leave the banks where they stand, or none.
    if (out.custom && !CustomLevelEdit::IsCameraSize(out.custom->camSize)) return {std::nullopt, Refusal::UnknownLevel};
    return {std::move(out), Refusal::None};
}

// The custom level is built aside and stored only once each of its fields has been read; level
// then stays 0.
bool BridgeCode::ReadLevel(CodeBits& bits) {
    const std::optional<uint32_t> isCustom = bits.Take(1);
    if (!isCustom) return false;
    if (!*isCustom) return Take(bits, kLevel, level);
    CustomLevel c;
    int halves = 0, count = 0;
    bool extra = false;
    if (!Take(bits, kCamHalves, halves) || !Take(bits, 1, extra) || !Take(bits, kWagonCount, count) ||
        size_t(count) > CustomLevel::kMaxWagons)
        return false;
    c.camSize = float(halves) / 2;
    c.extraAnchors = extra;
    c.wagons.resize(size_t(count));
    for (int& kind : c.wagons)
        if (!Take(bits, kWagonKind, kind) || kind >= CustomLevel::kWagonKinds) return false;
    if (!Take(bits, kMoney, c.budget)) return false;
    custom = c;
    return true;
}

bool BridgeCode::ReadLoads(CodeBits& bits) {
    size_t count = 0;
    if (!Take(bits, kLoadCount, count)) return false;
    // Four bits cap the count at 15, so a bad count cannot ask for much memory; the bars are
    // capped likewise at 4095.
    loads.resize(count);
    for (int& load : loads)
        if (!Take(bits, kLoad, load)) return false;
    return true;
}

// Two bits give 0 to 3, exactly the four outcomes, so the cast cannot yield a value outside the
// enum.
bool BridgeCode::ReadClaim(CodeBits& bits) {
    return Take(bits, kOutcome, claim.outcome) && Take(bits, kStars, claim.stars) && Take(bits, kMoney, claim.cost) &&
           Take(bits, kArrival, claim.arrival);
}

bool BridgeCode::ReadBars(CodeBits& bits) {
    size_t count = 0;
    if (!Take(bits, kBarCount, count)) return false;
    bridge.bars.resize(count);
    for (Bridge::Member& bar : bridge.bars) {
        float dx = 0, dy = 0;
        if (!Take(bits, kKind, bar.kind) || !TakeSigned(bits, kEnd, bar.from.x) || !TakeSigned(bits, kEnd, bar.from.y) ||
            !TakeSigned(bits, kReach, dx) || !TakeSigned(bits, kReach, dy))
            return false;
        // Undoes the offset of WriteBars: a start of 3 and an offset of 4 give 7 again.
        bar.to = {bar.from.x + dx, bar.from.y + dy};
    }
    return true;
}

const char* BridgeCode::Why(Refusal r) {
    switch (r) {
        case Refusal::None: return "";
        case Refusal::Damaged: return "the code is damaged";
        case Refusal::Newer: return "the code comes from a newer version of the game";
        case Refusal::UnknownLevel: return "the code is for a level this version does not have";
    }
    return "";
}

const char* BridgeCode::Name(Outcome o) {
    switch (o) {
        case Outcome::None: return "not-played";
        case Outcome::Passed: return "passed";
        case Outcome::Lost: return "lost";
        case Outcome::Undecided: return "undecided";
    }
    return "";
}

}  // namespace game
