/*
 * Cuts a line into tokens in a single pass. Split and ReadQuoted share the index i, each leaving
 * it at the first character it has not consumed.
 */
#include "engine/script/ScriptTokenizer.h"

#include "engine/script/ScriptError.h"

namespace engine {

namespace {

// Counting '\r' as blank keeps lines ending in CRLF from adding it to their last word.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads the text starting at the opening quote at i; i ends past the closing quote.
std::string ReadQuoted(const std::string& line, size_t& i) {
    std::string out;
    for (++i; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            // Split resumes after the quote; "a"b is refused, "a"#note is not.
            ++i;
            if (i < line.size() && !IsBlank(line[i]) && line[i] != '#')
                throw ScriptError("a text must be followed by a blank");
            return out;
        }
        if (c == '\\') {
            if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\'))
                throw ScriptError("inside a text, \\ is followed by \" or \\");
            // Skips the backslash, so an escaped quote is added without closing the text.
            c = line[++i];
        }
        out += c;
    }
    throw ScriptError("a text is not closed by \"");
}

}  // namespace

std::vector<ScriptToken> ScriptTokenizer::Split(const std::string& line) {
    std::vector<ScriptToken> out;
    size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) { ++i; continue; }
        if (line[i] == '#') break;
        if (line[i] == '"') {
            // Even "" yields a token, marked as quoted.
            out.push_back({ReadQuoted(line, i), true});
            continue;
        }
        size_t start = i;
        while (i < line.size() && !IsBlank(line[i]) && line[i] != '"' && line[i] != '#') ++i;
        if (i < line.size() && line[i] == '"') throw ScriptError("a text must start after a blank");
        out.push_back({line.substr(start, i - start), false});
    }
    return out;
}

}  // namespace engine
