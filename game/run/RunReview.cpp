/*
 * Follows a run from Watch to its outcome. FixedUpdate and Update pass the time to Look, which
 * steps the bar watch and publishes the first break; Finish then hands the results to the bridge
 * keeper. Callers elsewhere use the static methods, which reach the instance through the reference
 * set in Awake.
 */
#include "game/run/RunReview.h"

#include <algorithm>

#include "engine/platform/Prefs.h"
#include "engine/time/Time.h"
#include "game/construction/BridgeKeeper.h"
#include "game/levels/LevelManager.h"
#include "game/ui/LocalisedTexts.h"

namespace game {

void RunReview::Awake() { runReview = this; }

void RunReview::Watch(const std::vector<engine::Ref<Bar>>& bars) {
    watch.Start(bars);
    wet.clear();
    startedAt = engine::Time::fixedTime;
    watching = true;
    if (mark) mark->Hide();
}

// Before each physics step: what the step before it did.
void RunReview::FixedUpdate() {
    // The joints still show the previous step, so the time goes back by one: at 0.5 seconds with
    // steps of 0.02 it is 0.48.
    if (watching) Look(float(RunTime() - engine::Time::fixedDeltaTime));
}

// The run ends at its outcome, with what its last step did.
void RunReview::Update() {
    const LevelManager* lm = LevelManager::levelManager.Get();
    if (!watching || !lm || !(lm->level_win || lm->level_loss)) return;
    Look(float(RunTime()));
    Finish();
}

double RunReview::RunTime() const { return engine::Time::fixedTime - startedAt; }

void RunReview::Look(float runTime) {
    const bool broken = watch.firstBreak().has_value();
    // Before a full step has passed the time would be negative, so it is held at 0.
    watch.Step(std::max(runTime, 0.f));
    // Goes on only in the look that finds the first break, so the place and time are written once
    // a run.
    if (broken || !watch.firstBreak()) return;
    const Bridge::Break& at = watch.firstBreak()->place;
    firstBreakX = at.at.x;
    firstBreakY = at.at.y;
    firstBreakTime = at.time;
    if (mark) mark->Show(at.at);
}

void RunReview::Finish() {
    watching = false;
    BridgeKeeper* keeper = BridgeKeeper::bridgeKeeper.Get();
    if (!keeper) return;
    // Stays empty when no joint broke; the keeper gets the peaks either way.
    std::optional<size_t> broke;
    Bridge::Break place;
    if (const auto& first = watch.firstBreak()) {
        broke = first->bar;
        place = first->place;
    }
    keeper->Reviewed(watch.peaks(), broke, place);
}

void RunReview::Lose(const std::string& reason) {
    LevelManager* lm = LevelManager::levelManager.Get();
    if (!lm) return;
    // Read before Level_Loss changes the flags, so a later loss can't replace the reason of a
    // level already decided.
    const bool open = !lm->level_win && !lm->level_loss;
    lm->Level_Loss();
    RunReview* review = runReview.Get();
    if (!open || !lm->level_loss || !review) return;
    review->lossReason = reason;
    review->ShowReason();
}

void RunReview::ShowReason() {
    if (reasonText)
        reasonText->text = LocalisedTexts::For(engine::Prefs::GetString("Language")).Text("loss_" + lossReason);
}

void RunReview::Splashed(engine::GameObject& car) {
    RunReview* review = runReview.Get();
    // A car that touches the water again isn't listed twice.
    if (review && !review->Wet(car)) review->wet.emplace_back(&car);
}

std::string RunReview::FallReason(const engine::GameObject& car) {
    const RunReview* review = runReview.Get();
    return review && review->Wet(car) ? "water" : "fall";
}

bool RunReview::Wet(const engine::GameObject& car) const {
    return std::any_of(wet.begin(), wet.end(), [&](const auto& c) { return c.Get() == &car; });
}

}  // namespace game
