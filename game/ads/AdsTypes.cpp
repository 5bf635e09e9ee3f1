/*
 * Describes AdsManager, its DateTime record, the reward button and the shop item to the
 * TypeRegistry. RegisterAdsTypes opens a single builder for AdsManager and passes it through four
 * helpers, which split one long chain by subject. The helpers are members of AdsTypes because
 * AdsManager names that struct as a friend, which lets them take the addresses of its private
 * fields.
 */
#include "game/ads/AdsTypes.h"

#include "engine/platform/DateTime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ads/AdsManager.h"
#include "game/ads/NoNetworkShop.h"
#include "game/ads/rewarditem.h"

namespace game {

using engine::TypeRegistry;

// Friend of AdsManager, whose private timers scenarios may read.
struct AdsTypes {
    static void DateTimeRecord();
    // Each of these takes the builder by reference and adds to what the earlier ones entered.
    static void SceneFields(TypeRegistry::Builder<AdsManager>& b);
    static void TimerAndPanelFields(TypeRegistry::Builder<AdsManager>& b);
    static void Operations(TypeRegistry::Builder<AdsManager>& b);
    static void ListenerOperations(TypeRegistry::Builder<AdsManager>& b);
};

// The record is needed because timerEnd, timerEndmega and timerEndbig are DateTime members of
// AdsManager; it gives each part of such a time a name.
void AdsTypes::DateTimeRecord() {
    TypeRegistry::Get()
        .Struct<engine::DateTime>("DateTime")
        .Field("year", &engine::DateTime::year)
        .Field("month", &engine::DateTime::month)
        .Field("day", &engine::DateTime::day)
        .Field("hour", &engine::DateTime::hour)
        .Field("minute", &engine::DateTime::minute)
        .Field("second", &engine::DateTime::second);
}

// adsManager is static, so its address is an ordinary pointer and not a pointer to member; that is
// why it goes in with Slot while the others use Field. AdsManager::Start fills it.
void AdsTypes::SceneFields(TypeRegistry::Builder<AdsManager>& b) {
    b.Slot("adsManager", &AdsManager::adsManager)
        .Field("timetonextreward", &AdsManager::timetonextreward)
        .Field("timetonextrewardgems", &AdsManager::timetonextrewardgems)
        .Field("timetoad", &AdsManager::timetoad)
        .Field("timerbox", &AdsManager::timerbox)
        .Field("timerbox2", &AdsManager::timerbox2)
        .Field("Info_Pref", &AdsManager::Info_Pref)
        .Field("loadrewad", &AdsManager::loadrewad)
        .Field("whatget", &AdsManager::whatget);
}

// The timers, deltas and flags are private, so this chain compiles only inside the befriended
// struct; moved to a free function it would not build.
void AdsTypes::TimerAndPanelFields(TypeRegistry::Builder<AdsManager>& b) {
    // Update recomputes the three deltas from the end times, so a value put into one lasts only
    // until the next Update; change the end time instead. adstimer is compared with whole elapsed
    // minutes: at its default of 1, an advert 59 seconds ago blocks the next (0 minutes), one 60
    // seconds ago does not.
    b.Field("timer", &AdsManager::timer)
        .Field("timermega", &AdsManager::timermega)
        .Field("timerbig", &AdsManager::timerbig)
        .Field("adstimer", &AdsManager::adstimer)
        .Field("timerEnd", &AdsManager::timerEnd)
        .Field("timerEndmega", &AdsManager::timerEndmega)
        .Field("timerEndbig", &AdsManager::timerEndbig)
        .Field("delta", &AdsManager::delta)
        .Field("deltamega", &AdsManager::deltamega)
        .Field("deltabig", &AdsManager::deltabig)
        .Field("podtvpanbox", &AdsManager::podtvpanbox)
        .Field("rewardpan", &AdsManager::rewardpan)
        .Field("shoppan", &AdsManager::shoppan)
        .Field("adloadpan", &AdsManager::adloadpan)
        .Field("mainmenupan", &AdsManager::mainmenupan)
        .Field("contentrewards", &AdsManager::contentrewards)
        .Field("contentgems", &AdsManager::contentgems)
        .Field("SERVICE_PREFAB", &AdsManager::SERVICE_PREFAB)
        .Field("Parent_SERVICE", &AdsManager::Parent_SERVICE)
        .Field("Info_Parent", &AdsManager::Info_Parent)
        .Field("timerboxbtn", &AdsManager::timerboxbtn)
        .Field("timerboxbtn2", &AdsManager::timerboxbtn2)
        .Field("array", &AdsManager::array)
        .Field("RewardsItem", &AdsManager::RewardsItem)
        .Field("videoFinished", &AdsManager::videoFinished)
        .Field("videonotFinished", &AdsManager::videonotFinished)
        .Field("reward_ad", &AdsManager::reward_ad)
        .Field("reward_ad2", &AdsManager::reward_ad2)
        .Field("go_ads", &AdsManager::go_ads);
}

// The name "Ads" leads to StartAds on purpose: the method Ads returns a Sequence that must be
// handed to StartSequence, and StartAds does that.
void AdsTypes::Operations(TypeRegistry::Builder<AdsManager>& b) {
    b.Op("AdsInit", &AdsManager::AdsInit)
        .Op("Ads", &AdsManager::StartAds)
        .Op("RewardVideo", &AdsManager::RewardVideo)
        .Op("InfoGo", &AdsManager::InfoGo)
        .Op("Service_Msg", &AdsManager::Service_Msg);
}

// Having the SDK's callbacks as operations lets a video be played through by name:
// onRewardedVideoLoaded allows it, RewardVideo with item 0 asks for it, and onRewardedVideoClosed
// with true starts the sequence that credits 5 gems. Without the first step RewardVideo only shows
// the waiting note.
void AdsTypes::ListenerOperations(TypeRegistry::Builder<AdsManager>& b) {
    b.Op("onRewardedVideoLoaded", &AdsManager::onRewardedVideoLoaded)
        .Op("onRewardedVideoFailedToLoad", &AdsManager::onRewardedVideoFailedToLoad)
        .Op("onRewardedVideoShowFailed", &AdsManager::onRewardedVideoShowFailed)
        .Op("onRewardedVideoShown", &AdsManager::onRewardedVideoShown)
        .Op("onRewardedVideoFinished", &AdsManager::onRewardedVideoFinished)
        .Op("onRewardedVideoClosed", &AdsManager::onRewardedVideoClosed)
        .Op("onRewardedVideoExpired", &AdsManager::onRewardedVideoExpired)
        .Op("onRewardedVideoClicked", &AdsManager::onRewardedVideoClicked);
}

void RegisterAdsTypes() {
    AdsTypes::DateTimeRecord();
    // Kept in a named variable because the helpers take a non-const reference, which a temporary
    // could not bind to.
    auto b = TypeRegistry::Get().Component<AdsManager>("AdsManager");
    AdsTypes::SceneFields(b);
    AdsTypes::TimerAndPanelFields(b);
    AdsTypes::Operations(b);
    AdsTypes::ListenerOperations(b);
    TypeRegistry::Get().Component<rewarditem>("rewarditem").Op("ShowReward", &rewarditem::ShowReward);
    TypeRegistry::Get()
        .Component<NoNetworkShop>("NoNetworkShop")
        .Field("video", &NoNetworkShop::video)
        .Field("title", &NoNetworkShop::title)
        .Field("note", &NoNetworkShop::note);
}

}  // namespace game
