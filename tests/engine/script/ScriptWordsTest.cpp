/*
 * Checks the two lowest steps in reading a scenario line: ScriptTokenizer splits it into words,
 * and ScriptValue turns a word into a literal and compares values. The flag on each token joins
 * them, for it says whether the word was quoted: a quoted 3 stays a text, while a bare 3 is a
 * number. Broken quoting and an unknown operator throw ScriptError, whereas a bare word that is no
 * literal gives an empty result.
 */
#include <gtest/gtest.h>

#include "engine/script/ScriptError.h"
#include "engine/script/ScriptTokenizer.h"
#include "engine/script/ScriptValue.h"

using engine::ScriptError;
using engine::ScriptToken;
using engine::ScriptTokenizer;
using engine::ScriptValue;
using engine::Value;

namespace {

// A # begins a comment only outside quotes, and there it needs no space before it, as the clock
// row shows. Empty quotes still make a word.
TEST(ScriptTokenizer, SplitsWordsTextsAndComments) {
    struct Case {
        const char* line;
        std::vector<ScriptToken> words;
    } cases[] = {
        {"  expect A.b  ==\t3 ", {{"expect", false}, {"A.b", false}, {"==", false}, {"3", false}}},
        {"# only a comment", {}},
        {"frames 2 # then a comment", {{"frames", false}, {"2", false}}},
        {R"(prefs set-string K "a # b")", {{"prefs", false}, {"set-string", false}, {"K", false}, {"a # b", true}}},
        {R"(expect-log "say \"hi\" \\ ok")", {{"expect-log", false}, {R"(say "hi" \ ok)", true}}},
        {R"(expect X == "")", {{"expect", false}, {"X", false}, {"==", false}, {"", true}}},
        {R"(clock "2024-01-01 00:00:00"#c)", {{"clock", false}, {"2024-01-01 00:00:00", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ScriptTokenizer::Split(c.line), c.words);
    }
}

TEST(ScriptTokenizer, RejectsBrokenTexts) {
    // In turn: a text that is not closed, a text that touches a word after or before it, and an
    // escape other than a quote or a backslash.
    for (const char* line : {R"(say "open)", R"(say "a"b)", R"(say a"b")", R"(say "bad \n escape")"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(ScriptTokenizer::Split(line), ScriptError);
    }
}

TEST(ScriptValue, ReadsLiteralsAndLeavesPathsAlone) {
    EXPECT_EQ(ScriptValue::Literal({"-2.5", false})->AsNumber(), -2.5);
    EXPECT_EQ(ScriptValue::Literal({"1e3", false})->AsNumber(), 1000);
    EXPECT_TRUE(ScriptValue::Literal({"true", false})->AsBool());
    EXPECT_TRUE(ScriptValue::Literal({"false", false})->IsBool());
    EXPECT_TRUE(ScriptValue::Literal({"null", false})->IsNull());
    EXPECT_EQ(ScriptValue::Literal({"null", true})->AsString(), "null");
    EXPECT_EQ(ScriptValue::Literal({"3", true})->AsString(), "3");
    // Common number parsers accept nan and inf, but here they are no literals and stay free to be
    // read as paths.
    for (const char* path : {"Time.time", "3x", "nan", "inf", ""}) EXPECT_FALSE(ScriptValue::Literal({path, false})) << path;
}

// Every operator uses the same tolerance: 1.00005 equals 1.0, so it is also not less than 1.0001,
// while 1.0002 is too far from 1.0. A bool equals the number 1 or 0, but a text never equals a
// number or a bool in these rows. Null equals only null, and ordering it gives false instead of an
// error.
TEST(ScriptValue, ComparesNumbersWithinTheToleranceAndKindsStrictly) {
    struct Case {
        Value got;
        const char* op;
        Value want;
        bool holds;
    } cases[] = {
        {1.00005, "==", 1.0, true},   {1.0002, "==", 1.0, false},  {1.00005, "<", 1.0001, false},
        {0.9998, "<", 1.0, true},     {1.00005, "<=", 1.0, true},  {2.0, ">", 1.0, true},
        {1.0, ">=", 1.00005, true},   {1.0, "!=", 1.0, false},     {true, "==", true, true},
        {true, "==", 1.0, true},      {false, "==", 0.0, true},    {"a", "==", "a", true},
        {"a", "<", "b", true},        {"3", "==", 3.0, false},     {Value(), "==", Value(), true},
        {Value(), "==", 0.0, false},  {Value(), "!=", "x", true},  {Value(), "<", 1.0, false},
        {"b", ">=", "a", true},       {true, "==", "true", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.got.ToString() + " " + c.op + " " + c.want.ToString());
        EXPECT_EQ(ScriptValue::Compare(c.got, c.op, c.want), c.holds);
    }
    EXPECT_THROW(ScriptValue::Compare(1.0, "=", 1.0), ScriptError);
}

}  // namespace
