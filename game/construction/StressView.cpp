#include "game/construction/StressView.h"

namespace game {

void StressView::Awake() { stressView = this; }

void StressView::Show(const Bridge& lastRun) {
    review = lastRun;
    if (!mark) return;
    mark->Hide();
    for (const Bridge::Member& bar : lastRun.bars)
        if (bar.firstBreak) mark->Show(bar.firstBreak->at);
}

void StressView::Clear() {
    review.reset();
    if (mark) mark->Hide();
}

}  // namespace game
