/*
 * Drives the advertising service of a running engine through two providers: one without a network,
 * and one that the test itself tells what to report. The fixture loads an empty scene and puts a
 * listener component in it, which writes down the callbacks it gets as words. Tests add the
 * service to the engine, call it or report an event through the provider, and run some frames
 * before reading what the listener heard.
 */
#include <gtest/gtest.h>

#include "engine/ads/Advertising.h"
#include "engine/ads/NoAdProvider.h"
#include "engine/ads/TestAdProvider.h"
#include "engine/platform/Engine.h"
#include "engine/scene/SceneTypes.h"

using namespace engine;

namespace {

// The closing flag picks the word written; the other arguments are dropped. Expired and clicked
// leave no entry, so a list that matches says nothing about those two.
class Listener : public Component, public RewardedVideoListener {
public:
    std::vector<std::string> heard;
    void onRewardedVideoLoaded(bool) override { heard.push_back("loaded"); }
    void onRewardedVideoFailedToLoad() override { heard.push_back("failed"); }
    void onRewardedVideoShowFailed() override { heard.push_back("show-failed"); }
    void onRewardedVideoShown() override { heard.push_back("shown"); }
    void onRewardedVideoFinished(double, const std::string&) override { heard.push_back("finished"); }
    void onRewardedVideoClosed(bool f) override { heard.push_back(f ? "closed-finished" : "closed"); }
    void onRewardedVideoExpired() override {}
    void onRewardedVideoClicked() override {}
};

struct AdsFixture : ::testing::Test {
    void SetUp() override {
        RegisterSceneTypes();
        e.SetScenes({[](Engine&) {}});
        e.LoadNow(0);
        listener = e.scene().CreateObject("Ads")->AddComponent<Listener>();
    }
    // Rounds to whole frames of a 60th of a second: 0.05 gives int(3.5) = 3 frames, 0.1 gives 6
    // and 5 gives 300.
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) e.Frame(1.0 / 60);
    }
    Engine e;
    Listener* listener = nullptr;
};

// The desktop and browser builds: started as the game starts it, nothing ever loads, a
// video asked for all the same fails, and the game can tell there is no network.
TEST_F(AdsFixture, WithoutANetworkNothingLoadsOrShows) {
    auto* ads = e.Add<Advertising>(std::make_unique<NoAdProvider>());
    ads->SetAutoCache(AdType::Interstitial, true);
    ads->SetAutoCache(AdType::RewardedVideo, true);
    ads->Initialize("key", int(AdType::Interstitial) | int(AdType::RewardedVideo));
    ads->SetRewardedVideoListener(listener);
    ads->Cache(AdType::Interstitial);
    Seconds(5);
    EXPECT_FALSE(ads->HasNetwork());
    EXPECT_FALSE(ads->IsLoaded(AdType::Interstitial));
    EXPECT_FALSE(ads->Show(AdType::Interstitial));
    // Both calls return false, but only this one reaches the listener, which has callbacks for
    // rewarded videos alone.
    EXPECT_FALSE(ads->Show(AdType::RewardedVideo));
    Seconds(0.1);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"show-failed"}));
}

// A video loaded for the listener of the scene before a reload is told to the next one.
TEST_F(AdsFixture, ANewListenerHearsOfAVideoAlreadyLoaded) {
    auto provider = std::make_unique<TestAdProvider>();
    // The provider is moved into the service below, so a plain pointer is taken first for
    // reporting events later.
    TestAdProvider* test = provider.get();
    auto* ads = e.Add<Advertising>(std::move(provider));
    ads->SetRewardedVideoListener(listener);
    test->RewardedLoaded();
    Seconds(0.05);
    auto* next = e.scene().CreateObject("Next")->AddComponent<Listener>();
    ads->SetRewardedVideoListener(next);
    Seconds(0.05);
    EXPECT_EQ(next->heard, (std::vector<std::string>{"loaded"}));
    // Once shown it is gone: a later listener hears nothing.
    ASSERT_TRUE(ads->Show(AdType::RewardedVideo));
    auto* last = e.scene().CreateObject("Last")->AddComponent<Listener>();
    ads->SetRewardedVideoListener(last);
    Seconds(0.05);
    EXPECT_TRUE(last->heard.empty());
}

TEST_F(AdsFixture, TestProviderRecordsCallsAndListenerGoesWithItsObject) {
    auto provider = std::make_unique<TestAdProvider>();
    TestAdProvider* test = provider.get();
    auto* ads = e.Add<Advertising>(std::move(provider));
    ads->SetRewardedVideoListener(listener);
    ads->Cache(AdType::Interstitial);
    test->RewardedLoaded();
    Seconds(0.05);
    EXPECT_TRUE(ads->Show(AdType::RewardedVideo));
    // The load was reported by the test, not asked of the provider, so it is not among the calls.
    EXPECT_EQ(test->Calls(), (std::vector<std::string>{"Cache Interstitial", "Show RewardedVideo"}));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"loaded"}));

    // The service still has this listener set when the object goes, and the closing report comes
    // afterwards. The fixture's pointer must not be used from here on.
    e.scene().Destroy(listener->gameObject());
    test->RewardedClosed(true);
    Seconds(0.1);  // nobody to tell: no crash
    SUCCEED();
}

}  // namespace
