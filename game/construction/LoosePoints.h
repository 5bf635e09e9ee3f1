#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// Bars join only at their two ends, so a point that lies along another bar's span looks
// joined to it and is not. While the player builds, such a point wears the loose look; it
// gets its own look back once no bar passes through it.
class LoosePoints : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> loose;

    void Update() override;

private:
    void GatherSpans();
    bool OnSomeSpan(engine::Vec2 at) const;
    void Wear(engine::SpriteRenderer& marker, bool isLoose);

    // The markers wearing the loose look, with the sprite each had before.
    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, std::shared_ptr<engine::Sprite>>> worn;
    // This frame's bars as their two ends, gathered once for every point to test.
    std::vector<std::pair<engine::Vec2, engine::Vec2>> spans;
};

}  // namespace game
