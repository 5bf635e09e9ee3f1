/*
 * Rates the money left over and formats the level timer.
 */
#include "game/levels/PassRating.h"

#include <cstdlib>

namespace game {

namespace {

// At least two digits, the sign in front: 7 -> "07", -1 -> "-01".
std::string TwoDigits(int n) {
    // Works without the sign, which would otherwise count as a digit.
    std::string digits = std::to_string(std::abs(n));
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return n < 0 ? "-" + digits : digits;
}

}  // namespace

PassRating PassRating::For(float moneyLeft) {
    // The highest limit is tested first: 150 fails here and earns two stars below.
    if (moneyLeft >= 200) return {3, 10};
    if (moneyLeft >= 100) return {2, 5};
    return {1, 2};
}

std::string PassRating::TimeText(int minutes, int seconds) { return TwoDigits(minutes) + ":" + TwoDigits(seconds); }

}  // namespace game
