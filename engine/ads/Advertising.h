#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdProvider.h"
#include "engine/platform/Subsystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {


// The advertising interface the game talks to. It forwards to one provider and hands the
// provider's callbacks to the registered listener on the main thread.
class Advertising : public Subsystem {
public:
    explicit Advertising(std::unique_ptr<AdProvider> provider);

    // The running application's advertising, or null when it has none.
    static Advertising* Current();

    void Initialize(const std::string& appKey, int adTypes) { provider->Initialize(appKey, adTypes); }
    void SetAutoCache(AdType type, bool on) { provider->SetAutoCache(type, on); }
    bool IsLoaded(AdType type) const { return provider->IsLoaded(type); }
    void Cache(AdType type) { provider->Cache(type); }
    bool Show(AdType type) { return provider->Show(type); }
    bool HasNetwork() const { return provider->HasNetwork(); }
    // The listener is a component that also derives from RewardedVideoListener; it is
    // dropped when its object goes. A video already loaded (before a scene reload, for the
    // listener of the scene before) is told to the new listener too.
    void SetRewardedVideoListener(Component* listener);

    AdProvider& Provider() { return *provider; }

    void LateUpdate() override;

private:
    std::unique_ptr<AdProvider> provider;
    Ref<Component> listener;
    std::vector<std::function<void(RewardedVideoListener&)>> pending;
};

}  // namespace engine
