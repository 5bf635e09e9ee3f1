#pragma once
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace engine {

// Whether a number converts to N without wrapping or undefined behaviour: a whole N must
// hold the value (a fraction is cut off), a float must not overflow.
template <class N, class S>
constexpr bool FitsIn(S v) {
    using L = std::numeric_limits<N>;
    if constexpr (std::is_integral_v<S> && std::is_integral_v<N>) {
        return std::in_range<N>(v);
    } else if constexpr (std::is_integral_v<N>) {
        // Both limits are powers of two (or next to one), so the doubles here are exact.
        return v >= double(L::lowest()) && v < double(L::max()) + 1.0;
    } else if constexpr (sizeof(N) < sizeof(S)) {
        return !std::isfinite(v) || std::fabs(v) <= double(L::max());
    } else {
        return true;
    }
}

// The number held by a JSON value, checked against N (the value must be a number).
template <class N, class J>
bool JsonFitsIn(const J& j) {
    if (j.is_number_unsigned()) return FitsIn<N>(j.template get<unsigned long long>());
    if (j.is_number_integer()) return FitsIn<N>(j.template get<long long>());
    return FitsIn<N>(j.template get<double>());
}

// v converted to N, held at N's limits when it does not fit; nothing (NaN) is 0.
template <class N, class S>
constexpr N Saturated(S v) {
    if (FitsIn<N>(v)) return static_cast<N>(v);
    if constexpr (std::is_floating_point_v<S>)
        if (std::isnan(v)) return N{};
    return v < S{} ? std::numeric_limits<N>::lowest() : std::numeric_limits<N>::max();
}

}  // namespace engine
