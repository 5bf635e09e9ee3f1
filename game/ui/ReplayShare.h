#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

// The win panel's share button. Keeps the engine's frame recorder going while a train run
// is under way and undecided, so the replay ends at the outcome; shows the button when there
// is a replay to share; writes it as a GIF into the pictures folder and tells the player
// where it went, or why it could not and where it was to go. Sits on a manager object, so a
// replay written across a reload is still told.
class ReplayShare : public engine::Component {
public:
    engine::Ref<engine::GameObject> button;
    std::string fileStem = "trestle-replay";
    std::string lastWritten;  // the path of the last replay written in this run of the game

    void Awake() override;
    void Update() override;
    void Share();
    bool writing() const;
    int replayFrames() const;  // frames of the replay held now

private:
    void ShowButton(bool show);
    void Tell(const std::string& key, const std::string& detail) const;
};

}  // namespace game
