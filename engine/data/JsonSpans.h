#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace engine {

// Where each value of a JSON text lies, by JSON pointer ("/objects/0/position"), so that a
// tool can rewrite one value and leave the file's layout and comments as they are.
class JsonSpans {
public:
    struct Span {
        size_t begin = 0, end = 0;  // [begin, end) in the text
    };

    // Throws std::runtime_error for a text that is not JSON (comments allowed). The spans
    // are offsets into the text, which is read only while they are found.
    explicit JsonSpans(const std::string& text);
    const Span* Find(const std::string& pointer) const;

private:
    void Value(const std::string& pointer);
    void Members(const std::string& pointer);
    void Elements(const std::string& pointer);
    std::string String();
    void Skip();
    char Peek();
    void Expect(char c);

    const std::string& text;  // only during the constructor
    size_t at = 0;
    std::map<std::string, Span> spans;
};

}  // namespace engine
