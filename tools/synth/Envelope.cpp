/*
 * Computes each gain directly from t and keeps no state, so times may be asked for in any order.
 */
#include "tools/synth/Envelope.h"

#include <cmath>
#include <numbers>

namespace synth {

namespace {

float Ease(float x) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x); }

}  // namespace

float Envelope::Strike(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float Envelope::Swell(float t, float attack, float hold, float release) {
    if (t < 0) return 0;
    if (t < attack) return Ease(t / attack);
    t -= attack;
    if (t < hold) return 1;
    // t now counts from the release: with attack 1, hold 2 and release 2, t = 4 becomes 1 and
    // gives 0.5.
    t -= hold;
    return t < release ? 1 - Ease(t / release) : 0;
}

}  // namespace synth
