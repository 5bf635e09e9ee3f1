#pragma once
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/levels/Vehicle_Mat.h"

namespace game {

// The endless decorative train behind the main menu, over the chosen scenery.
class BackMenuTrain : public engine::Component {
public:
    static inline engine::Ref<BackMenuTrain> backMenuTrain;
    std::vector<engine::Ref<engine::GameObject>> vagons;  // menu car templates
    engine::Ref<engine::GameObject> Testers_parent;      // the menu cars, front first
    engine::Ref<engine::GameObject> Sucha_Parent1;       // backdrop pieces, one per scenery
    engine::Ref<engine::GameObject> Sucha_Parent2;
    engine::Ref<engine::GameObject> Road1;  // road of every scenery but the second
    engine::Ref<engine::GameObject> Road2;
    std::vector<Vehicle_Mat> vehiclelist;         // taken from the level manager at start
    std::vector<Vehicle_Mat> vehiclelist_weight;
    int count_vag = 0;  // 0: a new car stands 3.3 behind the tail; otherwise at the tail
    engine::Ref<engine::MeshRenderer> mesh_backgr;

    void Awake() override;
    void Start() override;

    void Sucha_Choose(int r_l);
    void CreateVagon();
};

}  // namespace game
