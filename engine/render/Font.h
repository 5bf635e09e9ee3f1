#pragma once
#include <map>
#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/Asset.h"

struct _TTF_Font;

namespace engine {

// A TrueType face (assets/fonts/NAME.ttf, or DejaVu Sans by default). Measuring works in
// headless runs too: it needs SDL_ttf, not a window. Sizes are whole pixels per em.
class Font : public Asset {
public:
    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() override;

    std::string path;
    std::string boldPath;  // a separate bold face; empty: the regular face made bold
    // Size in pixels of a UTF-8 text set at pixelSize on one line.
    Vec2 Measure(const std::string& utf8, float pixelSize, bool bold = false) const;
    // The largest size not above maxSize at which the text, in that weight, fits width x height,
    // wrapping at spaces when wrap is set; for "best fit" labels.
    float FitSize(const std::string& utf8, float maxSize, float width, float height, bool wrap,
                  bool bold = false) const;
    // Distance between the baselines of two lines.
    float LineHeight(float pixelSize, bool bold = false) const;
    // The SDL_ttf face at that size, opened on first use and kept; null if the file is bad.
    _TTF_Font* Face(float pixelSize, bool bold) const;

private:
    bool Fits(const std::string& utf8, int size, float width, float height, bool wrap, bool bold) const;
    mutable std::map<int, _TTF_Font*> faces;  // by size * 2 + bold
};

}  // namespace engine
