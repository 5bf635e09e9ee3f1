#pragma once
#include <optional>
#include <string>

#include "game/construction/Bridge.h"

namespace game {

// The last bridge run on each level, one file a level beside the preferences
// (bridges/level-N.json, in the format of the level checker's bridges), so that the
// progress record never carries it and a damaged bridge costs no progress.
class KeptBridges {
public:
    // Empty while the preferences live in memory only: nothing is kept on disk then.
    static std::string PathOf(int level);
    // Nothing when the level has no kept bridge. A file that cannot be read is moved aside
    // with a log line, and the level opens as if none was kept.
    static std::optional<Bridge> Read(int level);
    // Replaces the level's file whole; a copy of the game that may not write its
    // preferences writes no bridges either. A failure is logged, never thrown.
    static void Write(int level, const Bridge& bridge);
};

}  // namespace game
