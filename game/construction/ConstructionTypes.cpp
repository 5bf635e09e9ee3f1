#include "game/construction/ConstructionTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/construction/BarCreator.h"
#include "game/construction/Point.h"
#include "game/core/GameManager.h"

namespace game {

using engine::TypeRegistry;

void RegisterConstructionTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    r.Component<Point>("Point")
        .Field("Runtime", &Point::Runtime)
        .Field("rbd", &Point::rbd)
        .Field("PointID", &Point::PointID);
    r.Component<BarCreator>("BarCreator")
        .Slot("barCreator", &BarCreator::barCreator)
        .Field("myGameManager", &BarCreator::myGameManager)
        .Field("Bars", &BarCreator::Bars)
        .Field("BarCreationStarted", &BarCreator::BarCreationStarted)
        .Field("can_back_motion", &BarCreator::can_back_motion)
        .Field("BarToInstantiate", &BarCreator::BarToInstantiate)
        .Field("PointStartLeft", &BarCreator::PointStartLeft)
        .Field("PointStartRight", &BarCreator::PointStartRight)
        .Field("PointDopLeft", &BarCreator::PointDopLeft)
        .Field("PointDopRight", &BarCreator::PointDopRight)
        .Field("barParent", &BarCreator::barParent)
        .Field("CurrentStartPoint", &BarCreator::CurrentStartPoint)
        .Field("CurrentEndPoint", &BarCreator::CurrentEndPoint)
        .Field("PointToInstatntiate", &BarCreator::PointToInstatntiate)
        .Field("PointParent", &BarCreator::PointParent)
        .Field("Cur_Start_Pos", &BarCreator::Cur_Start_Pos)
        .Field("Back_Btn", &BarCreator::Back_Btn);
}

}  // namespace game
