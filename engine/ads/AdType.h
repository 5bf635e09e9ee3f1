/*
 * Each kind has its own bit, so one int can ask for both: 1 | 2 is 3.
 */
#pragma once

namespace engine {

enum class AdType { Interstitial = 1, RewardedVideo = 2 };

}  // namespace engine
