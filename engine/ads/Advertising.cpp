/*
 * Holds what the provider posts in one queue until LateUpdate plays it, in order, to the listener
 * set by then.
 */
#include "engine/ads/Advertising.h"

#include "engine/platform/Engine.h"

namespace engine {

Advertising::Advertising(std::unique_ptr<AdProvider> p) : provider(std::move(p)) {
    provider->SetPost([this](std::function<void(RewardedVideoListener&)> call) { pending.push_back(std::move(call)); });
}

Advertising* Advertising::Current() { return Engine::HasCurrent() ? Engine::Current().Get<Advertising>() : nullptr; }

void Advertising::SetRewardedVideoListener(Component* l) {
    listener = l;
    if (provider->IsLoaded(AdType::RewardedVideo))
        pending.push_back([](RewardedVideoListener& heard) { heard.onRewardedVideoLoaded(false); });
}

void Advertising::LateUpdate() {
    // The queue is moved out first: a call may make the provider post again, and that report waits
    // for the next LateUpdate instead of growing the vector under the loop.
    auto calls = std::move(pending);
    pending.clear();
    for (auto& call : calls)
        if (auto* l = dynamic_cast<RewardedVideoListener*>(listener.Get())) call(*l);
}

}  // namespace engine
