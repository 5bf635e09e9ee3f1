#include "game/ads/AdsManager.h"

#include "engine/ads/Advertising.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/Saves.h"
#include "game/ui/GameSettings.h"
#include "game/ui/LocalisedTexts.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::AdType;
using engine::DateTime;
using engine::Prefs;

namespace {

constexpr int kBothAdTypes = int(AdType::Interstitial) | int(AdType::RewardedVideo);
constexpr float kCountdownStep = 0.7f;
constexpr int kGemsPerVideo = 5;

// The hours and minutes of a span, without its whole days; negative for a negative span.
int HoursPart(long long seconds) { return int(seconds / 3600 % 24); }
int MinutesPart(long long seconds) { return int(seconds / 60 % 60); }

}  // namespace

void AdsManager::Start() { adsManager = this; }

void AdsManager::Update() {
    const DateTime now = DateTime::Now();
    delta = timerEnd.TotalSecondsSince(now);
    deltamega = timerEndmega.TotalSecondsSince(now);
    deltabig = timerEndbig.TotalSecondsSince(now);
}

engine::Advertising* AdsManager::Sdk() { return engine::Advertising::Current(); }

void AdsManager::AdsInit() {
    InfoGo("ads init...");
    engine::Advertising* sdk = Sdk();
    if (!sdk) return;
    sdk->SetAutoCache(AdType::Interstitial, true);
    sdk->SetAutoCache(AdType::RewardedVideo, true);
    sdk->Initialize(GameSettings::Text("ads", "appKey"), kBothAdTypes);
    sdk->SetRewardedVideoListener(this);
}

void AdsManager::StartAds() { StartSequence(Ads()); }

engine::Sequence AdsManager::Ads() {
    co_await engine::WaitSeconds{0.1f};
    if (TooSoonForAnAd()) co_return;
    engine::Advertising* sdk = Sdk();
    if (!sdk || !sdk->IsLoaded(AdType::Interstitial)) {
        if (sdk) sdk->Cache(AdType::Interstitial);
        InfoGo("ADS CACHING");
        co_return;
    }
    if (adloadpan) adloadpan->SetActive(true);
    for (const char* digit : {"3", "2", "1"}) {
        if (timetoad) timetoad->text = digit;
        co_await engine::WaitSeconds{kCountdownStep};
    }
    if (adloadpan) adloadpan->SetActive(false);
    sdk->Show(AdType::Interstitial);
    InfoGo("ADS SHOWING");
    Prefs::SetString("LastAd", DateTime::Now().ToString());
}

// Whole days are not counted: a day and half a minute after the last advert is too soon.
// A "LastAd" that no longer reads as a date and time counts as no advert yet.
bool AdsManager::TooSoonForAnAd() const {
    if (!Prefs::HasKey("LastAd")) return false;
    const auto last = DateTime::Parse(Prefs::GetString("LastAd"));
    if (!last) return false;
    const long long elapsed = DateTime::Now().ToSeconds() - last->ToSeconds();
    return HoursPart(elapsed) == 0 && adstimer > float(MinutesPart(elapsed));
}

void AdsManager::RewardVideo(int i, int /*id*/) {
    if (SoundManager::soundManager) SoundManager::soundManager->ClickBtn();
    if (!loadrewad) {
        notehelp();
        return;
    }
    whatget = i;
    if (engine::Advertising* sdk = Sdk()) sdk->Show(AdType::RewardedVideo);
    Prefs::SetInt("Key", 1);
    loadrewad = false;
}

void AdsManager::InfoGo(const std::string& info_txt) {
    if (!Info_Pref || !Info_Parent) return;
    engine::Transform* parent = Info_Parent->transform();
    engine::GameObject* line = gameObject()->scene()->Instantiate(*Info_Pref->gameObject(), parent->position(),
                                                                  engine::Quat::Identity(), parent);
    if (auto* text = line->GetComponent<engine::Text>()) text->text = info_txt;
}

void AdsManager::Service_Msg(const std::string& txt) { engine::Log::Line(txt); }

// The credit is saved at once: the next start restores "Gems" from the saved record, which
// would otherwise take the reward back.
engine::Sequence AdsManager::openboxreward() {
    co_await engine::WaitSeconds{0.05f};
    if (whatget != 0 || !GameManager::gameManager) co_return;
    GameManager::gameManager->StarGemsUpdate(0, kGemsPerVideo);
    if (auto* saves = Saves::saves.Get()) saves->Saving();
}

void AdsManager::notehelp() {
    if (UIManager::uIManager)
        UIManager::uIManager->Notification(LocalisedTexts::For(Prefs::GetString("Language")).Text("ad_wait"));
}

void AdsManager::onRewardedVideoLoaded(bool /*isPrecache*/) {
    loadrewad = true;
    InfoGo("REWARD LOADED");
}

void AdsManager::onRewardedVideoFailedToLoad() { InfoGo("REWARD FAILED LOADED"); }

// The video was asked for and is gone; automatic caching brings the next one.
void AdsManager::onRewardedVideoShowFailed() { InfoGo("REWARD SHOW FAILED"); }

void AdsManager::onRewardedVideoShown() {}

void AdsManager::onRewardedVideoFinished(double /*a*/, const std::string& /*b*/) {}

void AdsManager::onRewardedVideoClosed(bool finished) {
    if (finished) StartSequence(openboxreward());
}

void AdsManager::onRewardedVideoExpired() {}

void AdsManager::onRewardedVideoClicked() {}

}  // namespace game
