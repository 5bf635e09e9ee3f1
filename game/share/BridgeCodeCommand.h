#pragma once
#include <string>
#include <vector>

namespace engine {
class CommandHost;
}

namespace game {

// trestle --bridge-code LEVEL NAME: the code of a reference bridge of the level checker,
// carrying what the checker's run of it gives; the code on the first line, the run on the next.
class BridgeCodeCommand {
public:
    static constexpr const char* kOption = "--bridge-code";
    static const char* Usage();
    static int Main(const std::vector<std::string>& args, engine::CommandHost& host);
};

}  // namespace game
