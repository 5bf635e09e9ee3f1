#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A scenario command that cannot run: bad grammar, a path that leads nowhere.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& why) : std::runtime_error(why) {}
};

}  // namespace engine
