#pragma once
#include <memory>
#include <string>

#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/construction/Bar.h"
#include "game/construction/BarCreator.h"

namespace game {

// What the drag under way would do if it were released now: the bar's price beside it, the
// reach of its kind as a faint circle round its start and, when the release would be
// refused, the bar in a warning colour with the reason under the pointer. BarCreator judges,
// by the tests its release makes. Sits after BarCreator on its object, so the loose end has
// followed the pointer when it looks.
class DragPreview : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> reach;  // two units across at scale 1
    engine::Ref<engine::GameObject> costTag;   // anchored at the bottom left of a full-screen parent
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::GameObject> gem;
    engine::Ref<engine::GameObject> reasonTag;  // as costTag
    engine::Ref<engine::Text> reasonText;
    std::shared_ptr<engine::Sprite> refused;  // the look of a bar whose release would be refused
    float costLift = 70;     // canvas units from the bar's middle up to its price
    float reasonDrop = 110;  // canvas units from the pointer down to the reason
    float reasonPadding = 36;
    // The localisation key of the reason a release now would be refused; empty when it would not.
    std::string warning;

    void Update() override;
    void OnDisable() override;

private:
    void Show(const BarCreator& creator);
    void Hide();
    void ShowReach(const Bar& bar) const;
    void ShowCost(const Bar& bar) const;
    void ShowReason(engine::Vec2 pointer) const;
    void Mark(Bar* bar);

    engine::Ref<Bar> marked;  // the bar drawn in the warning look, and its own
    std::shared_ptr<engine::Sprite> plainSprite;
};

}  // namespace game
