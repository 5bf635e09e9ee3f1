#pragma once
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/construction/Bridge.h"
#include "game/construction/HintSitting.h"

namespace game {

// A way on for a player stuck on a level: after a few losses on it in one sitting, build mode
// offers a hint, a ghost of one bar of the level's pass bridge (the level checker's, in
// assets/solutions/) that is not built, one more per tap. The first hint of a level is free,
// each further one costs gems, paid as the gem-priced bar kind is. Hints had come back as
// ghosts at every reload of the sitting, and a ghost goes once its bar is built.
class BuildHint : public engine::Component {
public:
    static inline engine::Ref<BuildHint> buildHint;
    static inline std::vector<HintSitting> sittings;  // one per level met in this sitting
    engine::Ref<engine::GameObject> button;    // in build mode's panel
    engine::Ref<engine::GameObject> freeTag;   // on the button while the next hint is free
    engine::Ref<engine::GameObject> priceTag;  // on the button once hints cost gems
    engine::Ref<engine::Text> priceText;       // in the price tag: gemPrice
    // The template of a ghost: a glow that breathes, and on it a child that takes the look of
    // the bar's kind.
    engine::Ref<engine::GameObject> ghost;
    engine::Ref<engine::Transform> ghostParent;
    int lossesBeforeHint = 2;
    int gemPrice = 1;

    void Awake() override;
    // After the start-up sequence has built the level: its pass bridge, and the ghosts of the
    // hints already had on it.
    void Start() override;
    // Counts the load's loss, and shows the button and the ghosts as build mode allows.
    void Update() override;

    void Hint();

private:
    HintSitting& Sitting();
    std::optional<int> NextBar(const Bridge& standing) const;
    bool Pay() const;
    void AddGhost(int bar);
    void ShowGhosts(const Bridge& standing);

    struct Ghost {
        int bar;
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::SpriteRenderer> glow;
    };
    std::optional<Bridge> pass;
    std::vector<Ghost> ghosts;
    int level = -1;
    bool lossCounted = false;
};

}  // namespace game
