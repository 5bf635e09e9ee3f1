/*
 * Gathers type registration into one call, the engine's types first and then the game's groups one
 * after another. A new group takes part only once its own register function is called from here or
 * from one of these.
 */
#include "game/GameTypes.h"

#include "engine/app/EngineTypes.h"
#include "game/ads/AdsTypes.h"
#include "game/audio/SoundTypes.h"
#include "game/construction/ConstructionTypes.h"
#include "game/core/CoreTypes.h"
#include "game/custom/CustomTypes.h"
#include "game/levels/LevelTypes.h"
#include "game/menu/MenuTypes.h"
#include "game/run/RunTypes.h"
#include "game/share/ShareTypes.h"
#include "game/ui/InterfaceTypes.h"

namespace game {

void RegisterGameTypes() {
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterLevelTypes();
    RegisterConstructionTypes();
    RegisterRunTypes();
    RegisterMenuTypes();
    RegisterInterfaceTypes();
    RegisterSoundTypes();
    RegisterAdsTypes();
    RegisterShareTypes();
    RegisterCustomTypes();
}

}  // namespace game
