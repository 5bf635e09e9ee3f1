/*
 * Fits a bar's depth and deck pieces to its length and finds out whether another road bar lies
 * beneath it. Update sets the depth scale on the bar layer and, while active is set, has SizeDeck
 * pass the sprite's width to ShowDeck. CheckRay and RoadBelow share Probe and IsOtherRoad, but
 * only CheckRay stores its hits and raises collis_on.
 */
#include "game/construction/sizeControl.h"

#include <array>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Transform.h"
#include "game/audio/SoundManager.h"

namespace game {

namespace {

constexpr int kRoadLayer = 6;
constexpr int kBarLayer = 7;
constexpr int kCarLayer = 9;

// Which of the six deck pieces a bar of 1, 2 or 3 units shows.
constexpr std::array<std::array<bool, 6>, 3> kDeck = {{
    {false, false, true, true, false, false},
    {false, true, true, true, true, false},
    {true, true, true, true, true, true},
}};

}  // namespace

void sizeControl::Awake() {
    if (gameObject()->layer == kRoadLayer) sp_ren = GetComponent<engine::SpriteRenderer>();
}

void sizeControl::Update() {
    const int layer = gameObject()->layer;
    if (layer == kBarLayer && sp_ren) {
        // Set only when it differs: each set tells every component below the beam.
        const engine::Vec3 s = transform()->localScale();
        if (s.z != 2 * sp_ren->size.x) transform()->SetLocalScale({s.x, s.y, 2 * sp_ren->size.x});
    }
    if (active) SizeDeck();
}

void sizeControl::SizeDeck() {
    if (gameObject()->layer == kRoadLayer && sp_ren) ShowDeck(sp_ren->size.x);
}

void sizeControl::ShowDeck(float width) {
    // Only whole lengths change the deck; a diagonal pull keeps the last one.
    for (int units = 1; units <= 3; ++units) {
        // The match is exact: width 2 shows pieces 1 to 4 and hides 0 and 5, while 2.5 matches no
        // row and changes nothing.
        if (width != float(units)) continue;
        for (size_t i = 0; i < childs.size() && i < 6; ++i)
            if (childs[i]) childs[i]->SetActive(kDeck[size_t(units - 1)][i]);
    }
}

void sizeControl::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (gameObject()->layer != kRoadLayer || !collision.gameObject || collision.gameObject->layer != kCarLayer) return;
    auto* source = GetComponent<engine::AudioSource>();
    if (source && SoundManager::soundManager) SoundManager::soundManager->ScripBridga(source);
}

void sizeControl::CheckRay() {
    if (gameObject()->layer != kRoadLayer) return;
    // The rays follow the bar's own down, so a tilted bar probes along its tilt, whereas RoadBelow
    // uses world down.
    Probes probes = Probe(-transform()->up().XY());
    hit1 = std::move(probes[0]);
    hit2 = std::move(probes[1]);
    hit3 = std::move(probes[2]);
    // The first probe that meets another road bar settles it.
    if (!FindRoadIn(hit1, "1") && !FindRoadIn(hit2, "2")) FindRoadIn(hit3, "2");
}

bool sizeControl::RoadBelow() const {
    if (gameObject()->layer != kRoadLayer) return false;
    for (const auto& hits : Probe({0, -1}))
        for (const engine::RaycastHit2D& hit : hits)
            if (IsOtherRoad(hit)) return true;
    return false;
}

// All three rays are cast before any is looked at.
sizeControl::Probes sizeControl::Probe(engine::Vec2 down) const {
    const engine::Vec2 p = transform()->position().XY();
    // A width of 3 puts the outer rays 1 unit either side of the middle; without a sprite all
    // three start at the middle.
    const float w = sp_ren ? sp_ren->size.x : 0.f;
    return {engine::Physics2D::RaycastAll({p.x + w / 3, p.y}, down),
            engine::Physics2D::RaycastAll({p.x - w / 3, p.y}, down), engine::Physics2D::RaycastAll(p, down)};
}

bool sizeControl::IsOtherRoad(const engine::RaycastHit2D& hit) const {
    const engine::GameObject* other = hit.collider ? hit.collider->gameObject() : nullptr;
    // The rays start at the bar's own position and may meet its collider, so the bar itself is
    // ruled out.
    return other && other->layer == kRoadLayer && other != gameObject();
}

// Goes on after a match, so each road bar hit is logged. collis_on is only raised here: a call
// that finds nothing leaves an earlier true in place.
bool sizeControl::FindRoadIn(const std::vector<engine::RaycastHit2D>& hits, const char* probe) {
    bool found = false;
    for (const engine::RaycastHit2D& hit : hits) {
        if (!IsOtherRoad(hit)) continue;
        engine::Log::Line(probe);
        engine::Log::Line(hit.collider->gameObject()->tag);
        collis_on = true;
        found = true;
    }
    return found;
}

}  // namespace game
