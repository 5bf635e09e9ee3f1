#include "engine/media/FramePacking.h"

#include <algorithm>

namespace engine {

namespace {

// A token is a byte: its kind in the top two bits, its length less one in the rest, or 63
// and the remainder of the length less 64 following in seven-bit groups.
enum Kind : uint8_t { kLiteral = 0, kAsBefore = 1, kAsLeft = 2, kAsAbove = 3 };
constexpr int kShortest = 3;  // a shorter run costs more than the literal pixels it saves
constexpr size_t kInline = 63;
constexpr size_t kDither = 4;  // the dither's period, across and down

void PutToken(std::vector<uint8_t>& out, Kind kind, size_t length) {
    const size_t n = length - 1;
    out.push_back(uint8_t(kind << 6 | std::min(n, kInline)));
    if (n < kInline) return;
    for (size_t rest = n - kInline;; rest >>= 7) {
        out.push_back(uint8_t((rest & 0x7F) | (rest > 0x7F ? 0x80 : 0)));
        if (rest <= 0x7F) return;
    }
}

bool GetToken(const std::vector<uint8_t>& in, size_t& at, Kind& kind, size_t& length) {
    if (at >= in.size()) return false;
    kind = Kind(in[at] >> 6);
    length = size_t(in[at++] & 0x3F);
    if (length == kInline) {
        size_t rest = 0;
        for (int shift = 0;; shift += 7) {
            if (at >= in.size() || shift > 56) return false;
            rest |= size_t(in[at] & 0x7F) << shift;
            if (!(in[at++] & 0x80)) break;
        }
        length += rest;
    }
    ++length;
    return true;
}

// How many pixels from i on equal those at the same places of from.
size_t Run(const uint8_t* now, const uint8_t* from, size_t i, size_t n) {
    size_t k = i;
    while (k < n && now[k] == from[k]) ++k;
    return k - i;
}

// The longest run starting at pixel i, and its kind.
size_t Longest(const IndexedFrame& before, const IndexedFrame& now, size_t i, Kind& kind) {
    const size_t n = now.pixels.size(), row = kDither * size_t(now.width);
    const uint8_t* p = now.pixels.data();
    size_t best = Run(p, before.pixels.data(), i, n);
    kind = kAsBefore;
    if (i >= kDither) {
        if (const size_t r = Run(p, p - kDither, i, n); r > best) best = r, kind = kAsLeft;
    }
    if (i >= row) {
        if (const size_t r = Run(p, p - row, i, n); r > best) best = r, kind = kAsAbove;
    }
    return best;
}

}  // namespace

std::vector<uint8_t> FramePacking::Pack(const IndexedFrame& before, const IndexedFrame& now) {
    std::vector<uint8_t> out;
    const size_t n = now.pixels.size();
    size_t literal = 0;  // where the literal pixels not yet written begin
    auto flush = [&](size_t end) {
        if (end == literal) return;
        PutToken(out, kLiteral, end - literal);
        out.insert(out.end(), now.pixels.begin() + long(literal), now.pixels.begin() + long(end));
    };
    for (size_t i = 0; i < n;) {
        Kind kind = kLiteral;
        const size_t run = Longest(before, now, i, kind);
        if (run < kShortest) {
            ++i;
            continue;
        }
        flush(i);
        PutToken(out, kind, run);
        i += run;
        literal = i;
    }
    flush(n);
    return out;
}

bool FramePacking::Unpack(const std::vector<uint8_t>& packed, IndexedFrame& picture) {
    uint8_t* p = picture.pixels.data();
    const size_t n = picture.pixels.size(), row = kDither * size_t(picture.width);
    size_t i = 0, at = 0;
    Kind kind = kLiteral;
    size_t length = 0;
    while (GetToken(packed, at, kind, length)) {
        if (length > n - i) return false;
        if (kind == kLiteral) {
            if (length > packed.size() - at) return false;
            std::copy_n(packed.begin() + long(at), length, p + i);
            at += length;
        } else if (kind != kAsBefore) {
            const size_t back = kind == kAsLeft ? kDither : row;
            if (i < back) return false;
            // One pixel at a time: the run may copy pixels it has itself just written.
            for (size_t k = i; k < i + length; ++k) p[k] = p[k - back];
        }
        i += length;
    }
    return i == n && at == packed.size();
}

}  // namespace engine
