#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlAtlas.h"

namespace engine {

class Font;
class Texture;

// Lines of text rendered once by SDL_ttf (white, antialiased) and kept in atlas pages while
// they keep being drawn; a line not drawn for a few seconds is let go, and a page whose lines
// are all gone is filled again.
class GlTextCache {
public:
    struct Line {
        AtlasRegion region;
        int width = 0, height = 0;  // pixels
        int page = -1;              // -1: a texture of its own, for a line too long to pack
        long long lastUsed = 0;
    };
    // Null for an empty line or a face that cannot be opened.
    const Line* Of(const Font& font, const std::string& utf8, float pixelSize, bool bold);
    void NewFrame();

private:
    GlAtlas atlas{GlAtlas::kPageSize};
    std::map<std::string, Line> lines;
    std::map<std::string, std::shared_ptr<Texture>> own;  // lines too long to pack
    std::vector<int> linesOnPage;
    long long frame = 0;
};

}  // namespace engine
