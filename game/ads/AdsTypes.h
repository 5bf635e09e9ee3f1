#pragma once

namespace game {

// Registers the ads manager, the reward button and the date-time record they keep.
void RegisterAdsTypes();

}  // namespace game
