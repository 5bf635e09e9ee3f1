#pragma once
#include "tools/art/SpriteWriter.h"

namespace sprites {

// Buttons, panels, bars and backdrops of the interface: white where the interface tints them.
class InterfaceSprites {
public:
    static void Write(const art::SpriteWriter& out);

private:
    static void RoundButton(const art::SpriteWriter& out);
    static void Panels(const art::SpriteWriter& out);
    static void Pill(const art::SpriteWriter& out);
    static void Plain(const art::SpriteWriter& out);
    static void BudgetBar(const art::SpriteWriter& out);
    static void TutorialArrow(const art::SpriteWriter& out);
    static void LoadingBack(const art::SpriteWriter& out);
    static void Fog(const art::SpriteWriter& out);
};

}  // namespace sprites
