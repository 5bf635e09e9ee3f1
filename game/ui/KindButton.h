#pragma once
#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class Bar;

// What a bar kind's toolbar button tells: its price per unit and its longest bar on the
// toolbar's tip card, while a mouse rests on it or a finger holds it; a lock while the kind
// is locked, and on a tap there, the level that opens it.
class KindButton : public engine::Component {
public:
    int kind = 0;  // the index of the kind in BarCreator.Bars
    engine::Ref<engine::GameObject> lock;
    engine::Ref<engine::GameObject> tip;  // the card, shared by the kind buttons
    engine::Ref<engine::Text> tipPrice;
    engine::Ref<engine::Text> tipReach;
    engine::Ref<engine::GameObject> tipCoin;
    engine::Ref<engine::GameObject> tipGem;
    float holdSeconds = 0.5f;  // a touch held this long shows the tip
    float tipLift = 16;        // canvas units from the button's top to the card

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

private:
    bool Locked() const;
    bool Hovered() const;
    bool Over(engine::Vec2 screen) const;
    void ShowTip(const Bar& bar);
    void HideTip();
    static std::string Filled(const std::string& text, const std::string& value);

    double pressedAt = -1;  // real time of the press held on the button; -1 when none
    engine::Vec2 still;     // where the last press or release was: a pointer still there is not hovering
    bool showing = false;
};

}  // namespace game
