#include "game/run/EndGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundManager.h"
#include "game/levels/LevelManager.h"
#include "game/run/RunLayers.h"
#include "game/run/RunReview.h"
#include "game/run/TesterItem.h"

namespace game {

namespace {

// Water drawn after the transparent things in front of it, so a sunk bar is seen below it.
constexpr int kWaterOverQueue = 3001;

SoundManager* Sounds() { return SoundManager::soundManager.Get(); }
LevelManager* Levels() { return LevelManager::levelManager.Get(); }

}  // namespace

void EndGame::OnTriggerEnter2D(engine::Collider2D* other) {
    const std::string& role = gameObject()->tag;
    if (role == "OffPower") Fall(*other->gameObject());
    if (role == "OffRed" && !mesh_changed) Splash(*other->gameObject());
    // The review tells a car that fell into the river from one that fell off the track.
    if (role == "OffRed" && other->gameObject()->layer == RunLayers::kTrainCar) RunReview::Splashed(*other->gameObject());
}

void EndGame::Fall(engine::GameObject& other) const {
    if (other.layer == RunLayers::kTrainCar) RunReview::Lose(RunReview::FallReason(other));
    if (other.layer == RunLayers::kRoadBar)
        if (SoundManager* sm = Sounds()) sm->BridgeCrash();
}

void EndGame::Splash(engine::GameObject& other) const {
    auto* source = other.GetComponent<engine::AudioSource>();
    const int layer = other.layer;
    if (layer == RunLayers::kRoadBar || layer == RunLayers::kOtherBar) {
        if (water_mesh) water_mesh->material.renderQueue = kWaterOverQueue;
        if (source)
            if (SoundManager* sm = Sounds()) sm->TrainCrash(source);
        return;
    }
    if ((layer == RunLayers::kTrainCar || layer == RunLayers::kTrainPart) && source) {
        if (SoundManager* sm = Sounds()) {
            sm->TrainMove(true);
            sm->TrainCrash(source);
        }
    }
}

void EndGame::OnTriggerExit2D(engine::Collider2D* other) {
    engine::GameObject& car = *other->gameObject();
    if (gameObject()->tag != "EndLevel" || car.layer != RunLayers::kTrainCar) return;
    // Every exit counts, even a second one of the same car.
    if (auto* item = car.GetComponent<TesterItem>()) item->Level_End = true;
    if (LevelManager* lm = Levels()) lm->CheckEnd();
}

}  // namespace game
