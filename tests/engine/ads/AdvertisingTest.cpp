#include <gtest/gtest.h>

#include "engine/ads/Advertising.h"
#include "engine/ads/OfflineAdProvider.h"
#include "engine/ads/TestAdProvider.h"
#include "engine/platform/Engine.h"
#include "engine/scene/SceneTypes.h"

using namespace engine;

namespace {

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
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) e.Frame(1.0 / 60);
    }
    // The offline network started as the game starts it, caching both kinds by itself.
    Advertising* OfflineWithAutoCaching() {
        auto* ads = e.Add<Advertising>(std::make_unique<OfflineAdProvider>());
        ads->SetAutoCache(AdType::Interstitial, true);
        ads->SetAutoCache(AdType::RewardedVideo, true);
        ads->Initialize("key", int(AdType::Interstitial) | int(AdType::RewardedVideo));
        ads->SetRewardedVideoListener(listener);
        return ads;
    }
    Engine e;
    Listener* listener = nullptr;
};

TEST_F(AdsFixture, OfflineProviderLoadsShowsACardAndRewardsAFullView) {
    Advertising* ads = OfflineWithAutoCaching();
    EXPECT_FALSE(ads->IsLoaded(AdType::RewardedVideo));
    Seconds(1.1);
    EXPECT_TRUE(ads->IsLoaded(AdType::Interstitial));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"loaded"}));

    EXPECT_TRUE(ads->Show(AdType::RewardedVideo));
    EXPECT_TRUE(ads->CapturesPointer());
    Seconds(3.1);
    EXPECT_FALSE(ads->CapturesPointer());
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"loaded", "shown", "finished", "closed-finished"}));
    Seconds(1.1);  // caching again by itself
    EXPECT_EQ(listener->heard.back(), "loaded");
}

TEST_F(AdsFixture, OfflineCardClosesFromItsButtonAndAnEarlyCloseEarnsNothing) {
    Advertising* ads = OfflineWithAutoCaching();
    Seconds(1.1);
    const float w = float(Input::screenWidth), h = float(Input::screenHeight);
    const ScreenRect close = OfflineAdProvider::CloseRect(w, h);
    const Vec2 onClose{close.x + close.w / 2, close.y + close.h / 2}, elsewhere{w / 2, h / 2};
    auto gesture = [&](Vec2 down, Vec2 up) {
        Input::Push({PointerInput::Type::Down, down});
        e.Frame(1.0 / 60);
        Input::Push({PointerInput::Type::Up, up});
        e.Frame(1.0 / 60);
    };

    struct Case {
        AdType type;
        std::vector<std::string> heard;
    };
    for (const Case& c : {Case{AdType::RewardedVideo, {"shown", "closed", "loaded"}}, Case{AdType::Interstitial, {}}}) {
        const AdType type = c.type;
        listener->heard.clear();
        ASSERT_TRUE(ads->Show(type));
        gesture(elsewhere, elsewhere);
        gesture(onClose, elsewhere);  // slid off the button: not a close
        gesture(elsewhere, onClose);
        EXPECT_TRUE(ads->CapturesPointer());
        gesture(onClose, onClose);
        EXPECT_FALSE(ads->CapturesPointer());
        Seconds(1.1);  // cached again
        EXPECT_TRUE(ads->IsLoaded(type));
        EXPECT_EQ(listener->heard, c.heard);
    }
}

TEST_F(AdsFixture, ShowingWhatIsNotLoadedFails) {
    auto* ads = e.Add<Advertising>(std::make_unique<OfflineAdProvider>());
    ads->Initialize("key", int(AdType::Interstitial));
    ads->SetRewardedVideoListener(listener);
    EXPECT_FALSE(ads->Show(AdType::Interstitial));
    EXPECT_FALSE(ads->Show(AdType::RewardedVideo));
    Seconds(0.1);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"show-failed"}));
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
    EXPECT_EQ(test->Calls(), (std::vector<std::string>{"Cache Interstitial", "Show RewardedVideo"}));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"loaded"}));

    e.scene().Destroy(listener->gameObject());
    test->RewardedClosed(true);
    Seconds(0.1);  // nobody to tell: no crash
    SUCCEED();
}

}  // namespace
