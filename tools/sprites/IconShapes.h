#pragma once
#include "tools/art/Shape.h"

namespace sprites {

// The outlines of the pictograms on a 128-pixel square, shared by the icons and the app icon.
class IconShapes {
public:
    static art::Shape Play();
    static art::Shape Pause();
    static art::Shape Undo();
    static art::Shape Restart();
    static art::Shape Levels();
    static art::Shape Shop();
    static art::Shape Heart();
    static art::Shape SoundOn();
    static art::Shape SoundOff();
    static art::Shape Music();
    static art::Shape Close();
    static art::Shape Back();
    static art::Shape Lock();
    static art::Shape Gem();
    static art::Shape Star();
    static art::Shape Check();
    static art::Shape Eraser();
    static art::Shape Bulb();

    // A filled arrowhead whose base centre is `base`, pointing along `direction`.
    static art::Shape Arrowhead(art::Vec2 base, art::Vec2 direction, float length, float halfWidth);

private:
    static art::Shape Speaker();
};

}  // namespace sprites
