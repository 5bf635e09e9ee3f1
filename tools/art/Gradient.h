#pragma once
#include <vector>

#include "tools/art/Color.h"

namespace art {

// Colours along 0..1, blended between stops; outside the stops the end colours hold.
class Gradient {
public:
    struct Stop {
        float at;
        Color color;
    };

    Gradient(std::initializer_list<Stop> stops) : stops_(stops) {}
    Gradient(Color from, Color to) : stops_{{0, from}, {1, to}} {}
    Color At(float t) const;

private:
    std::vector<Stop> stops_;
};

}  // namespace art
