/*
 * Plays the part of an advertising network with one loading timer per advert type and a single
 * full-screen card. Cache starts a timer, Tick runs it down and marks the advert loaded, and Show
 * spends that advert to put up the card. CloseCard takes the card down, called by Tick when its
 * time is up or by Pointer at the close button. No load starts before Initialize, and the steps of
 * a rewarded video reach the listener through post.
 */
#include "engine/ads/OfflineAdProvider.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/render/UiPainter.h"

namespace engine {

namespace {

UiQuad Box(ScreenRect rect, Color color, float cornerRadius) {
    UiQuad q;
    q.rect = rect;
    q.color = color;
    q.cornerRadius = cornerRadius;
    return q;
}

UiText Label(ScreenRect rect, std::string text, float fontSize, Color color) {
    UiText t;
    t.rect = rect;
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = color;
    t.bold = true;
    return t;
}

}  // namespace

void OfflineAdProvider::Initialize(const std::string&, int adTypes) {
    initialised = true;
    // Auto-caching chosen before this call takes effect here, for the types whose bit is in
    // adTypes.
    for (AdType t : {AdType::Interstitial, AdType::RewardedVideo})
        if ((adTypes & int(t)) && SlotOf(t).autoCache) Cache(t);
}

// Sets the flag alone: it is looked at when Initialize runs and when a card of this type closes.
void OfflineAdProvider::SetAutoCache(AdType type, bool on) { SlotOf(type).autoCache = on; }

bool OfflineAdProvider::IsLoaded(AdType type) const { return SlotOf(type).loaded; }

void OfflineAdProvider::Cache(AdType type) {
    Slot& s = SlotOf(type);
    // A repeated request must not restart a timer that is already running, nor load over an advert
    // still waiting to be shown.
    if (!initialised || s.loaded || s.loadingLeft >= 0) return;
    s.loadingLeft = kLoadSeconds;
}

bool OfflineAdProvider::Show(AdType type) {
    Slot& s = SlotOf(type);
    // A request made while a card is up is refused before the loaded flag is touched, so that
    // advert stays ready for later.
    if (!s.loaded || Showing()) {
        if (type == AdType::RewardedVideo && post) post([](RewardedVideoListener& l) { l.onRewardedVideoShowFailed(); });
        return false;
    }
    s.loaded = false;
    cardType = type;
    cardLeft = kCardSeconds;
    if (type == AdType::RewardedVideo && post) post([](RewardedVideoListener& l) { l.onRewardedVideoShown(); });
    return true;
}

void OfflineAdProvider::TickLoading(AdType t, double dt) {
    Slot& s = SlotOf(t);
    if (s.loadingLeft < 0) return;
    s.loadingLeft -= dt;
    if (s.loadingLeft > 0) return;
    // Back to -1, the idle mark, or the next Tick would go on counting and report the same load
    // again. With 1 s to load, ticks of 0.5 s leave 0.5, then 0, and the second one loads.
    s.loadingLeft = -1;
    s.loaded = true;
    if (t == AdType::RewardedVideo && post) post([](RewardedVideoListener& l) { l.onRewardedVideoLoaded(false); });
}

void OfflineAdProvider::CloseCard(bool watched) {
    cardLeft = 0;
    closePressed = false;
    if (cardType == AdType::RewardedVideo && post) {
        // The reward is posted ahead of the close, so the listener knows of it by the time it
        // hears that the video has gone.
        if (watched) post([](RewardedVideoListener& l) { l.onRewardedVideoFinished(1, "reward"); });
        post([watched](RewardedVideoListener& l) { l.onRewardedVideoClosed(watched); });
    }
    if (SlotOf(cardType).autoCache) Cache(cardType);
}

void OfflineAdProvider::Tick(double realSeconds) {
    if (Showing()) {
        cardLeft -= realSeconds;
        if (cardLeft <= 0) CloseCard(true);
    }
    // Loading runs on under a card. A load that CloseCard has just started loses this tick's time
    // as well.
    TickLoading(AdType::Interstitial, realSeconds);
    TickLoading(AdType::RewardedVideo, realSeconds);
}

// Like a button: the close counts when the press began on it and ends on it.
void OfflineAdProvider::Pointer(const PointerInput& input, float width, float height) {
    const bool onClose = CloseRect(width, height).Contains(input.position);
    if (input.type == PointerInput::Type::Down) closePressed = onClose;
    if (input.type != PointerInput::Type::Up) return;
    if (closePressed && onClose) CloseCard(false);
    closePressed = false;
}

ScreenRect OfflineAdProvider::CardRect(float width, float height) {
    // On a 1280x720 screen the card is 504x360 and stands at (388, 180).
    const float h = height * 0.5f, w = h * 1.4f;
    return {(width - w) / 2, (height - h) / 2, w, h};
}

ScreenRect OfflineAdProvider::CloseRect(float width, float height) {
    const ScreenRect card = CardRect(width, height);
    const float side = height * 0.09f, margin = height * 0.02f;
    // Pointer and Paint both take the button from here, so the part that reacts is the part that
    // is drawn.
    return {card.x + card.w - side - margin, card.y + card.h - side - margin, side, side};
}

void OfflineAdProvider::Paint(UiPainter& painter, float width, float height) const {
    if (!Showing()) return;
    painter.Quad(Box({0, 0, width, height}, {0.08f, 0.1f, 0.16f, 0.96f}, 0));
    const ScreenRect card = CardRect(width, height);
    painter.Quad(Box(card, {0.98f, 0.98f, 1, 1}, height * 0.03f));
    const Color ink{0.15f, 0.2f, 0.3f, 1};
    const bool rewarded = cardType == AdType::RewardedVideo;
    painter.Text(Label({card.x, card.y + card.h * 0.45f, card.w, card.h * 0.35f},
                       rewarded ? "Reward video" : "Advertisement", height * 0.06f, ink));
    painter.Text(Label({card.x, card.y + card.h * 0.18f, card.w, card.h * 0.3f},
                       std::to_string(int(std::ceil(cardLeft))), height * 0.08f, ink));
    UiText hint = Label({card.x, card.y + card.h * 0.04f, card.w, card.h * 0.14f},
                        rewarded ? "Closing now earns no reward" : "You may close it", height * 0.028f,
                        {0.4f, 0.45f, 0.55f, 1});
    hint.bold = false;
    painter.Text(hint);
    const ScreenRect close = CloseRect(width, height);
    painter.Quad(Box(close, {0.86f, 0.88f, 0.92f, 1}, close.h / 2));
    painter.Text(Label(close, "×", close.h * 0.8f, ink));
}

}  // namespace engine
