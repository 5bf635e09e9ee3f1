#pragma once
#include "tools/art/SpriteWriter.h"

namespace sprites {

// Simple 3:2 flags for the language switch, drawn from plain shapes.
class FlagSprites {
public:
    static void Write(const art::SpriteWriter& out);

private:
    static void English(const art::SpriteWriter& out);
    static void Russian(const art::SpriteWriter& out);
    static void Turkish(const art::SpriteWriter& out);
    static void Ukrainian(const art::SpriteWriter& out);
};

}  // namespace sprites
