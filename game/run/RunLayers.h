#pragma once

namespace game {

// The layers that the track sensors tell apart (authored on objects and templates).
struct RunLayers {
    static constexpr int kRoadBar = 6;
    static constexpr int kOtherBar = 7;
    static constexpr int kTrainCar = 9;
    static constexpr int kTrainPart = 12;
    static constexpr int kMenuCar = 13;
};

}  // namespace game
