/*
 * Answers ray and point queries on the current physics world. Both use FixturesAt, which narrows
 * the search with a tiny box and then tests the point exactly. RaycastAll adds the fixtures the
 * ray runs into, measures each one again and sorts them by distance. Without a world the answers
 * are empty.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <functional>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Box2D wants a segment; an unlimited ray reaches past anything in a level, and each hit
// is measured again over a short segment so its distance keeps full precision.
constexpr float kFarEnough = 1.0e5f;
// Half the width of the box around a queried point; it only picks candidates, and TestPoint
// decides.
constexpr float kPointSlop = 1.0e-4f;

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// A fixture without a collider is on no layer. A mask of 0x40 lets through layer 6 alone.
bool OnLayers(const Collider2D* c, uint32_t mask) { return c && ((mask >> (c->gameObject()->layer & 31)) & 1u); }

struct RayAdapter : b2RayCastCallback {
    std::function<void(b2Fixture*, float)> onHit;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        onHit(f, fraction);
        return 1.f;  // keep going: every collider on the ray counts
    }
};

struct AreaAdapter : b2QueryCallback {
    std::function<bool(b2Fixture*)> onFixture;
    bool ReportFixture(b2Fixture* f) override { return onFixture(f); }
};

// Fixtures that contain the point, in the broad phase's order.
std::vector<b2Fixture*> FixturesAt(b2World& world, b2Vec2 p, uint32_t mask, bool firstOnly) {
    std::vector<b2Fixture*> found;
    AreaAdapter q;
    q.onFixture = [&](b2Fixture* f) {
        if (OnLayers(ColliderOf(f), mask) && f->TestPoint(p)) found.push_back(f);
        // Returning false ends the Box2D query, so firstOnly stops at the first match.
        return !(firstOnly && !found.empty());
    };
    b2AABB box;
    box.lowerBound = p - b2Vec2(kPointSlop, kPointSlop);
    box.upperBound = p + b2Vec2(kPointSlop, kPointSlop);
    world.QueryAABB(&q, box);
    return found;
}

// Casts again over a segment one unit longer than the rough distance, so a rough value slightly
// too short still reaches the surface. For 3 the segment is 4 long, and a fraction of 0.75 gives
// 3. If the second cast misses, the rough distance and the reversed direction are returned.
RaycastHit2D Measure(b2Fixture* f, b2Vec2 origin, b2Vec2 dir, float roughDistance) {
    b2RayCastInput in;
    in.p1 = origin;
    in.p2 = origin + (roughDistance + 1.f) * dir;
    in.maxFraction = 1.f;
    b2RayCastOutput out;
    float d = roughDistance;
    b2Vec2 normal(-dir.x, -dir.y);
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
        if (f->RayCast(&out, in, child)) {
            d = out.fraction * (roughDistance + 1.f);
            normal = out.normal;
            break;
        }
    return {ColliderOf(f), FromB2(origin + d * dir), FromB2(normal), d};
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    const Vec2 dir = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is turned away too.
    if (!world || dir == Vec2{} || !(distance >= 0)) return {};
    const float reach = std::min(distance, kFarEnough);
    const b2Vec2 o = ToB2(origin), d = ToB2(dir);

    std::vector<RaycastHit2D> hits;
    // Box2D's ray cast passes over solid shapes that contain its start, so these are gathered
    // separately.
    const std::vector<b2Fixture*> around = FixturesAt(world->simulation(), o, layerMask, false);
    for (b2Fixture* f : around) hits.push_back({ColliderOf(f), origin, -dir, 0.f});

    RayAdapter ray;
    ray.onHit = [&](b2Fixture* f, float fraction) {
        // Fixtures around the origin are already listed at distance 0 and must not appear twice.
        if (!OnLayers(ColliderOf(f), layerMask) || std::find(around.begin(), around.end(), f) != around.end()) return;
        hits.push_back(Measure(f, o, d, fraction * reach));
    };
    // Box2D needs a ray of some length; with distance 0 the colliders around the origin are still
    // returned.
    if (reach > 0) world->simulation().RayCast(&ray, o, o + reach * d);
    // Box2D reports hits in tree order. Being stable, the sort keeps the colliders around the
    // origin ahead of other hits at 0.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return nullptr;
    const auto found = FixturesAt(world->simulation(), ToB2(point), layerMask, true);
    return found.empty() ? nullptr : ColliderOf(found.front());
}

}  // namespace engine
