/*
 * Describes ForceLimit to the type system as a float with an extra text form for no limit, used
 * both for reading JSON and for setting a value.
 */
#include "engine/physics/ForceLimit.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr const char* kUnlimited = "Infinity";

struct ForceLimitDesc : BasicDesc<ForceLimit> {
    ForceLimitDesc() : BasicDesc(Kind::Float, "float") {}

    void Read(void* d, const nlohmann::json& j, RefResolver&) const override {
        auto* out = static_cast<ForceLimit*>(d);
        // ForceLimit{} is infinite, so null and the text both mean no limit, while 250 becomes 250
        // newtons.
        if (j.is_null() || (j.is_string() && j.get<std::string>() == kUnlimited)) *out = ForceLimit{};
        else if (j.is_number()) *out = ForceLimit{j.get<float>()};
        else throw DataError("", std::string("expected a number or \"") + kUnlimited + "\", found " + JsonTypeName(j));
    }
    Value Get(const void* p) const override { return static_cast<const ForceLimit*>(p)->newtons; }
    bool Set(void* p, const Value& v) const override {
        auto* out = static_cast<ForceLimit*>(p);
        // Unlike Read, a value of the wrong kind returns false and leaves the old limit in place.
        if (v.IsNumber()) *out = ForceLimit{float(v.AsNumber())};
        else if (v.IsNull() || (v.IsString() && v.AsString() == kUnlimited)) *out = ForceLimit{};
        else return false;
        return true;
    }
};

}  // namespace

template <>
const TypeDesc* TypeOf<ForceLimit>() {
    static ForceLimitDesc d;
    return &d;
}

}  // namespace engine
