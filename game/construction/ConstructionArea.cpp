#include "game/construction/ConstructionArea.h"

#include "game/construction/BarCreator.h"
#include "game/construction/BarEraser.h"
#include "engine/scene/Events.h"

namespace game {

namespace {
// The right button pans the view (BuildViewZoom) and builds nothing.
constexpr int kPanButton = 1;
}  // namespace

void ConstructionArea::OnPointerDown(const engine::PointerEventData& e) {
    // With the eraser in hand a tap takes a bar away and draws none.
    if (BarEraser::barEraser && BarEraser::barEraser->armed) {
        if (e.button == 0) BarEraser::barEraser->Tap(e.position);
        return;
    }
    if (BarCreator::barCreator && e.button != kPanButton) BarCreator::barCreator->OnPointerDown(e);
}

void ConstructionArea::OnPointerUp(const engine::PointerEventData& e) {
    if (BarCreator::barCreator && e.button != kPanButton) BarCreator::barCreator->OnPointerUp(e);
}

}  // namespace game
