#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Bad authored data: one message naming the file, the object, the component and the field.
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
    // "FILE: object "A/B", component C, field f: why"; empty parts are left out.
    LoadError(const std::string& file, const std::string& object, const std::string& component,
              const std::string& field, const std::string& why);
};

}  // namespace engine
