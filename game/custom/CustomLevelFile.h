#pragma once
#include <string>
#include <vector>

#include "game/share/CustomLevel.h"

namespace game {

// The levels the player made, in one file beside the kept bridges (bridges/custom-levels.json),
// never in the progress record, so that a damaged file costs no progress and no progress
// costs a level.
class CustomLevelFile {
public:
    using Levels = std::vector<CustomLevel>;
    struct Reading {
        Levels levels;
        std::string trouble;  // why the file was refused and where it was kept; empty when read
    };

    // Empty while the preferences live in memory only: nothing is kept on disk then.
    static std::string Path();
    // Nothing kept reads as no levels. A file that cannot be read is moved aside, not lost.
    static Reading Read();
    // Replaces the file whole; empty on success, else why not (the old file is then as it was).
    static std::string Write(const Levels& levels);

    // The text form and its reader; Parse throws a message naming the level and the field.
    static std::string Text(const Levels& levels);
    static Levels Parse(const std::string& text);
};

}  // namespace game
