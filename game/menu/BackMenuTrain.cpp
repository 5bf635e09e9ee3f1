/*
 * Runs the menu backdrop: it swaps scenery, road and background material for a chosen index, and
 * adds cars at the end of the decorative train. Start copies the vehicle lists from the level
 * manager, and CreateVagon hands those copies to the loader, so later changes to the manager's
 * lists don't reach the menu cars.
 */
#include "game/menu/BackMenuTrain.h"

#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/levels/CarLoader.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneryPieces.h"
#include "game/run/TesterItem.h"

namespace game {

using engine::GameObject;
using engine::Transform;

namespace {

constexpr float kMenuGap = 3.3f;

}  // namespace

void BackMenuTrain::Awake() { backMenuTrain = this; }

void BackMenuTrain::Start() {
    if (auto* lm = LevelManager::levelManager.Get()) {
        vehiclelist = lm->vehiclelist;
        vehiclelist_weight = lm->vehiclelist_weight;
    }
}

void BackMenuTrain::Sucha_Choose(int r_l) {
    if (!Sucha_Parent1) return;
    SceneryPieces::ShowOnly(Sucha_Parent1.Get(), Sucha_Parent2.Get(), r_l);
    if (Road2) Road2->SetActive(r_l == 1);
    if (Road1) Road1->SetActive(r_l != 1);
    auto* lm = LevelManager::levelManager.Get();
    if (mesh_backgr && lm && r_l >= 0 && size_t(r_l) < lm->placelist.size())
        mesh_backgr->material = lm->placelist[size_t(r_l)].back_such;
}

void BackMenuTrain::CreateVagon() {
    if (vagons.empty() || !Testers_parent) return;
    const auto& pick = vagons[size_t(engine::Random::Range(0, int(vagons.size())))];
    Transform* holder = Testers_parent->transform();
    if (!pick || holder->childCount() == 0) return;
    // The tail must be read before the clone is made, because the clone then becomes the holder's
    // last child itself.
    const Transform* tail = holder->GetChild(holder->childCount() - 1);
    GameObject* car = holder->gameObject()->scene()->Instantiate(*pick, holder->position(), engine::Quat::Identity(), holder);
    const auto* item = car->GetComponent<TesterItem>();
    // With the tail at x -5, a count_vag of 0 gives -8.3, and other values give -5.
    const float x = tail->position().x - (count_vag == 0 ? kMenuGap : 0.f);
    car->transform()->SetPosition({x, holder->position().y + (item ? item->y_pos : 0.f), 0});
    CarLoader::Load(*car, vehiclelist_weight, vehiclelist);
}

}  // namespace game
