/*
 * Passes the item number to the ads manager, doing nothing while none is set.
 */
#include "game/ads/rewarditem.h"

#include "game/ads/AdsManager.h"

namespace game {

void rewarditem::ShowReward(int i) {
    if (AdsManager::adsManager) AdsManager::adsManager->RewardVideo(i, 0);
}

}  // namespace game
