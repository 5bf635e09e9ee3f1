#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/Saving.h"

namespace game {

// Brings the game up after every scene load (restoring or initialising progress and
// building the current level) and writes the progress record.
class Saves : public engine::Component {
public:
    static inline engine::Ref<Saves> saves;
    engine::Ref<engine::GameObject> LoadingPan;  // loading screen, hidden once the level is built

    void Awake() override;
    void Start() override;

    void Loading();
    void Saving();

private:
    void Restore(const std::string& text);
    void ApplyRecord(const game::Saving& record) const;
    void FirstRun();
    void ComeBack();
    static std::string FirstRunLanguage();
};

}  // namespace game
