/*
 * Holds the fixed colour tables of the three sceneries, which the world textures and the shop
 * pictures both read, so a change here recolours both.
 */
#include "tools/sprites/SceneryPalette.h"

namespace sprites {

using art::Color;

// The table is built on the first call and lives until the program ends, so references to its
// entries, such as the one a LandscapeVignette keeps, stay valid. An entry's index becomes the
// number in the sprite names.
const std::array<SceneryPalette, 3>& SceneryPalette::All() {
    // Values are matched to the fields by position alone. Most are plain colours, so reordering
    // fields in the struct would silently swap colours instead of failing to compile.
    static const std::array<SceneryPalette, 3> all{{
        {Color::Hex(0x4FA3E3), Color::Hex(0xD2EEF7), Color::Hex(0xFFF4C2),
         Color::Hex(0x7DC74B), Color::Hex(0x5AA83A),
         Color::Hex(0x9C6B45), Color::Hex(0x7A4F32),
         Color::Hex(0x3AA6DA, 0.72f), Color::Hex(0x1F6FA8, 0.86f), Color::Hex(0xB5ECFA),
         Color::Hex(0x9CCFB8), Color::Hex(0x68B061),
         Color::Hex(0x3B4049), Color::Hex(0xE6E2D6),
         SceneryPalette::Road::Asphalt, SceneryPalette::Flora::Leafy, Color::Hex(0x3F9B45)},
        {Color::Hex(0xF09C5A), Color::Hex(0xFCE6BC), Color::Hex(0xFFF1C9),
         Color::Hex(0xEDCB7E), Color::Hex(0xD9AE5F),
         Color::Hex(0xC57A48), Color::Hex(0x9E5A35),
         Color::Hex(0x2DB7B0, 0.72f), Color::Hex(0x15808A, 0.86f), Color::Hex(0xA9F2E6),
         Color::Hex(0xE7A877), Color::Hex(0xD08B58),
         Color::Hex(0xA9784A), Color::Hex(0xE9CFA0),
         SceneryPalette::Road::Planks, SceneryPalette::Flora::Cactus, Color::Hex(0x5E9E4E)},
        {Color::Hex(0x7F9DC4), Color::Hex(0xE6EEF6), Color::Hex(0xFFFFFF),
         Color::Hex(0xF5F9FD), Color::Hex(0xD3E0EE),
         Color::Hex(0x6F7D8E), Color::Hex(0x535E6C),
         Color::Hex(0x5E93BC, 0.72f), Color::Hex(0x2F5F8C, 0.86f), Color::Hex(0xDDF3FB),
         Color::Hex(0xB7C8DC), Color::Hex(0x93A8C0),
         Color::Hex(0x464C57), Color::Hex(0xF4F8FB),
         SceneryPalette::Road::Asphalt, SceneryPalette::Flora::Pine, Color::Hex(0x2F6B55)},
    }};
    return all;
}

}  // namespace sprites
