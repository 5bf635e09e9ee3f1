/*
 * Colours the standing bars by the peak loads of the last run and labels the heavily loaded ones
 * in percent. Show stores the run in review, Update repaints from it each frame while the view is
 * showing, and Clear drops it. Bars are matched to the run by place, so one with no counterpart
 * there stays plain.
 */
#include "game/construction/StressView.h"

#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/construction/BarCreator.h"
#include "game/construction/BridgeKeeper.h"

namespace game {

namespace {

const engine::Color kPlain{1, 1, 1, 1};

}  // namespace

void StressView::Awake() {
    stressView = this;
    ShowToggle();
}

// A bridge kept before runs were reviewed has nothing to show.
void StressView::Show(const Bridge& lastRun) {
    Clear();
    for (const Bridge::Member& bar : lastRun.bars)
        if (bar.peak) review = lastRun;
    on = true;
    ShowMark();
    ShowToggle();
}

// The run shows its own loads from here on.
void StressView::Clear() {
    // Paint plain before the review goes, since Update stops painting once nothing is showing and
    // the last colours would stay.
    if (review) PaintAll(true);
    review.reset();
    ShowToggle();
    if (mark) mark->Hide();
}

void StressView::Toggle() {
    if (!review) return;
    on = !on;
    // Update no longer paints when the view is off, so the colours and labels are taken away here,
    // once.
    if (!on) PaintAll(true);
    ShowMark();
    ShowToggle();
}

void StressView::ShowMark() const {
    if (!mark) return;
    mark->Hide();
    if (showing())
        for (const Bridge::Member& bar : review->bars)
            if (bar.firstBreak) mark->Show(bar.firstBreak->at);
}

void StressView::Update() {
    // Repeating this each frame lets labels follow the camera and bars added since the last frame
    // get their look.
    if (showing()) PaintAll(false);
}

// With plain set no bar has a peak, so shown stays 0 and the loop at the end hides every label.
void StressView::PaintAll(bool plain) {
    size_t shown = 0;
    const BarCreator* creator = BarCreator::barCreator.Get();
    if (creator && creator->barParent)
        for (const engine::Transform* child : creator->barParent->Children()) {
            Bar* bar = child->gameObject()->GetComponent<Bar>();
            if (!bar) continue;
            const std::optional<float> peak = plain ? std::nullopt : PeakOf(*bar);
            Paint(*bar, peak);
            if (peak && *peak > labelAbove) Label(shown++, *bar, *peak);
        }
    // Labels past the last one used are left from a frame that needed more; they are hidden and
    // kept for reuse.
    for (size_t i = shown; i < pool.size(); ++i)
        if (pool[i] && pool[i]->activeSelf()) pool[i]->SetActive(false);
}

std::optional<float> StressView::PeakOf(const Bar& bar) const {
    const BarCreator* creator = BarCreator::barCreator.Get();
    const auto member = creator ? BridgeKeeper::MemberOf(bar, *creator) : std::nullopt;
    if (!member || !review) return std::nullopt;
    // The first recorded bar in the same place that has a peak decides.
    for (const Bridge::Member& was : review->bars)
        if (was.peak && was.SamePlace(*member)) return was.peak;
    return std::nullopt;
}

// The meshes read the load as in the run; the flat picture drawn over them in build mode
// takes on part of its colour.
void StressView::Paint(Bar& bar, std::optional<float> peak) const {
    const float load = peak.value_or(0.f);
    for (const auto& mesh : bar.child_mesh)
        if (mesh) mesh->SetPropertyFloat("_Load", load);
    if (bar.barSpriteRenderer)
        bar.barSpriteRenderer->color = peak ? engine::Color::Lerp(kPlain, engine::Material::LoadColor(load), tint) : kPlain;
}

void StressView::Label(size_t index, const Bar& bar, float peak) {
    if (!labels || !labelTemplate) return;
    // The pool only grows, so a label is created the first time its index is needed.
    while (pool.size() <= index)
        pool.emplace_back(gameObject()->scene()->Instantiate(*labelTemplate, labels->transform()));
    engine::GameObject* label = pool[index].Get();
    const engine::Camera* cam = engine::Camera::main();
    if (!label || !cam) return;
    if (!label->activeSelf()) label->SetActive(true);
    const engine::Vec3 at = cam->WorldToScreenPoint(bar.transform()->position());
    const engine::RectTransform::Placement holder = engine::RectTransform::Resolve(*labels);
    // Screen pixels become units of the labels' parent: a bar at x 500 with the parent starting at
    // 100 and 2 pixels to the unit lands at 200, before labelOffset.
    if (auto* rect = label->GetComponent<engine::RectTransform>())
        rect->anchoredPosition =
            engine::Vec2{(at.x - holder.rect.x) / holder.unit.x, (at.y - holder.rect.y) / holder.unit.y} + labelOffset;
    // A peak of 0.876 reads "88%".
    if (auto* text = label->GetComponentInChildren<engine::Text>())
        text->text = std::to_string(int(std::lround(peak * 100.f))) + "%";
}

void StressView::ShowToggle() {
    // The button is there only while a run with peaks is held, whether the view is on or off.
    if (toggle && toggle->activeSelf() != review.has_value()) toggle->SetActive(review.has_value());
    if (toggleImage) toggleImage->color = on ? onColor : offColor;
}

}  // namespace game
