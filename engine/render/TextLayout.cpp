/*
 * Cuts UTF-8 text into paragraphs at newlines and turns each into one or more lines. Without
 * wrapping a paragraph only loses its zero-width spaces; with it, WrapParagraph splits it into
 * words and fills each line greedily. Widths come from the caller's measure function, so the
 * layout itself knows nothing of fonts.
 */
#include "engine/render/TextLayout.h"

namespace engine {

namespace {
const std::string kZeroWidthSpace = "\xE2\x80\x8B";

// Words with the separator that preceded each (" ", "" for a zero-width space).
struct Word {
    std::string separator;
    std::string text;
};

std::vector<Word> SplitWords(const std::string& para) {
    // The list starts with an empty word, so text before the first break has a place to go. Two
    // spaces in a row leave an empty word between them, which keeps the extra space.
    std::vector<Word> words{{"", ""}};
    for (size_t i = 0; i < para.size();) {
        if (para[i] == ' ') {
            words.push_back({" ", ""});
            ++i;
        } else if (para.compare(i, kZeroWidthSpace.size(), kZeroWidthSpace) == 0) {
            words.push_back({"", ""});
            i += kZeroWidthSpace.size();
        } else {
            words.back().text += para[i++];
        }
    }
    return words;
}
}  // namespace

std::string TextLayout::WithoutZeroWidth(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        if (utf8.compare(i, kZeroWidthSpace.size(), kZeroWidthSpace) == 0) {
            i += kZeroWidthSpace.size();
            continue;
        }
        out += utf8[i++];
    }
    return out;
}

void TextLayout::WrapParagraph(const std::string& para, float width, const Measure& measure,
                               std::vector<std::string>& out) {
    std::string line;
    bool lineHasWord = false;
    for (const Word& w : SplitWords(para)) {
        std::string candidate = line + w.separator + w.text;
        // Only a line that already holds a word can break, so an overwide word stays whole. The
        // separator at the break is dropped: with room for five equal characters, "aaa bbb"
        // becomes "aaa" and "bbb".
        if (lineHasWord && !w.text.empty() && measure(candidate) > width) {
            out.push_back(line);
            line = w.text;
        } else {
            line = std::move(candidate);
        }
        lineHasWord = lineHasWord || !w.text.empty();
    }
    out.push_back(line);
}

std::vector<std::string> TextLayout::Lines(const std::string& utf8, bool wrap, float width, const Measure& measure) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t end = utf8.find('\n', start);
        const std::string para = utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wrap)
            WrapParagraph(para, width, measure, out);
        else
            out.push_back(WithoutZeroWidth(para));
        // The last paragraph is added even when empty, so "a\n" gives "a" and "", and empty text
        // gives one empty line.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace engine
