/*
 * Reads literals and compares values for expectations. Compare answers == and != through Equal and
 * the four orderings through Order, which itself asks Equal first so that both agree on when
 * numbers are the same.
 */
#include "engine/script/ScriptValue.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/script/ScriptError.h"

namespace engine {

namespace {

bool IsReference(const Value& v) { return v.IsObject() || v.IsComponent(); }
bool IsNumeric(const Value& v) { return v.IsNumber() || v.IsBool(); }

}  // namespace

std::optional<Value> ScriptValue::Literal(const ScriptToken& t) {
    // Quotes win over content: "true" and "12" in quotes stay texts.
    if (t.quoted) return Value(t.text);
    if (t.text == "true") return Value(true);
    if (t.text == "false") return Value(false);
    if (t.text == "null") return Value();
    char* end = nullptr;
    double d = std::strtod(t.text.c_str(), &end);
    // strtod also accepts "inf" and "nan" and overflows on 1e999; the finite test leaves such
    // words without a literal.
    if (!t.text.empty() && !*end && std::isfinite(d)) return Value(d);
    return std::nullopt;
}

bool ScriptValue::IsOperator(const std::string& op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

bool ScriptValue::Equal(const Value& a, const Value& b) {
    // Null equals only null, and the lines below can count on two values.
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    if (IsReference(a) && b.IsString()) return a.AsObject()->name == b.AsString();
    if (a.IsString() && IsReference(b)) return Equal(b, a);
    // Two components must be the same one; if either side is an object, sharing the object is
    // enough.
    if (IsReference(a) && IsReference(b))
        return a.IsComponent() && b.IsComponent() ? a.AsComponent() == b.AsComponent() : a.AsObject() == b.AsObject();
    if (a.IsBool() && b.IsBool()) return a.AsBool() == b.AsBool();
    // A bool counts as a number here, and 1.00005 equals 1.
    if (IsNumeric(a) && IsNumeric(b)) return std::fabs(a.AsNumber() - b.AsNumber()) <= kTolerance;
    if (a.IsString() && b.IsString()) return a.AsString() == b.AsString();
    return false;
}

std::optional<int> ScriptValue::Order(const Value& a, const Value& b) {
    if (a.IsNull() || b.IsNull()) return std::nullopt;
    if (IsNumeric(a) && IsNumeric(b)) {
        // Within the tolerance neither side is smaller: 1.00005 > 1 is false, >= is true.
        if (Equal(a, b)) return 0;
        return a.AsNumber() < b.AsNumber() ? -1 : 1;
    }
    if (a.IsString() && b.IsString()) {
        int c = a.AsString().compare(b.AsString());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    return std::nullopt;
}

bool ScriptValue::Compare(const Value& got, const std::string& op, const Value& want) {
    if (op == "==") return Equal(got, want);
    if (op == "!=") return !Equal(got, want);
    if (!IsOperator(op)) throw ScriptError("unknown comparison " + op + " (use == != < <= > >=)");
    auto order = Order(got, want);
    // Without an order all four fail, so null < 1 and null >= 1 are both false.
    if (!order) return false;
    if (op == "<") return *order < 0;
    if (op == "<=") return *order <= 0;
    if (op == ">") return *order > 0;
    return *order >= 0;
}

}  // namespace engine
