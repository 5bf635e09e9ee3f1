#pragma once
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/construction/Point.h"

namespace game {

class GameManager;

// Turns touches in the build view into bars of the selected kind.
class BarCreator : public engine::Component {
public:
    static inline engine::Ref<BarCreator> barCreator;
    engine::Ref<GameManager> myGameManager;
    std::vector<engine::Ref<engine::GameObject>> Bars;  // one template per bar kind, as the toolbar
    bool BarCreationStarted = false;
    bool can_back_motion = false;  // the undo is available
    engine::Ref<engine::GameObject> BarToInstantiate;
    engine::Ref<engine::GameObject> PointStartLeft;
    engine::Ref<engine::GameObject> PointStartRight;
    engine::Ref<engine::GameObject> PointDopLeft;
    engine::Ref<engine::GameObject> PointDopRight;
    engine::Ref<engine::Transform> barParent;
    engine::Ref<Point> CurrentStartPoint;
    engine::Ref<Point> CurrentEndPoint;
    engine::Ref<engine::GameObject> PointToInstatntiate;
    engine::Ref<engine::Transform> PointParent;
    engine::Vec2 Cur_Start_Pos;
    engine::Ref<engine::GameObject> Back_Btn;  // the undo button

    void Awake() override;
};

}  // namespace game
