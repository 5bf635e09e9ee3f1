#pragma once
#include <array>
#include <vector>

#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// The deck of a road bar (layer 6): the pieces that fit its length while it is drawn, the
// test for another road bar under it once placed, and the creak when a car first touches it.
// On a layer-7 object it keeps the depth scale at twice the sprite's width.
class sizeControl : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sp_ren;
    std::vector<engine::Ref<engine::GameObject>> childs;  // the six deck pieces
    bool active = false;     // deck sizing on, while the bar is drawn
    bool collis_on = false;  // another road bar lies under this one
    bool cur_bar = false;
    int left_x = 0;
    int right_x = 0;
    std::vector<engine::RaycastHit2D> hit1;  // right probe
    std::vector<engine::RaycastHit2D> hit2;  // left probe
    std::vector<engine::RaycastHit2D> hit3;  // middle probe

    // A road bar sizes its deck by its own sprite, taken at creation: a flicked bar is joined
    // before its first frame.
    void Awake() override;
    // Depth scale on layer 7; deck pieces by length while drawn.
    void Update() override;
    // A train car's first contact makes the bridge creak.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void CheckRay();
    // The deck pieces that fit the bar's length now; the joining calls it last, so a bar
    // joined before any frame has sized it still gets its deck.
    void SizeDeck();
    // Whether another road bar lies under this one as it would lie once placed (flat),
    // by the same probes as CheckRay; changes nothing.
    bool RoadBelow() const;

private:
    using Probes = std::array<std::vector<engine::RaycastHit2D>, 3>;  // right, left, middle
    Probes Probe(engine::Vec2 down) const;
    bool IsOtherRoad(const engine::RaycastHit2D& hit) const;
    void ShowDeck(float width);
    bool FindRoadIn(const std::vector<engine::RaycastHit2D>& hits, const char* probe);
};

}  // namespace game
