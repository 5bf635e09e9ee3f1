#pragma once
#include <optional>
#include <string>

#include "engine/scene/Value.h"
#include "engine/script/ScriptTokenizer.h"

namespace engine {

// The literals of scenario lines and how expectations compare values.
class ScriptValue {
public:
    static constexpr double kTolerance = 1e-4;

    // A number, true, false, null or a "text"; nothing for any other word (a path).
    static std::optional<Value> Literal(const ScriptToken& t);
    static bool IsOperator(const std::string& op);
    // == and != take numbers within the tolerance, and a reference equals the text of its
    // object's name; <, <=, >, >= order numbers and texts. Other pairs never compare true
    // except through !=.
    static bool Compare(const Value& got, const std::string& op, const Value& want);

private:
    static bool Equal(const Value& a, const Value& b);
    static std::optional<int> Order(const Value& a, const Value& b);  // -1, 0, 1
};

}  // namespace engine
