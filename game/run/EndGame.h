#pragma once
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// A track sensor whose role is its object's tag: the end of the track ("EndLevel"), the
// fall zone below everything ("OffPower") or the water surface ("OffRed").
class EndGame : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> water_mesh;

    // Falls and splashes: losses, crash sounds, the water drawn over what sinks.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // A car leaving the end zone has arrived.
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    friend void RegisterRunTypes();
    void Fall(engine::GameObject& other) const;
    void Splash(engine::GameObject& other) const;

    bool mesh_changed = false;  // the water reacts only while this is false; nothing sets it
};

}  // namespace game
