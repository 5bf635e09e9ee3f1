/*
 * Fills each outline of the table in white on a fresh canvas and saves it under the name paired
 * with it.
 */
#include "tools/sprites/IconSprites.h"

#include <utility>

#include "tools/sprites/IconShapes.h"

namespace sprites {

void IconSprites::Write(const art::SpriteWriter& out) {
    // The name is what gets saved and need not match the shape: icon_star_rate is the heart,
    // icon_hint the bulb. A new icon needs one more pair here.
    const std::pair<const char*, art::Shape> icons[] = {
        {"icon_play", IconShapes::Play()},           {"icon_pause", IconShapes::Pause()},
        {"icon_undo", IconShapes::Undo()},           {"icon_restart", IconShapes::Restart()},
        {"icon_levels", IconShapes::Levels()},       {"icon_shop", IconShapes::Shop()},
        {"icon_star_rate", IconShapes::Heart()},     {"icon_sound_on", IconShapes::SoundOn()},
        {"icon_sound_off", IconShapes::SoundOff()},  {"icon_music", IconShapes::Music()},
        {"icon_close", IconShapes::Close()},         {"icon_back", IconShapes::Back()},
        {"icon_lock", IconShapes::Lock()},           {"icon_gem", IconShapes::Gem()},
        {"icon_star", IconShapes::Star()},           {"icon_eraser", IconShapes::Eraser()},
        {"icon_hint", IconShapes::Bulb()},
    };
    for (const auto& [name, shape] : icons) {
        // Same size as the square the outlines are drawn on, so they need no scaling.
        art::Canvas c(128, 128);
        c.Fill(shape, art::Color::White());
        out.Save(name, c);
    }
}

}  // namespace sprites
