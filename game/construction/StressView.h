#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/construction/Bar.h"
#include "game/construction/Bridge.h"
#include "game/run/BreakMark.h"

namespace game {

// Build mode's look back at the last run of the bridge being mended, from when the kept
// bridge is drawn again until the next run begins: the place where its first joint broke,
// and every bar that stands where a bar of that run stood in the load colours of its highest
// load, with the share of its break force written beside it above `labelAbove`. A bar drawn
// anew, or moved, is the player's change and shows plain. The toolbar's toggle hides it all.
class StressView : public engine::Component {
public:
    static inline engine::Ref<StressView> stressView;
    engine::Ref<BreakMark> mark;
    engine::Ref<engine::GameObject> labels;         // full-screen holder of the percentages
    engine::Ref<engine::GameObject> labelTemplate;  // an inactive label, cloned under labels
    engine::Ref<engine::GameObject> toggle;         // shown while there is a run to look back on
    engine::Ref<engine::Image> toggleImage;
    engine::Color onColor{1, 1, 1, 1};
    engine::Color offColor{0.5f, 0.5f, 0.5f, 1};
    float labelAbove = 0.9f;
    engine::Vec2 labelOffset{0, 50};  // from the bar's middle, in interface units
    float tint = 0.7f;  // how far a bar's picture turns to its load colour

    void Awake() override;
    void Update() override;

    void Show(const Bridge& lastRun);
    void Clear();
    void Toggle();
    bool showing() const { return review.has_value() && on; }

private:
    std::optional<float> PeakOf(const Bar& bar) const;
    void Paint(Bar& bar, std::optional<float> peak) const;
    void Label(size_t index, const Bar& bar, float peak);
    void PaintAll(bool plain);
    void ShowToggle();
    void ShowMark() const;

    std::optional<Bridge> review;
    std::vector<engine::Ref<engine::GameObject>> pool;
    bool on = true;
};

}  // namespace game
