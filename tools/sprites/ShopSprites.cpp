/*
 * Saves two landscape pictures for each scenery, a wide one with bridge and train and a square one
 * without, each both bright and dimmed.
 */
#include "tools/sprites/ShopSprites.h"

#include <string>

#include "tools/sprites/LandscapeVignette.h"

namespace sprites {

// Works on its own copy, so the caller's bright picture is unchanged. The navy tint takes each
// pixel's alpha, so mixing it in adds no opacity to clear pixels.
art::Canvas ShopSprites::Dimmed(art::Canvas picture) {
    picture.Recolour([](art::Color c) {
        art::Color grey = c.Desaturated(0.8f).Darker(0.45f);
        return art::Color::Mix(grey, art::Color::Hex(0x23304A, c.a), 0.15f);
    });
    return picture;
}

void ShopSprites::Write(const art::SpriteWriter& out) {
    const auto& all = SceneryPalette::All();
    for (unsigned i = 0; i < all.size(); ++i) {
        const std::string n = std::to_string(i);
        art::Canvas tile = LandscapeVignette(all[i], 256, 192, {true, true, 0.1f, 0.1f, 10 + i}).Draw();
        out.Save("sucha_open_" + n, tile);
        out.Save("sucha_closed_" + n, Dimmed(tile));
        art::Canvas level = LandscapeVignette(all[i], 192, 192, {false, false, 0.14f, 0.1f, 20 + i}).Draw();
        out.Save("level_open_" + n, level);
        out.Save("level_locked_" + n, Dimmed(level));
    }
}

}  // namespace sprites
