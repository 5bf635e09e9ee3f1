#include "game/share/ShareTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/share/CodeShare.h"
#include "game/share/RunSteps.h"

namespace game {

void RegisterShareTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    r.Component<RunSteps>("RunSteps").Slot("runSteps", &RunSteps::runSteps).Field("steps", &RunSteps::steps);
    // It starts after the bridge keeper (110), which draws what it opens.
    r.Component<CodeShare>("CodeShare")
        .Slot("codeShare", &CodeShare::codeShare)
        .Field("matchNotes", &CodeShare::matchNotes)
        .Op("Copy", &CodeShare::Copy)
        .Op("Paste", &CodeShare::Paste)
        .Order(120);
}

}  // namespace game
