#pragma once
#include <optional>
#include <string>

#include "engine/math/NumberRange.h"
#include "engine/scene/Value.h"
#include "engine/script/ScriptError.h"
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
    // A number as an N for what at names: one that N cannot hold is refused, as NaN is,
    // never made infinite or cast out of range (a fraction is cut off for a whole N).
    template <class N>
    static N NumberAs(const Value& v, const std::string& at) {
        if (!v.IsNumber()) throw ScriptError(at + " takes a number, not " + v.ToString());
        if (!FitsIn<N>(v.AsNumber())) throw ScriptError(at + ": " + v.ToString() + " is out of range");
        return static_cast<N>(v.AsNumber());
    }

private:
    static bool Equal(const Value& a, const Value& b);
    static std::optional<int> Order(const Value& a, const Value& b);  // -1, 0, 1
};

}  // namespace engine
