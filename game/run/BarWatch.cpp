/*
 * Records how hard a run loads each bar and where the first joint gives way. Start clears the last
 * run's results and notes the joints that hold; Step then compares them with that record after
 * each physics step.
 */
#include "game/run/BarWatch.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace game {

void BarWatch::Start(const std::vector<engine::Ref<Bar>>& bars) {
    watched.clear();
    first.reset();
    for (const auto& bar : bars) {
        Watched w;
        w.bar = bar;
        if (bar) {
            w.joints = {bar->StartJoint, bar->EndJoint};
            for (size_t j = 0; j < 2; ++j) {
                w.held[j] = !Broken(w.joints[j]);
                // The anchor is stored now because Step needs it once the joint is gone.
                if (w.held[j]) w.anchors[j] = w.joints[j]->anchor();
            }
        }
        // A missing bar still gets an entry, so indices match the list passed in; its peak stays
        // 0.
        watched.push_back(w);
    }
    peak.assign(watched.size(), 0.f);
}

// A joint the physics has overloaded is taken off its bar; one never joined holds nothing.
bool BarWatch::Broken(const engine::Ref<engine::HingeJoint2D>& joint) {
    return !joint || joint->IsRemoved();
}

void BarWatch::Step(float runTime) {
    for (size_t i = 0; i < watched.size(); ++i) {
        Watched& w = watched[i];
        if (!w.bar) continue;
        for (size_t j = 0; j < 2; ++j) {
            if (!w.held[j]) continue;
            if (!Broken(w.joints[j])) {
                // A force of 150 against a break force of 600 gives 0.25.
                const float load = w.joints[j]->reactionForce().Length() / w.joints[j]->breakForce();
                peak[i] = std::max(peak[i], std::min(load, 1.f));
                continue;
            }
            peak[i] = 1.f;
            // If several joints break in one step, the lowest bar index counts as first.
            if (!first) {
                const engine::Vec3 at = w.bar->transform()->TransformPoint({w.anchors[j].x, w.anchors[j].y, 0});
                first = FirstBreak{i, {at.XY(), runTime}};
            }
            w.held[j] = false;  // told once
        }
    }
}

}  // namespace game
