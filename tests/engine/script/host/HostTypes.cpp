/*
 * Describes the test host's types to the engine's registry, so that scenario paths and calls can
 * reach their members by name. The engine's own types go in first, then the record and the two
 * components. A new member of HostManager needs a line here before a scenario can use it.
 */
#include "tests/engine/script/host/HostTypes.h"

#include "engine/app/EngineTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/engine/script/host/HostCrate.h"
#include "tests/engine/script/host/HostManager.h"

namespace host {

// Fixtures call this in SetUp, so it runs once per test within one process and has to bear
// repetition.
void RegisterHostTypes() {
    engine::RegisterEngineTypes();
    auto& r = engine::TypeRegistry::Get();
    // Describes the elements of HostManager's records, so that a path can go on into one, as in
    // records[0].name.
    r.Struct<HostRecord>("HostRecord").Field("name", &HostRecord::name).Field("value", &HostRecord::value);
    r.Component<HostCrate>("HostCrate").Field("lid", &HostCrate::lid).Field("hits", &HostCrate::hits);
    r.Component<HostManager>("HostManager")
        .Slot("hostManager", &HostManager::hostManager)
        .Static("Cells", &HostManager::Cells)
        .Static("launches", &HostManager::launches)
        .Field("score", &HostManager::score)
        .Field("speed", &HostManager::speed)
        .Field("title", &HostManager::title)
        .Field("armed", &HostManager::armed)
        .Field("target", &HostManager::target)
        .Field("crate", &HostManager::crate)
        .Field("numbers", &HostManager::numbers)
        .Field("records", &HostManager::records)
        .Op("AddScore", &HostManager::AddScore)
        .Op("SetTitle", &HostManager::SetTitle)
        .Op("Say", &HostManager::Say)
        .Op("Save", &HostManager::Save)
        .Op("Reload", &HostManager::Reload)
        .Op("Countdown", &HostManager::Countdown)
        .Op("RealCountdown", &HostManager::RealCountdown)
        .Op("Spawn", &HostManager::Spawn)
        .Op("Remove", &HostManager::Remove)
        .Op("ReadDevice", &HostManager::ReadDevice)
        .Op("Roll", &HostManager::Roll);
}

}  // namespace host
