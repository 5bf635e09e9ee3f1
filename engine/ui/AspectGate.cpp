/*
 * Compares width with minAspect times height on each update and switches the card only on a
 * change: at 4/3, 1000 by 800 is narrow, since 1000 < 1066.7.
 */
#include "engine/ui/AspectGate.h"

#include "engine/platform/Input.h"

namespace engine {

void AspectGate::Update() {
    if (!card || Input::screenHeight <= 0) return;
    const bool narrow = float(Input::screenWidth) < minAspect * float(Input::screenHeight);
    if (card->activeSelf() != narrow) card->SetActive(narrow);
}

}  // namespace engine
