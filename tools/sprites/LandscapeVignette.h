#pragma once
#include "tools/art/Canvas.h"
#include "tools/sprites/SceneryPalette.h"

namespace sprites {

// A small picture of a scenery: sky, hills, two banks over water and, if asked, a bridge with a
// toy train on it. Everything is laid out in fractions of the picture, so any size works.
class LandscapeVignette {
public:
    struct Options {
        bool bridge = true;
        bool train = true;
        float corner = 0.1f;     // corner radius as a fraction of the height
        float trainSize = 0.1f;  // the loco's height as a fraction of the picture's
        unsigned seed = 1;
    };

    LandscapeVignette(const SceneryPalette& palette, int width, int height, Options options);
    art::Canvas Draw() const;

private:
    void Sky(art::Canvas& c) const;
    void Hills(art::Canvas& c, float baseline, float rise, art::Color color, unsigned seed) const;
    void Banks(art::Canvas& c) const;
    void Plants(art::Canvas& c) const;
    void Plant(art::Canvas& c, art::Vec2 foot, float size) const;
    void Bridge(art::Canvas& c) const;
    void Anchors(art::Canvas& c) const;
    art::Paint Faceted(art::Color color, unsigned seed, int cells) const;

    const SceneryPalette& p_;
    float w_, h_;
    Options options_;
    float groundY_, waterY_, leftEdge_, rightEdge_;
};

}  // namespace sprites
