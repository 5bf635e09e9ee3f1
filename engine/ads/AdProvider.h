#pragma once
#include <functional>
#include <string>

#include "engine/ads/AdType.h"
#include "engine/ads/RewardedVideoListener.h"

namespace engine {

// One advertising network behind the Advertising facade. Providers report back through
// the post function, which queues the call for the main thread.
class AdProvider {
public:
    using Post = std::function<void(std::function<void(RewardedVideoListener&)>)>;
    virtual ~AdProvider() = default;
    virtual void Initialize(const std::string& appKey, int adTypes) = 0;
    virtual void SetAutoCache(AdType type, bool on) = 0;
    virtual bool IsLoaded(AdType type) const = 0;
    virtual void Cache(AdType type) = 0;
    virtual bool Show(AdType type) = 0;
    // False where the build has no network at all: nothing will ever load.
    virtual bool HasNetwork() const { return true; }
    void SetPost(Post p) { post = std::move(p); }

protected:
    Post post;
};

}  // namespace engine
