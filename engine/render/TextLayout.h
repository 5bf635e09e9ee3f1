#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Breaks UTF-8 text into lines: at "\n" always, and when wrapping at spaces and zero-width
// spaces so that each line fits the width (a single word wider than the line stays whole).
// Zero-width spaces never reach the output: they only mark where a line may break.
class TextLayout {
public:
    using Measure = std::function<float(const std::string&)>;

    static std::vector<std::string> Lines(const std::string& utf8, bool wrap, float width, const Measure& measure);
    static std::string WithoutZeroWidth(const std::string& utf8);

private:
    static void WrapParagraph(const std::string& para, float width, const Measure& measure,
                              std::vector<std::string>& out);
};

}  // namespace engine
