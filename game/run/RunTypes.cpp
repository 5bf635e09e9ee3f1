/*
 * Registers the run's components under string names, with their data as fields and their callable
 * methods as operations. State that a component sets up itself, such as the current speed or the
 * list of wet cars, isn't registered.
 */
#include "game/run/RunTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/run/BreakMark.h"
#include "game/run/Destroyer.h"
#include "game/run/EndGame.h"
#include "game/run/FastForward.h"
#include "game/run/OffPower.h"
#include "game/run/RunReview.h"
#include "game/run/TesterItem.h"

namespace game {

void RegisterRunTypes() {
    auto& r = engine::TypeRegistry::Get();
    r.Component<TesterItem>("TesterItem")
        .Field("rb", &TesterItem::rb)
        .Field("Level_End", &TesterItem::Level_End)
        .Field("check_pric", &TesterItem::check_pric)
        .Field("y_pos", &TesterItem::y_pos)
        .Field("x_pos", &TesterItem::x_pos)
        .Field("nextActionTime", &TesterItem::nextActionTime)
        .Field("period", &TesterItem::period);
    // The field mesh_changed is private, and this function reaches it as a friend of EndGame.
    // Renaming the function or moving it to another namespace breaks that access.
    r.Component<EndGame>("EndGame").Field("water_mesh", &EndGame::water_mesh).Field("mesh_changed", &EndGame::mesh_changed);
    // Has no data of its own, so the name is all there is to register.
    r.Component<Destroyer>("Destroyer");
    r.Component<OffPower>("OffPower").Field("const_force", &OffPower::const_force);
    r.Component<FastForward>("FastForward")
        .Field("speeds", &FastForward::speeds)
        .Field("labels", &FastForward::labels)
        .Field("label", &FastForward::label)
        .Op("NextSpeed", &FastForward::NextSpeed)
        .Op("Faster", &FastForward::Faster)
        .Op("Slower", &FastForward::Slower);
    // The stored size is left out because Awake takes it from the transform.
    r.Component<BreakMark>("BreakMark").Field("beat", &BreakMark::beat).Field("beatsPerSecond", &BreakMark::beatsPerSecond);
    // The static reference is a slot, unlike the per-object fields after it.
    r.Component<RunReview>("RunReview")
        .Slot("runReview", &RunReview::runReview)
        .Field("lossReason", &RunReview::lossReason)
        .Field("firstBreakX", &RunReview::firstBreakX)
        .Field("firstBreakY", &RunReview::firstBreakY)
        .Field("firstBreakTime", &RunReview::firstBreakTime)
        .Field("reasonText", &RunReview::reasonText)
        .Field("mark", &RunReview::mark);
}

}  // namespace game
