#include "game/construction/ConstructionArea.h"

#include "game/construction/BarCreator.h"

namespace game {

void ConstructionArea::OnPointerDown(const engine::PointerEventData& e) {
    if (BarCreator::barCreator) BarCreator::barCreator->OnPointerDown(e);
}

void ConstructionArea::OnPointerUp(const engine::PointerEventData& e) {
    if (BarCreator::barCreator) BarCreator::barCreator->OnPointerUp(e);
}

}  // namespace game
