#pragma once
#include <functional>
#include <string>

#include "engine/ads/AdType.h"
#include "engine/ads/RewardedVideoListener.h"
#include "engine/platform/Input.h"

namespace engine {

class UiPainter;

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
    virtual void Tick(double /*realSeconds*/) {}
    virtual bool Showing() const { return false; }
    virtual void Paint(UiPainter&, float /*width*/, float /*height*/) const {}
    // The pointer, while the provider's advert covers the screen.
    virtual void Pointer(const PointerInput&, float /*width*/, float /*height*/) {}
    void SetPost(Post p) { post = std::move(p); }

protected:
    Post post;
};

}  // namespace engine
