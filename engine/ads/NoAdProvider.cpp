#include "engine/ads/NoAdProvider.h"

namespace engine {

// A video asked for all the same fails, as a network's would when none has loaded.
bool NoAdProvider::Show(AdType type) {
    if (type == AdType::RewardedVideo && post) post([](RewardedVideoListener& l) { l.onRewardedVideoShowFailed(); });
    return false;
}

}  // namespace engine
