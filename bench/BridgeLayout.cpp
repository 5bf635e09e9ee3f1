/*
 * Works out the whole bridge from a bar count: two rows of nodes one unit apart, five bars to a
 * panel, a bank at each end and four cars queued on the left. Bars refer to nodes by index, so
 * node order matters. Collision rules between the layers are set last.
 */
#include "BridgeLayout.h"

#include <cmath>

BridgeLayout BridgeLayout::Make(int barCount) {
    BridgeLayout l;
    // Division rounds down: 23 bars asked gives 4 panels and 20 bars, and fewer than 5 still gives
    // one panel.
    const int panels = std::max(1, barCount / 5);
    // Bottom nodes 0..panels, then top nodes; the bottom chord is the road.
    for (int i = 0; i <= panels; ++i) l.nodes.push_back({{float(i), 0.f}, i == 0 || i == panels});
    for (int i = 0; i <= panels; ++i) l.nodes.push_back({{float(i), 1.f}, false});
    auto bottom = [](int i) { return i; };
    // With 4 panels the bottom nodes are 0 to 4 and the top ones 5 to 9.
    auto top = [&](int i) { return panels + 1 + i; };
    for (int i = 0; i < panels; ++i) {
        l.bars.push_back({bottom(i), bottom(i + 1), kRoadLayer});
        l.bars.push_back({top(i), top(i + 1), kBarLayer});
        l.bars.push_back({bottom(i), top(i), kBarLayer});
        l.bars.push_back({bottom(i), top(i + 1), kBarLayer});
        l.bars.push_back({top(i), bottom(i + 1), kBarLayer});
    }
    // Banks level with the top of the road.
    const float bankTop = kBarThickness * 0.5f;
    l.banks.push_back({{-6.f, bankTop - 0.5f}, {12.f, 1.f}});
    l.banks.push_back({{float(panels) + 6.f, bankTop - 0.5f}, {12.f, 1.f}});
    // Centres lie at -1.5, -3.5, -5.5 and -7.5, leaving 0.4 between cars 1.6 long; the extra 0.01
    // starts them just clear of the bank.
    for (int i = 0; i < 4; ++i) l.cars.push_back({-1.5f - 2.f * float(i), bankTop + kCarSize.y * 0.5f + 0.01f});

    for (int a : {kRoadLayer, kBarLayer})
        for (int b : {kRoadLayer, kBarLayer}) l.settings.SetCollides(a, b, false);
    l.settings.SetCollides(kBarLayer, kCarLayer, false);
    return l;
}

float BridgeLayout::Angle(const Bar& b) const {
    const engine::Vec2 d = nodes[b.to].at - nodes[b.from].at;
    return std::atan2(d.y, d.x);
}
