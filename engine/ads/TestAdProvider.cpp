/*
 * Writes each request the game makes into a list of calls and answers from two loaded flags that
 * the test sets. The Rewarded methods stand in for the network's reports and post them to the
 * listener.
 */
#include "engine/ads/TestAdProvider.h"

namespace engine {

const char* AdTypeName(AdType t) { return t == AdType::Interstitial ? "Interstitial" : "RewardedVideo"; }

void TestAdProvider::Initialize(const std::string&, int adTypes) {
    calls.Push("Initialize " + std::to_string(adTypes));
}

void TestAdProvider::SetAutoCache(AdType type, bool on) {
    calls.Push(std::string("SetAutoCache ") + AdTypeName(type) + (on ? " on" : " off"));
}

bool TestAdProvider::IsLoaded(AdType type) const {
    return type == AdType::Interstitial ? interstitialLoaded : rewardedLoaded;
}

void TestAdProvider::Cache(AdType type) { calls.Push(std::string("Cache ") + AdTypeName(type)); }

bool TestAdProvider::Show(AdType type) {
    calls.Push(std::string("Show ") + AdTypeName(type));
    // A reference, so that showing clears the flag itself: one load serves one Show, and the next
    // returns false until the test loads again.
    bool& loaded = type == AdType::Interstitial ? interstitialLoaded : rewardedLoaded;
    if (!loaded) return false;
    loaded = false;
    return true;
}

void TestAdProvider::RewardedLoaded() {
    rewardedLoaded = true;
    if (post) post([](RewardedVideoListener& l) { l.onRewardedVideoLoaded(false); });
}

void TestAdProvider::RewardedFailedToLoad() {
    if (post) post([](RewardedVideoListener& l) { l.onRewardedVideoFailedToLoad(); });
}

// Posts the close alone; the provider sends no onRewardedVideoFinished with it, even when finished
// is true.
void TestAdProvider::RewardedClosed(bool finished) {
    if (post) post([finished](RewardedVideoListener& l) { l.onRewardedVideoClosed(finished); });
}

}  // namespace engine
