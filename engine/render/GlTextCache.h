#pragma once
#include <map>
#include <memory>
#include <string>

namespace engine {

class Font;
class Texture;

// Lines of text rendered once by SDL_ttf (white, antialiased) and kept as textures while
// they keep being drawn; a line not drawn for a few seconds is let go.
class GlTextCache {
public:
    // Null for an empty line or a face that cannot be opened.
    Texture* Line(const Font& font, const std::string& utf8, float pixelSize, bool bold);
    void NewFrame();

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        long long lastUsed = 0;
    };
    std::map<std::string, Entry> lines;
    long long frame = 0;
};

}  // namespace engine
