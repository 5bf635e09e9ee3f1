#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/construction/Bar.h"
#include "game/run/BarWatch.h"
#include "game/run/BreakMark.h"

namespace game {

// What the player needs to see of a run to mend the bridge: why it was lost (in the loss
// panel's own words), where and when the first joint broke (marked in the scene), and how
// hard each bar was loaded, which the kept bridge takes along to build mode.
class RunReview : public engine::Component {
public:
    static inline engine::Ref<RunReview> runReview;

    std::string lossReason;  // "water", "fall" or "coupling"; empty until a run is lost
    float firstBreakX = -1;
    float firstBreakY = -1;
    float firstBreakTime = -1;  // seconds of run time
    engine::Ref<engine::Text> reasonText;  // on the loss panel
    engine::Ref<BreakMark> mark;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    // The run begins with these bars, in the order of the kept bridge.
    void Watch(const std::vector<engine::Ref<Bar>>& bars);
    // The loss paths of the track sensors and the cars: the first one to decide gives its
    // reason. They lose the level also where no review is in the scene.
    static void Lose(const std::string& reason);
    // A train car touched the water surface; falling further, it fell into the water.
    static void Splashed(engine::GameObject& car);
    static std::string FallReason(const engine::GameObject& car);

private:
    void Look(float runTime);
    void Finish();
    void ShowReason();
    double RunTime() const;
    bool Wet(const engine::GameObject& car) const;

    BarWatch watch;
    std::vector<engine::Ref<engine::GameObject>> wet;  // cars that reached the water
    double startedAt = 0;  // fixed-step clock when the run began
    bool watching = false;
};

}  // namespace game
