/*
 * Pairs text names with member pointers in the shared type registry. The names are plain strings
 * that the compiler does not check against the members, so renaming a member in code leaves its
 * registered name as it was.
 */
#include "game/core/CoreTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/Saves.h"
#include "game/core/Saving.h"

namespace game {

using engine::TypeRegistry;

void RegisterCoreTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    r.Component<GameManager>("GameManager")
        .Slot("gameManager", &GameManager::gameManager)
        .Field("LevelBudget", &GameManager::LevelBudget)
        .Field("CurrentBudget", &GameManager::CurrentBudget)
        .Field("LastPrice", &GameManager::LastPrice)
        .Field("myUIManager", &GameManager::myUIManager)
        .Static("AllPoints", &GameManager::AllPoints)
        .Op("BudgetStart", &GameManager::BudgetStart)
        .Op("CanPlaceItem", &GameManager::CanPlaceItem)
        .Op("UpdateBudget", &GameManager::UpdateBudget)
        .Op("StarGemsUpdate", &GameManager::StarGemsUpdate);
    // The start-up sequence calls the interface, language and ads managers, which
    // register in their own start steps.
    r.Component<Saves>("Saves")
        .Slot("saves", &Saves::saves)
        .Field("LoadingPan", &Saves::LoadingPan)
        .Op("Loading", &Saves::Loading)
        .Op("Saving", &Saves::Saving)
        .Order(100);
    // ProgressRecord spells out the same six names for the JSON text on its own, so a member added
    // here is not saved until it is added there too.
    r.Struct<game::Saving>("Saving")
        .Field("crystals", &game::Saving::crystals)
        .Field("level", &game::Saving::level)
        .Field("cur_sucha", &game::Saving::cur_sucha)
        .Field("star_count", &game::Saving::star_count)
        .Field("levellist", &game::Saving::levellist)
        .Field("suchalist", &game::Saving::suchalist);
}

}  // namespace game
