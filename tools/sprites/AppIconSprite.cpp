/*
 * Draws the vignette in the first scenery palette on a 512-pixel square and saves it as icon_app.
 */
#include "tools/sprites/AppIconSprite.h"

#include "tools/sprites/LandscapeVignette.h"

namespace sprites {

void AppIconSprite::Write(const art::SpriteWriter& out) {
    LandscapeVignette meadow(SceneryPalette::All()[0], 512, 512, {true, true, 0.19f, 0.15f, 7});
    out.Save("icon_app", meadow.Draw());
}

}  // namespace sprites
