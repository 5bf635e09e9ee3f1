#pragma once
#include "tools/art/Color.h"

namespace sprites {

// The interface's own colours, shared by every picture that is not tinted at run time.
struct Palette {
    static constexpr art::Color Ink = art::Color::Hex(0x1F2A38);        // dark text-like navy
    static constexpr art::Color Accent = art::Color::Hex(0xFF8A3D);     // warm orange
    static constexpr art::Color Gold = art::Color::Hex(0xFFC23A);
    static constexpr art::Color GoldLight = art::Color::Hex(0xFFE58A);
    static constexpr art::Color GoldDark = art::Color::Hex(0xC7800F);
    static constexpr art::Color Green = art::Color::Hex(0x4CC46A);
    static constexpr art::Color Grey = art::Color::Hex(0x8C96A3);
    static constexpr art::Color Warning = art::Color::Hex(0xE5484D);  // something is not joined
};

}  // namespace sprites
