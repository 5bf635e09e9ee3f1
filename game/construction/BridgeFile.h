#pragma once
#include <map>
#include <string>

#include "game/construction/Bridge.h"

namespace game {

// Named bridges in one JSON file: {"name": [{"kind": 0, "from": [x, y], "to": [x, y]}, ...]}.
// A file that cannot be read stops with a message naming the file, the bridge, the bar and
// the field.
class BridgeFile {
public:
    using Bridges = std::map<std::string, Bridge>;

    static Bridges Read(const std::string& path);
    static Bridges Parse(const std::string& text, const std::string& path);
    static std::string Text(const Bridges& bridges);
    // Written whole to a fresh temporary file beside it and renamed over it (through a
    // symbolic link, keeping the file's mode), so a crash leaves the old file or the new one.
    static void Write(const std::string& path, const Bridges& bridges);
};

}  // namespace game
