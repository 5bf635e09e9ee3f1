#pragma once
#include "tools/art/SpriteWriter.h"

namespace sprites {

// The coloured pictures of what the player earns: stars, the gem and the coin.
class RewardSprites {
public:
    static void Write(const art::SpriteWriter& out);

private:
    static void Stars(const art::SpriteWriter& out);
    static void Gem(const art::SpriteWriter& out);
    static void Coin(const art::SpriteWriter& out);
};

}  // namespace sprites
