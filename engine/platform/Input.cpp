/*
 * Collects input in file-wide state: pointer events queue until TakeEvents hands them over in
 * order, while key presses and wheel notches last until EndFrame. Button state changes as events
 * are pushed, not as they are drained, so GetMouseButton can already reflect events still in the
 * queue.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
std::vector<PointerInput> queue;
Vec2 lastPosition;
std::vector<std::pair<int, int>> held;  // (pointerId, button) pairs that are down
std::vector<std::pair<std::string, bool>> keys;  // (name, ctrl) pressed this frame
float scroll = 0;
}  // namespace

void Input::Push(const PointerInput& e) {
    queue.push_back(e);
    // Only pointer 0 moves the reported position; further fingers leave it alone.
    if (e.pointerId == 0) lastPosition = e.position;
    // Held per pointer, so one finger lifting does not release another.
    if (e.type == PointerInput::Type::Move) return;
    auto key = std::make_pair(e.pointerId, e.button);
    // Removing the pair before a Down adds it keeps it unique, so a repeated Down still needs just
    // one Up.
    held.erase(std::remove(held.begin(), held.end(), key), held.end());
    if (e.type == PointerInput::Type::Down) held.push_back(key);
}

std::vector<PointerInput> Input::TakeEvents() {
    auto out = std::move(queue);
    // A moved-from vector is left in an unspecified state, so it is emptied explicitly.
    queue.clear();
    return out;
}

Vec2 Input::mousePosition() { return lastPosition; }
bool Input::GetMouseButton(int button) {
    return std::any_of(held.begin(), held.end(), [button](const auto& k) { return k.second == button; });
}

void Input::Reset() {
    queue.clear();
    lastPosition = {};
    held.clear();
    EndFrame();
}

void Input::PushKey(const std::string& name, bool ctrl) { keys.emplace_back(name, ctrl); }

bool Input::KeyPressed(const std::string& name, bool ctrl) {
    return std::find(keys.begin(), keys.end(), std::make_pair(name, ctrl)) != keys.end();
}

bool Input::TakeKey(const std::string& name, bool ctrl) {
    auto it = std::find(keys.begin(), keys.end(), std::make_pair(name, ctrl));
    if (it == keys.end()) return false;
    keys.erase(it);
    return true;
}

void Input::PushScroll(float notches) { scroll += notches; }
float Input::scrollDelta() { return scroll; }

void Input::EndFrame() {
    keys.clear();
    scroll = 0;
}

}  // namespace engine
