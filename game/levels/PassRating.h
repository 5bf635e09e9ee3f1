#pragma once
#include <string>

namespace game {

// What a passed level earns by the money left over.
struct PassRating {
    int stars = 1;
    int gems = 2;

    // 200 or more: 3 stars and 10 gems; 100 or more: 2 and 5; less (also a debt): 1 and 2.
    static PassRating For(float moneyLeft);
    // Minutes and seconds of the level timer as "MM:SS", each at least two digits.
    static std::string TimeText(int minutes, int seconds);
};

}  // namespace game
