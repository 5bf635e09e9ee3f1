#include "game/run/RunTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/run/TesterItem.h"

namespace game {

void RegisterRunTypes() {
    engine::TypeRegistry::Get()
        .Component<TesterItem>("TesterItem")
        .Field("rb", &TesterItem::rb)
        .Field("Level_End", &TesterItem::Level_End)
        .Field("check_pric", &TesterItem::check_pric)
        .Field("y_pos", &TesterItem::y_pos)
        .Field("x_pos", &TesterItem::x_pos)
        .Field("nextActionTime", &TesterItem::nextActionTime)
        .Field("period", &TesterItem::period);
}

}  // namespace game
