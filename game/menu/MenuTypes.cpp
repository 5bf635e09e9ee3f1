/*
 * Registers the two menu components under string names and ties those names to member pointers.
 * The static instance reference goes in as a slot, instance data as fields and the callable
 * methods as operations, so a renamed member must be changed here too.
 */
#include "game/menu/MenuTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/menu/BackMenuTrain.h"
#include "game/menu/GoVagonMenu.h"

namespace game {

void RegisterMenuTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    r.Component<BackMenuTrain>("BackMenuTrain")
        .Slot("backMenuTrain", &BackMenuTrain::backMenuTrain)
        .Field("vagons", &BackMenuTrain::vagons)
        .Field("Testers_parent", &BackMenuTrain::Testers_parent)
        .Field("Sucha_Parent1", &BackMenuTrain::Sucha_Parent1)
        .Field("Sucha_Parent2", &BackMenuTrain::Sucha_Parent2)
        .Field("Road1", &BackMenuTrain::Road1)
        .Field("Road2", &BackMenuTrain::Road2)
        .Field("vehiclelist", &BackMenuTrain::vehiclelist)
        .Field("vehiclelist_weight", &BackMenuTrain::vehiclelist_weight)
        .Field("count_vag", &BackMenuTrain::count_vag)
        .Field("mesh_backgr", &BackMenuTrain::mesh_backgr)
        .Op("Sucha_Choose", &BackMenuTrain::Sucha_Choose)
        .Op("CreateVagon", &BackMenuTrain::CreateVagon);
    // Only dir is registered; speed is private and keeps the value set in the class.
    r.Component<GoVagonMenu>("GoVagonMenu").Field("dir", &GoVagonMenu::dir);
}

}  // namespace game
