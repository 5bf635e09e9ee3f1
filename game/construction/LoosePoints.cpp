#include "game/construction/LoosePoints.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/construction/Bar.h"
#include "game/construction/BarCreator.h"
#include "game/core/GameManager.h"

namespace game {

using engine::Vec2;

namespace {

// Grid positions are whole numbers; this only absorbs rounding.
constexpr float kNear = 1e-3f;

// Strictly between the ends of the segment from a to b.
bool Inside(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float length = ab.Length();
    if (length < kNear) return false;
    const float across = std::fabs(ab.x * ap.y - ab.y * ap.x) / length;
    const float along = (ab.x * ap.x + ab.y * ap.y) / length;
    return across < kNear && along > kNear && along < length - kNear;
}

}  // namespace

// Only in build mode, where time stands still; the run hides the markers anyway.
void LoosePoints::Update() {
    if (engine::Time::timeScale != 0.f) return;
    std::erase_if(worn, [](const auto& w) { return !w.first; });
    GatherSpans();
    for (const auto& [cell, point] : GameManager::AllPoints) {
        if (!point) continue;
        if (auto* marker = point->GetComponent<engine::SpriteRenderer>()) Wear(*marker, OnSomeSpan(cell));
    }
}

void LoosePoints::GatherSpans() {
    spans.clear();
    const BarCreator* creator = BarCreator::barCreator.Get();
    if (!creator || !creator->barParent) return;
    for (const engine::Transform* child : creator->barParent->Children()) {
        const Bar* bar = child->gameObject()->GetComponent<Bar>();
        if (!bar || child->gameObject()->IsDestroyPending()) continue;
        // A bar stands at the middle of its two ends.
        spans.emplace_back(bar->StartPosition, child->position().XY() * 2.f - bar->StartPosition);
    }
}

bool LoosePoints::OnSomeSpan(Vec2 at) const {
    return std::any_of(spans.begin(), spans.end(), [&](const auto& s) { return Inside(at, s.first, s.second); });
}

void LoosePoints::Wear(engine::SpriteRenderer& marker, bool isLoose) {
    const auto it = std::find_if(worn.begin(), worn.end(), [&](const auto& w) { return w.first.Get() == &marker; });
    const bool wearing = it != worn.end();
    if (isLoose == wearing) return;
    if (isLoose) {
        worn.emplace_back(&marker, marker.sprite);
        marker.sprite = loose;
    } else {
        marker.sprite = it->second;
        worn.erase(it);
    }
}

}  // namespace game
