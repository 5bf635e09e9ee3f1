#pragma once
#include "engine/ads/AdProvider.h"
#include "engine/render/UiPainter.h"

namespace engine {

// Serves the game's own full-screen cards in place of a network's adverts, so every
// advert path works with no network: adverts load a moment after they are asked for and a
// card closes by itself after a few seconds, a rewarded video as watched to its end. The
// card's close button ends it sooner; a rewarded video closed that way earns nothing.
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
    void Pointer(const PointerInput& input, float width, float height) override;

    // Where the card and its close button stand on a screen of that size.
    static ScreenRect CardRect(float width, float height);
    static ScreenRect CloseRect(float width, float height);

private:
    struct Slot {
        bool autoCache = false;
        bool loaded = false;
        double loadingLeft = -1;  // < 0: not loading
    };
    Slot& SlotOf(AdType t) { return t == AdType::Interstitial ? interstitial : rewarded; }
    const Slot& SlotOf(AdType t) const { return t == AdType::Interstitial ? interstitial : rewarded; }
    void TickLoading(AdType t, double dt);
    void CloseCard(bool watched);

    bool initialised = false;
    Slot interstitial, rewarded;
    double cardLeft = 0;
    AdType cardType = AdType::Interstitial;
    bool closePressed = false;  // a press began on the close button
};

}  // namespace engine
