#pragma once
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/construction/Bridge.h"
#include "game/run/BreakMark.h"

namespace game {

// Build mode's look back at the last run of the bridge being mended: the place where its
// first joint broke. Shown when the kept bridge is drawn again, gone when the next run begins.
class StressView : public engine::Component {
public:
    static inline engine::Ref<StressView> stressView;
    engine::Ref<BreakMark> mark;

    void Awake() override;

    void Show(const Bridge& lastRun);
    void Clear();

private:
    std::optional<Bridge> review;
};

}  // namespace game
