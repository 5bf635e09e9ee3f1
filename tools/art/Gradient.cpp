/*
 * Finds the neighbouring stops around a position and mixes their colours; stops must be ascending
 * and at least one.
 */
#include "tools/art/Gradient.h"

namespace art {

Color Gradient::At(float t) const {
    if (t <= stops_.front().at) return stops_.front().color;
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        const Stop& a = stops_[i - 1];
        const Stop& b = stops_[i];
        // Here t is above a.at, so the divisor is positive even when other stops coincide.
        if (t <= b.at) return Color::Mix(a.color, b.color, (t - a.at) / (b.at - a.at));
    }
    return stops_.back().color;
}

}  // namespace art
