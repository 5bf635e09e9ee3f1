#pragma once
#include <memory>
#include <string>

namespace engine {

class Font;

// Fonts by name: assets/fonts/NAME.ttf, else the system's DejaVu Sans for "DejaVuSans" and
// "DejaVuSans-Bold". One Font per name, kept for the life of the program.
class FontLoader {
public:
    static std::shared_ptr<Font> Load(const std::string& name);
    // The interface's face, DejaVu Sans.
    static std::shared_ptr<Font> Default();
};

}  // namespace engine
