#include "engine/ads/Advertising.h"

#include "engine/platform/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"

namespace engine {

Advertising::Advertising(std::unique_ptr<AdProvider> p) : provider(std::move(p)) {
    provider->SetPost([this](std::function<void(RewardedVideoListener&)> call) { pending.push_back(std::move(call)); });
}

Advertising* Advertising::Current() { return Engine::HasCurrent() ? Engine::Current().Get<Advertising>() : nullptr; }

void Advertising::LateUpdate() {
    provider->Tick(Time::unscaledDeltaTime);
    auto calls = std::move(pending);
    pending.clear();
    for (auto& call : calls)
        if (auto* l = dynamic_cast<RewardedVideoListener*>(listener.Get())) call(*l);
}

void Advertising::PointerPhase(const std::vector<PointerInput>& events) {
    for (const PointerInput& e : events)
        if (provider->Showing()) provider->Pointer(e, float(Input::screenWidth), float(Input::screenHeight));
}

// Drawn after the interface, so the card covers everything.
void Advertising::Draw() {
    auto* render = Engine::Current().Get<RenderSystem>();
    if (render && provider->Showing())
        provider->Paint(render->Painter(), float(Input::screenWidth), float(Input::screenHeight));
}

}  // namespace engine
