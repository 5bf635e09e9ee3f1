#pragma once
#include <string>
#include <vector>

namespace engine {
class CommandHost;
}

namespace game {

// trestle --play-code CODE: plays a code's bridge headless as the game would draw it and
// tells whether the run gave what the sender's did. Status 0 on a match, 1 on a mismatch
// (a bar that cannot be drawn is one), 2 for a refused code.
class PlayCodeCommand {
public:
    static constexpr const char* kOption = "--play-code";
    static const char* Usage();
    static int Main(const std::vector<std::string>& args, engine::CommandHost& host);
};

}  // namespace game
