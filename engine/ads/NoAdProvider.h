#pragma once
#include "engine/ads/AdProvider.h"

namespace engine {

// Where the build has no advertising network (the desktop and the browser): nothing ever
// loads, so no advert shows, and the game can tell that there is no network to ask.
class NoAdProvider : public AdProvider {
public:
    void Initialize(const std::string&, int) override {}
    void SetAutoCache(AdType, bool) override {}
    bool IsLoaded(AdType) const override { return false; }
    void Cache(AdType) override {}
    bool Show(AdType type) override;
    bool HasNetwork() const override { return false; }
};

}  // namespace engine
