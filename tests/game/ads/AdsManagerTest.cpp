/*
 * Drives the ads manager against a recording ad provider, from starting the SDK through rewarded
 * videos to the interstitial shown after a level. A test loads a scene with LoadAds, plays the
 * provider's part by reporting events, lets frames or seconds pass, and then compares the SDK
 * calls, status lines, notifications and stored preferences. Preferences are written before the
 * load where the test needs them as a starting state. The interstitial tests also fix the clock,
 * so that the time since the last advert is exact.
 */
#include <gmock/gmock.h>

#include <regex>

#include "game/ads/AdsManager.h"
#include "game/ads/rewarditem.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/ui/GameSettings.h"
#include "game/ui/UIManager.h"
#include "tests/game/ui/GameUiFixture.h"

using engine::DateTime;
using engine::GameObject;
using engine::Prefs;
using engine::Text;
using game::AdsManager;
using Strings = std::vector<std::string>;

namespace {

// The "now" of the interstitial tests; the stored advert times are reckoned from it.
const DateTime kNow{2024, 5, 17, 12, 30, 0};

// The pointers below are filled by LoadAds, so it must run before a test uses them. Loading again
// replaces them with the objects of the new scene.
class AdsManagerTest : public gametest::GameUiTest {
protected:
    // The ads manager with its status lines, countdown and warning panel; the interface's
    // notifications, the click sound and the gem counter it relies on.
    void LoadAds() {
        Load([this] {
            ads = Add<AdsManager>("Ads");
            // The status line and the note are patterns to copy, so they are created among the
            // templates and not in the live scene.
            GameObject* line = e.templates().CreateObject("StatusLine");
            ads->Info_Pref = line->AddComponent<Text>();
            ads->Info_Parent = Object("Status");
            ads->timetoad = Add<Text>("Countdown");
            ads->adloadpan = Object("Warning");
            ads->adloadpan->SetActive(false);
            button = Add<game::rewarditem>("RewardButton");

            ui = Add<game::UIManager>("UIManager");
            GameObject* note = e.templates().CreateObject("Note");
            // The note carries its text on a child, which is why Notifications reads the first
            // child of each entry.
            e.templates().CreateObject("Label", note->transform())->AddComponent<Text>();
            ui->Notification_pr = note;
            ui->Note_Parent = Object("Notes");

            sounds = Add<game::SoundManager>("Sounds");
            sounds->clickbtn_source = Add<engine::AudioSource>("Clicks");
            sounds->click = std::make_shared<engine::AudioClip>();
            sounds->click->name = "click";
            Add<game::GameManager>("GameManager");
        });
        // Whatever was played during loading is dropped, so tests count only the sounds they cause
        // themselves.
        AudioRecord().ClearCalls();
        adCallsBefore = adProvider->Calls().size();
    }
    // What the SDK was asked since the last load (the provider outlives reloads).
    Strings AdCalls() const {
        // With 4 calls already recorded at the load, the result starts at index 4, the first call
        // made after it.
        const auto& all = adProvider->Calls();
        return Strings(all.begin() + long(adCallsBefore), all.end());
    }
    // Reads one text for each child of the parent, in child order. The text sits on the child
    // itself, or on that child's own first child when firstChild is true; the component must exist
    // there.
    static Strings TextsUnder(const engine::Ref<GameObject>& parent, bool firstChild) {
        Strings out;
        for (engine::Transform* t : parent->transform()->Children()) {
            engine::GameObject* holder = firstChild ? t->GetChild(0)->gameObject() : t->gameObject();
            out.push_back(holder->GetComponent<Text>()->text);
        }
        return out;
    }
    Strings StatusLines() const { return TextsUnder(ads->Info_Parent, false); }
    Strings Notifications() const { return TextsUnder(ui->Note_Parent, true); }

    AdsManager* ads = nullptr;
    game::rewarditem* button = nullptr;
    game::UIManager* ui = nullptr;
    game::SoundManager* sounds = nullptr;
    size_t adCallsBefore = 0;
};

TEST_F(AdsManagerTest, InitStartsTheSdkAndListensForRewardedVideos) {
    LoadAds();
    EXPECT_EQ(AdsManager::adsManager.Get(), ads);
    ads->AdsInit();
    EXPECT_EQ(AdCalls(),
              (Strings{"SetAutoCache Interstitial on", "SetAutoCache RewardedVideo on", "Initialize 3"}));
    EXPECT_EQ(StatusLines(), Strings{"ads init..."});

    adProvider->RewardedLoaded();
    Frames(1);
    EXPECT_TRUE(ads->loadrewad);
    adProvider->RewardedFailedToLoad();
    Frames(1);
    EXPECT_EQ(StatusLines(), (Strings{"ads init...", "REWARD LOADED", "REWARD FAILED LOADED"}));
}

TEST_F(AdsManagerTest, TheApplicationKeyIsASettingThatNeverReachesTheLog) {
    const std::string key = game::GameSettings::Text("ads", "appKey");
    // The whole setting has to match: exactly 48 lowercase hexadecimal digits.
    EXPECT_TRUE(std::regex_match(key, std::regex("[0-9a-f]{48}"))) << "assets/settings.json ads.appKey";
    LoadAds();
    ads->AdsInit();
    for (const std::string& line : engine::Log::Lines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

TEST_F(AdsManagerTest, ARewardBeforeAnyVideoLoadedShowsTheWaitMessage) {
    // Russian and Turkish have their own message; the other languages, Ukrainian among them, get
    // the English one.
    const std::pair<const char*, const char*> cases[] = {
        {"Russian", "Подождите, пока загрузится реклама"},
        {"Turkish", "Reklamın yüklenmesini bekleyin"},
        {"Ukrainian", "Wait for the ad to load"},
        {"English", "Wait for the ad to load"},
        {"", "Wait for the ad to load"},
    };
    for (const auto& [language, message] : cases) {
        Prefs::SetString("Language", language);
        LoadAds();
        // A marker: a video that is shown sets whatget to the item asked for, here 0, so a 7 that
        // survives proves the refused request left it alone.
        ads->whatget = 7;
        button->ShowReward(0);
        EXPECT_EQ(Notifications(), Strings{message}) << language;
        EXPECT_EQ(ads->whatget, 7);
        EXPECT_TRUE(AdCalls().empty());
        // This has to stop the test on failure, because the next line reads the first entry.
        ASSERT_EQ(AudioRecord().Calls().size(), 1u);
        EXPECT_EQ(AudioRecord().Calls()[0].clip, "click");
    }
}

TEST_F(AdsManagerTest, AVideoWatchedToItsEndForItemZeroCreditsFiveGems) {
    struct Case {
        int item;
        bool finished;
        int gems;
    };
    for (const Case c : {Case{0, true, 5}, Case{1, true, 0}, Case{0, false, 0}}) {
        // Wiping the store brings the gems back to 0, so a credit from the case before cannot be
        // counted in this one.
        Prefs::DeleteAll();
        LoadAds();
        ads->AdsInit();
        adProvider->RewardedLoaded();
        Frames(1);
        button->ShowReward(c.item);
        EXPECT_THAT(AdCalls(), testing::Contains("Show RewardedVideo"));
        EXPECT_EQ(ads->whatget, c.item);
        // Showing uses up the loaded video; the flag needs another loaded report before it is true
        // again.
        EXPECT_FALSE(ads->loadrewad);
        EXPECT_EQ(Prefs::GetInt("Key"), 1);

        adProvider->RewardedClosed(c.finished);
        Frames(1);  // the close arrives late in the frame; the credit follows 0.05 s after
        EXPECT_EQ(Prefs::GetInt("Gems"), 0);
        // 0.1 s is long enough for the 0.05 s delay to run out, so a missing credit here is a
        // refusal and not a late one.
        Seconds(0.1);
        EXPECT_EQ(Prefs::GetInt("Gems"), c.gems) << "item " << c.item << (c.finished ? " finished" : " closed early");
    }
}

class InterstitialTest : public AdsManagerTest {
protected:
    void SetUp() override {
        AdsManagerTest::SetUp();
        DateTime::SetClock(kNow);
    }
    // Stores the last advert's time relative to kNow: 65 gives 12:28:55, while -180 gives
    // 12:33:00, a time still to come.
    void AdAfter(long long secondsAgo) {
        Prefs::SetString("LastAd", DateTime::FromSeconds(kNow.ToSeconds() - secondsAgo).ToString());
    }
    // Runs a level outcome's advert sequence to its end.
    void Outcome() {
        ads->StartAds();
        // The countdown ends within 2.25 s of scaled time, as the countdown test below shows, so
        // 2.5 s covers it.
        Seconds(2.5);
    }
};

// The cases turn on the hours and minutes parts of the elapsed time, not on its total. A day and
// 30 s has 0 in both parts, so no advert is due although more than a day went by. With the clock
// set back, 3 minutes do not allow an advert but 3 hours do.
TEST_F(InterstitialTest, ShowsOnlyWhenTheHoursOrMinutesSinceTheLastOneAllow) {
    struct Case {
        const char* what;
        long long secondsAgo;  // < 0: no advert yet
        bool shows;
    };
    const long long day = 24 * 3600;
    for (const Case c : {Case{"first ever", -1, true}, Case{"30 s", 30, false}, Case{"65 s", 65, true},
                         Case{"a day and 30 s", day + 30, false}, Case{"2 h", 2 * 3600, true},
                         Case{"clock back 3 min", -3 * 60, false}, Case{"clock back 3 h", -3 * 3600, true}}) {
        Prefs::DeleteAll();
        // Only -1 itself leaves the time unset; the other negative values store a time later than
        // kNow.
        if (c.secondsAgo != -1) AdAfter(c.secondsAgo);
        const std::string before = Prefs::GetString("LastAd");
        LoadAds();
        // An advert is ready in every case, so the time alone decides whether it shows.
        adProvider->SetInterstitialLoaded(true);
        Outcome();
        EXPECT_EQ(AdCalls(), c.shows ? Strings{"Show Interstitial"} : Strings{}) << c.what;
        EXPECT_EQ(StatusLines(), c.shows ? Strings{"ADS SHOWING"} : Strings{}) << c.what;
        if (c.shows) {
            const auto stored = DateTime::Parse(Prefs::GetString("LastAd"));
            ASSERT_TRUE(stored) << c.what;
            EXPECT_NEAR(double(stored->ToSeconds()), double(kNow.ToSeconds()), 1.0) << c.what;
        } else {
            EXPECT_EQ(Prefs::GetString("LastAd"), before) << c.what;
        }
    }
}

TEST_F(InterstitialTest, CountsDownThreeTwoOneInScaledTimeOverTheWarningPanel) {
    LoadAds();
    adProvider->SetInterstitialLoaded(true);
    ads->StartAds();
    // The samples fall at 0.15, 0.85, 1.55 and 2.25 s of scaled time, each well inside one step of
    // the countdown.
    Seconds(0.15);
    EXPECT_TRUE(ads->adloadpan->activeSelf());
    EXPECT_EQ(ads->timetoad->text, "3");
    // Three seconds pass with scaled time at rest, and the countdown must still stand at 3.
    engine::Time::timeScale = 0;
    Seconds(3);
    EXPECT_EQ(ads->timetoad->text, "3");
    engine::Time::timeScale = 1;
    Seconds(0.7);
    EXPECT_EQ(ads->timetoad->text, "2");
    Seconds(0.7);
    EXPECT_EQ(ads->timetoad->text, "1");
    EXPECT_TRUE(AdCalls().empty());
    Seconds(0.7);
    EXPECT_FALSE(ads->adloadpan->activeSelf());
    EXPECT_EQ(AdCalls(), Strings{"Show Interstitial"});
}

TEST_F(InterstitialTest, WithNothingLoadedItAsksForOneAndKeepsTheLastTime) {
    // Two hours would allow an advert, so the lack of a loaded one is the only thing that stops
    // it. The stored time stays, because nothing was shown that could start a new wait.
    AdAfter(2 * 3600);
    const std::string before = Prefs::GetString("LastAd");
    LoadAds();
    Outcome();
    EXPECT_EQ(AdCalls(), Strings{"Cache Interstitial"});
    EXPECT_EQ(StatusLines(), Strings{"ADS CACHING"});
    EXPECT_FALSE(ads->adloadpan->activeSelf());
    EXPECT_EQ(Prefs::GetString("LastAd"), before);
}

TEST_F(InterstitialTest, AnUnreadableLastTimeCountsAsNoAdvertYet) {
    // The day-first layout is not the stored one, so the advert is due as on a first run.
    Prefs::SetString("LastAd", "17/05/2024 12:29");
    LoadAds();
    adProvider->SetInterstitialLoaded(true);
    Outcome();
    EXPECT_EQ(AdCalls(), Strings{"Show Interstitial"});
}

}  // namespace
