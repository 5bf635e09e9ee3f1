/*
 * Walks a JSON text once by recursive descent and records the byte range of each value under its
 * pointer. Value picks the reader by the first character; Members and Elements extend the pointer
 * and call Value again, all moving the one shared position at. Numbers and words are only
 * delimited, not checked.
 */
#include "engine/data/JsonSpans.h"

#include <cctype>
#include <stdexcept>
#include <string_view>

namespace engine {

JsonSpans::JsonSpans(const std::string& t) : text(t) {
    Value("");
    Skip();
    if (at != text.size()) throw std::runtime_error("text after the JSON value at byte " + std::to_string(at));
}

const JsonSpans::Span* JsonSpans::Find(const std::string& pointer) const {
    const auto it = spans.find(pointer);
    return it == spans.end() ? nullptr : &it->second;
}

// The span opens after blanks and comments, since Peek skips them first. For {"a": [1, 2]} the
// result is "" at [0, 13), "/a" at [6, 12), "/a/0" at [7, 8) and "/a/1" at [10, 11).
void JsonSpans::Value(const std::string& pointer) {
    const char c = Peek();
    const size_t begin = at;
    if (c == '{') Members(pointer);
    else if (c == '[') Elements(pointer);
    else if (c == '"') String();
    else
        while (at < text.size() && std::string_view(",]} \t\r\n/").find(text[at]) == std::string_view::npos) ++at;
    // Nothing consumed means a missing value, as after the comma in [1,] or at the end of the
    // text.
    if (at == begin) throw std::runtime_error("a value expected at byte " + std::to_string(at));
    spans[pointer] = {begin, at};
}

void JsonSpans::Members(const std::string& pointer) {
    Expect('{');
    if (Peek() == '}') return Expect('}');
    do {
        Peek();
        const std::string key = String();
        Expect(':');
        Value(pointer + "/" + key);
    } while (Peek() == ',' && (++at, true));
    Expect('}');
}

void JsonSpans::Elements(const std::string& pointer) {
    Expect('[');
    if (Peek() == ']') return Expect(']');
    size_t i = 0;
    do Value(pointer + "/" + std::to_string(i++));
    while (Peek() == ',' && (++at, true));
    Expect(']');
}

// Keys of scene files are plain names, so escapes are kept as written.
std::string JsonSpans::String() {
    Expect('"');
    const size_t begin = at;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    if (at >= text.size()) throw std::runtime_error("an unterminated text");
    // The length uses at before the increment, which then steps over the closing quote.
    return text.substr(begin, at++ - begin);
}

// Blanks and comments.
void JsonSpans::Skip() {
    while (at < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        else if (text.compare(at, 2, "//") == 0) at = text.find('\n', at) == std::string::npos ? text.size() : text.find('\n', at);
        else if (text.compare(at, 2, "/*") == 0) {
            const size_t close = text.find("*/", at + 2);
            at = close == std::string::npos ? text.size() : close + 2;
        } else return;
    }
}

char JsonSpans::Peek() {
    Skip();
    return at < text.size() ? text[at] : '\0';
}

void JsonSpans::Expect(char c) {
    if (Peek() != c) throw std::runtime_error(std::string("'") + c + "' expected at byte " + std::to_string(at));
    ++at;
}

}  // namespace engine
