#pragma once
#include <string>
#include <vector>

#include "engine/ads/AdProvider.h"
#include "engine/platform/RecentList.h"

namespace engine {

// A provider that does only what a test tells it: nothing loads by itself, and every
// request is recorded ("Initialize", "Cache Interstitial", "Show RewardedVideo", ...).
class TestAdProvider : public AdProvider {
public:
    void Initialize(const std::string& appKey, int adTypes) override;
    void SetAutoCache(AdType type, bool on) override;
    bool IsLoaded(AdType type) const override;
    void Cache(AdType type) override;
    bool Show(AdType type) override;
    bool HasNetwork() const override { return network; }

    // Driven by tests and scenarios.
    void SetNetwork(bool on) { network = on; }  // off: a build that has no network at all
    void SetInterstitialLoaded(bool on) { interstitialLoaded = on; }
    void RewardedLoaded();              // the network has a video: tells the listener
    void RewardedFailedToLoad();
    void RewardedClosed(bool finished); // the player closed the video
    const std::vector<std::string>& Calls() const { return calls.Items(); }  // the newest, oldest first
    void SetKeptCalls(size_t newest) { calls.SetKeep(newest); }

private:
    bool network = true;
    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
    RecentList<std::string> calls{256};
};

const char* AdTypeName(AdType t);

}  // namespace engine
