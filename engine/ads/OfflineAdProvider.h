#pragma once
#include "engine/ads/AdProvider.h"

namespace engine {

// Serves the game's own full-screen cards in place of a network's adverts, so every
// advert path works with no network: adverts load a moment after they are asked for, a
// card stays up for a few seconds, and a rewarded video always plays to its end.
class OfflineAdProvider : public AdProvider {
public:
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kCardSeconds = 3.0;

    void Initialize(const std::string& appKey, int adTypes) override;
    void SetAutoCache(AdType type, bool on) override;
    bool IsLoaded(AdType type) const override;
    void Cache(AdType type) override;
    bool Show(AdType type) override;
    void Tick(double realSeconds) override;
    bool Showing() const override { return cardLeft > 0; }
    void Paint(UiPainter& painter, float width, float height) const override;

private:
    struct Slot {
        bool autoCache = false;
        bool loaded = false;
        double loadingLeft = -1;  // < 0: not loading
    };
    Slot& SlotOf(AdType t) { return t == AdType::Interstitial ? interstitial : rewarded; }
    const Slot& SlotOf(AdType t) const { return t == AdType::Interstitial ? interstitial : rewarded; }
    void TickLoading(AdType t, double dt);
    void CloseCard();

    bool initialised = false;
    Slot interstitial, rewarded;
    double cardLeft = 0;
    AdType cardType = AdType::Interstitial;
};

}  // namespace engine
