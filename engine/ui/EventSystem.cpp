/*
 * Routes pointer input to interface components and paints the interface in two layers. Down
 * records a press for its pointer and button with the objects that take the press, the drag and
 * the click; Move may turn it into a drag, and Up ends it and decides on a click. FindUp chooses
 * the objects and Deliver calls their components. The presses last between events until released
 * or the scene unloads, while positions keeps each pointer's latest place.
 */
#include "engine/ui/EventSystem.h"

#include "engine/platform/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Events.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/ClickHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {

bool Receives(Component* c) { return c->info() && c->info()->receivesPointer; }
bool Drags(Component* c) { return dynamic_cast<DragHandler*>(c) != nullptr; }
bool Clicks(Component* c) { return dynamic_cast<ClickHandler*>(c) != nullptr; }

PointerEventData DataOf(const PointerInput& e) { return {e.position, e.button, e.pointerId}; }

}  // namespace

EventSystem* EventSystem::Current() { return Engine::HasCurrent() ? Engine::Current().Get<EventSystem>() : nullptr; }

void EventSystem::PointerPhase(const std::vector<PointerInput>& events) {
    for (const PointerInput& e : events) {
        // Stored before dispatch, so a handler asking for pointerPosition or IsPointerOverUI sees
        // this event's place.
        positions[e.pointerId] = e.position;
        switch (e.type) {
            case PointerInput::Type::Down: Down(e); break;
            case PointerInput::Type::Move: Move(e); break;
            case PointerInput::Type::Up: Up(e); break;
        }
    }
}

// What replays keep goes over the world at once, so that a frame recorder drawing after this
// reads it; the rest of the interface follows once every subsystem has drawn.
void EventSystem::Draw() { Paint(CanvasPainter::Layer::Replayed); }

void EventSystem::DrawFinished() { Paint(CanvasPainter::Layer::Rest); }

void EventSystem::Paint(CanvasPainter::Layer layer) {
    if (!Engine::HasCurrent()) return;
    auto* render = Engine::Current().Get<RenderSystem>();
    if (!render) return;
    CanvasPainter::PaintScene(Engine::Current().scene(), render->Painter(), layer);
    render->Painter().Flush();
}

void EventSystem::SceneUnloading() { presses.clear(); }

GameObject* EventSystem::Raycast(Vec2 point) const {
    return Engine::HasCurrent() ? UiRaycaster::Raycast(Engine::Current().scene(), point) : nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto it = positions.find(pointerId);
    // A pointer that has sent no event has no known place and counts as not over the interface.
    return it != positions.end() && Raycast(it->second) != nullptr;
}

Vec2 EventSystem::pointerPosition(int pointerId) const {
    auto it = positions.find(pointerId);
    return it == positions.end() ? Vec2{} : it->second;
}

void EventSystem::Down(const PointerInput& e) {
    GameObject* hit = Raycast(e.position);
    Press p;
    p.origin = e.position;
    // The three searches climb separately and may end at different objects: a press on a button
    // inside a list can have the button as receiver and clicker, and the list as dragger.
    p.receiver = FindUp(hit, Receives);
    p.dragger = FindUp(hit, Drags);
    p.clicker = FindUp(hit, Clicks);
    // Recorded before the handlers run; it replaces a press left over for the same pointer and
    // button.
    presses[{e.pointerId, e.button}] = p;
    const PointerEventData d = DataOf(e);
    Deliver(p.receiver.Get(), Receives, [&](Component* c) { c->OnPointerDown(d); });
}

void EventSystem::Move(const PointerInput& e) {
    const PointerEventData d = DataOf(e);
    for (auto& [key, p] : presses) {
        // Only the pointer is compared, so one move drives the presses of all the buttons it
        // holds.
        if (key.first != e.pointerId || !p.dragger) continue;
        if (!p.dragging) {
            if (!ReadyToDrag(p, e.position)) continue;
            // The move that begins a drag also goes on to the first OnDrag below.
            BeginDrag(p, d);
        }
        Deliver(p.dragger.Get(), Drags, [&](Component* c) { dynamic_cast<DragHandler*>(c)->OnDrag(d); });
    }
}

bool EventSystem::ReadyToDrag(const Press& p, Vec2 at) const {
    // Measured from where the press began, not from the last move, so slow moves add up: with a
    // threshold of 10, steps to 4, 8 and 12 begin the drag at 12.
    if (Vec2::Distance(at, p.origin) >= dragThreshold) return true;
    for (DragHandler* h : p.dragger->GetComponents<DragHandler>())
        if (!h->UsesDragThreshold() && dynamic_cast<Component*>(h)->isActiveAndEnabled()) return true;
    return false;
}

void EventSystem::BeginDrag(Press& p, const PointerEventData& d) {
    p.dragging = true;
    Deliver(p.dragger.Get(), Drags, [&](Component* c) { dynamic_cast<DragHandler*>(c)->OnBeginDrag(d); });
    if (p.dragger == p.receiver) return;
    // The drag belongs elsewhere (a list scrolled from one of its buttons): the press ends
    // here, and it will not be a click.
    Deliver(p.receiver.Get(), Receives, [&](Component* c) { c->OnPointerUp(d); });
    // Emptied so that the release sends neither a second OnPointerUp nor a click.
    p.receiver.Reset();
    p.clicker.Reset();
}

void EventSystem::Up(const PointerInput& e) {
    auto it = presses.find({e.pointerId, e.button});
    // A release without a recorded press, such as one held across a scene unload, is ignored.
    if (it == presses.end()) return;
    // Copied and erased before any handler runs, so the calls below do not depend on an entry that
    // a handler could remove.
    const Press p = it->second;
    presses.erase(it);
    const PointerEventData d = DataOf(e);
    Deliver(p.receiver.Get(), Receives, [&](Component* c) { c->OnPointerUp(d); });
    // The search from the release point must reach the same click object: pressing a button's
    // label and releasing on its icon is a click, sliding onto another button is not.
    if (p.clicker && FindUp(Raycast(e.position), Clicks) == p.clicker.Get())
        Deliver(p.clicker.Get(), Clicks, [&](Component* c) { dynamic_cast<ClickHandler*>(c)->OnPointerClick(d); });
    if (p.dragging)
        Deliver(p.dragger.Get(), Drags, [&](Component* c) { dynamic_cast<DragHandler*>(c)->OnEndDrag(d); });
}

// Gives the nearest object, from the start upwards, with a matching active component. Disabled
// ones are passed over, so a press on a disabled button can go to an ancestor.
GameObject* EventSystem::FindUp(GameObject* from, const Match& match) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->gameObject()->Components())
            if (!c->IsRemoved() && c->isActiveAndEnabled() && match(c.get())) return t->gameObject();
    return nullptr;
}

void EventSystem::Deliver(GameObject* obj, const Match& match, const std::function<void(Component*)>& call) {
    if (!obj) return;
    // A handler may add, remove or destroy components; those it takes away get nothing more.
    std::vector<Ref<Component>> targets;
    for (auto& c : obj->Components())
        if (!c->IsRemoved() && match(c.get())) targets.emplace_back(c.get());
    // Enabled state is tested here and not while collecting, so a component that an earlier
    // handler disables is skipped, and one it enables still gets the call.
    for (auto& r : targets)
        if (Component* c = r.Get(); c && !c->IsRemoved() && c->isActiveAndEnabled()) call(c);
}

}  // namespace engine
