/*
 * Checks that a JSON value can be found by its pointer path as the exact stretch of source text it
 * was written in.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/data/JsonSpans.h"

namespace {

// The end offset is exclusive, so end minus begin is the length.
std::string At(const std::string& text, const engine::JsonSpans& spans, const std::string& pointer) {
    const auto* s = spans.Find(pointer);
    return s ? text.substr(s->begin, s->end - s->begin) : "(none)";
}

TEST(JsonSpans, FindEachValueOfAFileWithCommentsAndAwkwardTexts) {
    const std::string text = R"({
  // a comment with "quotes" and [brackets]
  "objects": [
    {"name": "A \"quoted\" {name}", "position": [2.5, -1], /* inline */ "children": [{"name": "B"}]},
    {"name": "C", "position": [0, 0, 3]}
  ]
})";
    const engine::JsonSpans spans(text);
    EXPECT_EQ(At(text, spans, "/objects/0/position"), "[2.5, -1]");
    EXPECT_EQ(At(text, spans, "/objects/0/name"), R"("A \"quoted\" {name}")");
    EXPECT_EQ(At(text, spans, "/objects/0/children/0"), R"({"name": "B"})");
    EXPECT_EQ(At(text, spans, "/objects/1/position/2"), "3");
    EXPECT_EQ(At(text, spans, "/objects/1/children"), "(none)");
    // The empty pointer means the whole document, which begins at the first character.
    EXPECT_EQ(spans.Find("")->begin, 0u);
}

// A list closed by the wrong bracket, a missing colon, trailing text and an open string each throw
// in the constructor.
TEST(JsonSpans, RefuseTextThatIsNotJson) {
    for (const char* bad : {R"({"a": [1, 2})", R"({"a" 1})", R"({"a": 1} trailing)", R"({"a": "open)"})
        EXPECT_THROW(engine::JsonSpans{std::string(bad)}, std::runtime_error) << bad;
}

}  // namespace
