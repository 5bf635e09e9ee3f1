#include "game/construction/DragPreview.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLoader.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/LocalisedTexts.h"

namespace game {

using engine::Vec2;
using Release = BarCreator::Release;

namespace {

const char* ReasonKey(Release verdict, bool gems) {
    switch (verdict) {
        case Release::above_limit: return "why_high";
        case Release::off_row:
        case Release::off_deck: return "why_row";
        case Release::beyond_anchors: return "why_anchors";
        case Release::no_money: return gems ? "why_gems" : "why_money";
        case Release::same_points:
        case Release::road_below: return "why_taken";
        case Release::join:
        case Release::cancel: break;
    }
    return "";
}

bool PaidInGems(const Bar& bar) { return bar.gameObject()->tag == "Carbon"; }

void SetActive(engine::GameObject* obj, bool on) {
    if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

Vec2 ScreenOf(Vec2 world) {
    const engine::Camera* cam = engine::Camera::main();
    return cam ? cam->WorldToScreenPoint({world.x, world.y, 0}).XY() : Vec2{};
}

// A tag of the interface at a screen point moved by `offset` canvas units, kept whole on
// the screen; one that would fall off the bottom goes as far above the point instead.
void PlaceTag(engine::GameObject& tag, Vec2 screen, Vec2 offset) {
    auto* rect = tag.GetComponent<engine::RectTransform>();
    if (!rect) return;
    const Vec2 room = rect->PixelsToUnits({float(engine::Input::screenWidth), float(engine::Input::screenHeight)});
    const Vec2 point = rect->PixelsToUnits(screen);
    const Vec2 half = rect->sizeDelta * 0.5f;
    Vec2 at = point + offset;
    if (at.y - half.y < 0) at.y = point.y - offset.y;
    at.x = std::clamp(at.x, half.x, std::max(half.x, room.x - half.x));
    at.y = std::clamp(at.y, half.y, std::max(half.y, room.y - half.y));
    rect->anchoredPosition = at;
}

}  // namespace

void DragPreview::Update() {
    const BarCreator* creator = BarCreator::barCreator.Get();
    if (creator && creator->BarCreationStarted && creator->CurrentBar)
        Show(*creator);
    else
        Hide();
}

void DragPreview::OnDisable() { Hide(); }

void DragPreview::Show(const BarCreator& creator) {
    Bar& bar = *creator.CurrentBar;
    const Vec2 pointer = creator.DragPointer();
    warning = ReasonKey(creator.Judge(pointer), PaidInGems(bar));
    ShowReach(bar);
    ShowCost(bar);
    ShowReason(pointer);
    Mark(warning.empty() ? nullptr : &bar);
}

void DragPreview::Hide() {
    warning.clear();
    if (reach) SetActive(reach->gameObject(), false);
    SetActive(costTag.Get(), false);
    SetActive(reasonTag.Get(), false);
    Mark(nullptr);
}

void DragPreview::ShowReach(const Bar& bar) const {
    if (!reach) return;
    engine::Transform* ring = reach->transform();
    ring->SetPosition({bar.StartPosition.x, bar.StartPosition.y, ring->position().z});
    const float across = bar.maxLenght;  // the ring is two units across at scale 1
    if (ring->localScale().x != across) ring->SetLocalScale({across, across, 1});
    SetActive(reach->gameObject(), true);
}

// Nothing is paid for a bar of no length: its release is a tap.
void DragPreview::ShowCost(const Bar& bar) const {
    const float price = -bar.actualCost;
    SetActive(costTag.Get(), price != 0);
    if (!costTag || price == 0) return;
    const bool gems = PaidInGems(bar);
    SetActive(coin.Get(), !gems);
    SetActive(gem.Get(), gems);
    // Gems are taken whole, the fraction dropped; money shows to the nearest unit.
    if (costText)
        costText->text = gems ? std::to_string(long(std::trunc(price))) : std::to_string(std::lround(price)) + "$";
    PlaceTag(*costTag, ScreenOf(bar.transform()->position().XY()), {0, costLift});
}

void DragPreview::ShowReason(Vec2 pointer) const {
    SetActive(reasonTag.Get(), !warning.empty());
    if (!reasonTag || warning.empty()) return;
    if (reasonText) {
        reasonText->text = LocalisedTexts::For(engine::Prefs::GetString("Language")).Text(warning);
        // The tag fits its text.
        const auto face = reasonText->font ? reasonText->font : engine::FontLoader::Default();
        auto* rect = reasonTag->GetComponent<engine::RectTransform>();
        if (face && rect)
            rect->sizeDelta.x = face->Measure(reasonText->text, reasonText->fontSize, reasonText->bold).x + 2 * reasonPadding;
    }
    PlaceTag(*reasonTag, pointer, {0, -reasonDrop});
}

// The bar takes the warning look and its deck the colour of a breaking load; the bar that
// had it gets its own look back.
void DragPreview::Mark(Bar* bar) {
    if (marked.Get() == bar) return;
    auto paint = [](Bar& b, std::shared_ptr<engine::Sprite> look, float load) {
        if (b.barSpriteRenderer) b.barSpriteRenderer->sprite = std::move(look);
        engine::MaterialPropertyBlock block;
        block.SetFloat("_Load", load);
        for (const auto& mesh : b.child_mesh)
            if (mesh) mesh->SetPropertyBlock(block);
    };
    if (marked) paint(*marked, plainSprite, 0);
    marked = bar;
    if (!bar) return;
    plainSprite = bar->barSpriteRenderer ? bar->barSpriteRenderer->sprite : nullptr;
    paint(*bar, refused, 1);
}

}  // namespace game
