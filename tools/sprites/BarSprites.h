#pragma once
#include "tools/art/Paint.h"
#include "tools/art/SpriteWriter.h"

namespace sprites {

// The four bar kinds: the strips drawn along placed bars and the tiles of the build toolbar.
class BarSprites {
public:
    static void Write(const art::SpriteWriter& out);

    // A 256 x 32 strip filled with `look`.
    static art::Canvas Strip(const art::Paint::Source& look);

private:
    static art::Canvas ToolbarTile(const art::Paint::Source& look);
};

}  // namespace sprites
