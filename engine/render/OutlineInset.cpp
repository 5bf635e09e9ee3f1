#include "engine/render/OutlineInset.h"

#include <cmath>

namespace engine {

bool OutlineInset::Inner(const std::array<Vec2, 3>& p, const std::array<bool, 3>& outline, std::array<Vec3, 3>& weights) {
    const float twiceArea = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
    if (!(std::fabs(twiceArea) > 1e-6f)) return false;
    // The weight of corner k falls to 0 on the edge facing it; its slope is that edge turned
    // a quarter over twice the area. Moving the edge in by a pixel raises its weight to cut[k].
    float cut[3];
    for (int k = 0; k < 3; ++k) {
        const Vec2 edge = p[(k + 2) % 3] - p[(k + 1) % 3];
        const float pixel = (std::fabs(edge.x) + std::fabs(edge.y)) / std::fabs(twiceArea);
        cut[k] = pixel * (outline[k] ? 1.f : kPlainEdge);
    }
    const float sum = cut[0] + cut[1] + cut[2];
    if (sum >= 1.f) return false;
    for (int k = 0; k < 3; ++k) {
        float w[3] = {cut[0], cut[1], cut[2]};
        w[k] = 1.f - (sum - cut[k]);
        weights[k] = {w[0], w[1], w[2]};
    }
    return true;
}

}  // namespace engine
