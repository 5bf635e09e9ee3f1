#include "engine/ads/OfflineAdProvider.h"

#include <cmath>

#include "engine/render/UiPainter.h"

namespace engine {

void OfflineAdProvider::Initialize(const std::string&, int adTypes) {
    initialised = true;
    for (AdType t : {AdType::Interstitial, AdType::RewardedVideo})
        if ((adTypes & int(t)) && SlotOf(t).autoCache) Cache(t);
}

void OfflineAdProvider::SetAutoCache(AdType type, bool on) { SlotOf(type).autoCache = on; }

bool OfflineAdProvider::IsLoaded(AdType type) const { return SlotOf(type).loaded; }

void OfflineAdProvider::Cache(AdType type) {
    Slot& s = SlotOf(type);
    if (!initialised || s.loaded || s.loadingLeft >= 0) return;
    s.loadingLeft = kLoadSeconds;
}

bool OfflineAdProvider::Show(AdType type) {
    Slot& s = SlotOf(type);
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
    s.loadingLeft = -1;
    s.loaded = true;
    if (t == AdType::RewardedVideo && post) post([](RewardedVideoListener& l) { l.onRewardedVideoLoaded(false); });
}

void OfflineAdProvider::CloseCard() {
    cardLeft = 0;
    if (cardType == AdType::RewardedVideo && post) {
        post([](RewardedVideoListener& l) { l.onRewardedVideoFinished(1, "reward"); });
        post([](RewardedVideoListener& l) { l.onRewardedVideoClosed(true); });
    }
    if (SlotOf(cardType).autoCache) Cache(cardType);
}

void OfflineAdProvider::Tick(double realSeconds) {
    if (Showing()) {
        cardLeft -= realSeconds;
        if (cardLeft <= 0) CloseCard();
    }
    TickLoading(AdType::Interstitial, realSeconds);
    TickLoading(AdType::RewardedVideo, realSeconds);
}

void OfflineAdProvider::Paint(UiPainter& painter, float width, float height) const {
    if (!Showing()) return;
    UiQuad shade;
    shade.rect = {0, 0, width, height};
    shade.color = {0.08f, 0.1f, 0.16f, 0.96f};
    painter.Quad(shade);
    float card = height * 0.5f;
    ScreenRect box{(width - card * 1.4f) / 2, (height - card) / 2, card * 1.4f, card};
    UiQuad panel;
    panel.rect = box;
    panel.color = {0.98f, 0.98f, 1, 1};
    panel.cornerRadius = height * 0.03f;
    painter.Quad(panel);
    UiText title;
    title.rect = {box.x, box.y + card * 0.45f, box.w, card * 0.35f};
    title.text = cardType == AdType::RewardedVideo ? "Reward video" : "Advertisement";
    title.fontSize = height * 0.06f;
    title.color = {0.15f, 0.2f, 0.3f, 1};
    title.bold = true;
    painter.Text(title);
    UiText left = title;
    left.rect = {box.x, box.y + card * 0.1f, box.w, card * 0.3f};
    left.text = std::to_string(int(std::ceil(cardLeft)));
    left.fontSize = height * 0.08f;
    painter.Text(left);
}

}  // namespace engine
