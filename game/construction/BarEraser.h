#pragma once
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/construction/Bar.h"

namespace game {

// The toolbar's eraser. While it is armed, a tap on the build view takes away the bar under
// it; the Delete key takes away the bar under the mouse, armed or not. The bar goes as the
// undo takes the last one, with its own price back (BarCreator.Erase). A tap on a kind's
// button disarms it.
class BarEraser : public engine::Component {
public:
    static inline engine::Ref<BarEraser> barEraser;
    engine::Ref<engine::Button> button;  // the eraser's own toolbar button
    float reach = 0.45f;                 // world units from a bar's line within which a tap hits it
    bool armed = false;

    void Awake() override;
    // The Delete key.
    void Update() override;

    void Toggle();
    void Disarm();
    // A press on the build view while armed.
    void Tap(engine::Vec2 screen) const;
    // The joined bar nearest a screen point, within reach; null when none is.
    Bar* BarAt(engine::Vec2 screen) const;

private:
    void ShowArmed() const;
};

}  // namespace game
