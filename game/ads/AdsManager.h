#pragma once
#include <string>
#include <vector>

#include "engine/ads/RewardedVideoListener.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class Advertising;
}

namespace game {

// The one place that talks to the advertising SDK: starts it, shows an interstitial after
// a level's outcome when enough time has passed, and credits gems for a rewarded video
// watched to its end. Status lines report what it is doing.
class AdsManager : public engine::Component, public engine::RewardedVideoListener {
public:
    static inline engine::Ref<AdsManager> adsManager;

    engine::Ref<engine::Text> timetonextreward;
    engine::Ref<engine::Text> timetonextrewardgems;
    engine::Ref<engine::Text> timetoad;  // the countdown digit
    engine::Ref<engine::Text> timerbox;
    engine::Ref<engine::Text> timerbox2;
    engine::Ref<engine::Text> Info_Pref;  // template of one status line
    bool loadrewad = false;               // a rewarded video may be shown
    int whatget = 0;                      // item of the last rewarded video asked for
    engine::Ref<engine::GameObject> podtvpanbox;
    engine::Ref<engine::GameObject> rewardpan;
    engine::Ref<engine::GameObject> shoppan;
    engine::Ref<engine::GameObject> adloadpan;  // the warning panel of the countdown
    engine::Ref<engine::GameObject> mainmenupan;
    engine::Ref<engine::GameObject> contentrewards;
    engine::Ref<engine::GameObject> contentgems;
    engine::Ref<engine::GameObject> SERVICE_PREFAB;
    engine::Ref<engine::GameObject> Parent_SERVICE;
    engine::Ref<engine::GameObject> Info_Parent;
    engine::Ref<engine::Button> timerboxbtn;
    engine::Ref<engine::Button> timerboxbtn2;
    std::vector<int> array;
    std::vector<engine::Ref<engine::GameObject>> RewardsItem;

    void Start() override;
    void Update() override;

    void AdsInit();
    // The interstitial sequence of a level's outcome; StartAds runs it on this object.
    engine::Sequence Ads();
    void StartAds();
    void RewardVideo(int i, int id);
    void InfoGo(const std::string& info_txt);
    void Service_Msg(const std::string& txt);

    void onRewardedVideoLoaded(bool isPrecache) override;
    void onRewardedVideoFailedToLoad() override;
    void onRewardedVideoShowFailed() override;
    void onRewardedVideoShown() override;
    void onRewardedVideoFinished(double a, const std::string& b) override;
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoExpired() override;
    void onRewardedVideoClicked() override;

private:
    friend struct AdsTypes;

    static engine::Advertising* Sdk();
    bool TooSoonForAnAd() const;
    engine::Sequence openboxreward();
    void notehelp();

    float timer = 240;
    float timermega = 0;
    float timerbig = 0;
    float adstimer = 1;  // minutes between interstitials
    engine::DateTime timerEnd, timerEndmega, timerEndbig;
    double delta = 0, deltamega = 0, deltabig = 0;  // seconds from now to each end time
    bool videoFinished = false;
    bool videonotFinished = false;
    bool reward_ad = false;
    bool reward_ad2 = false;
    bool go_ads = false;
};

}  // namespace game
