// Any text as a scenario line: splitting it into words and reading each word as a value,
// a scene path and a date never crashes; a failure is a ScriptError with its reason.
#include <cstdint>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/script/PathNode.h"
#include "engine/script/ScenePath.h"
#include "engine/script/ScriptError.h"
#include "engine/script/ScriptTokenizer.h"
#include "engine/script/ScriptValue.h"
#include "game/GameTypes.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (game::RegisterGameTypes(), true);  // class names lead somewhere
    (void)registered;
    const std::string line(reinterpret_cast<const char*>(data), size);
    try {
        for (const ScriptToken& word : ScriptTokenizer::Split(line)) {
            if (auto v = ScriptValue::Literal(word)) (void)v->ToString();
            if (word.quoted) (void)DateTime::Parse(word.text);
            try {
                (void)ScenePath::Resolve(word.text, nullptr).Read();
            } catch (const ScriptError&) {
            }
        }
    } catch (const ScriptError&) {
    }
    return 0;
}
