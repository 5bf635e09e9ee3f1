#pragma once
#include "engine/scene/Component.h"

namespace game {

// The win panel's "Next level": the scene reloads as a restart does and the level that
// "CurLevel" now names opens straight in build mode, as after "Edit bridge", not in the
// main menu. Build mode still offers that level's kept bridge.
class NextLevel : public engine::Component {
public:
    // After the start-up sequence has built the level.
    void Start() override;
    void Open();

private:
    static inline bool asked = false;  // survives the reload it asks for
};

}  // namespace game
