/*
 * Shows the video button and title when the current advertising SDK reports a network, otherwise
 * the note; having no SDK counts as no network.
 */
#include "game/ads/NoNetworkShop.h"

#include "engine/ads/Advertising.h"

namespace game {

void NoNetworkShop::OnEnable() {
    const engine::Advertising* ads = engine::Advertising::Current();
    const bool network = ads && ads->HasNetwork();
    for (const auto& shown : {video, title})
        if (shown) shown->SetActive(network);
    if (note) note->SetActive(!network);
}

}  // namespace game
