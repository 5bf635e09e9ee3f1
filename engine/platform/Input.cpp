#include "engine/platform/Input.h"

#include <array>

namespace engine {

namespace {
std::vector<PointerInput> queue;
Vec2 lastPosition;
std::array<bool, 3> buttons{};
}  // namespace

void Input::Push(const PointerInput& e) {
    queue.push_back(e);
    if (e.pointerId == 0) lastPosition = e.position;
    if (e.button >= 0 && e.button < 3) {
        if (e.type == PointerInput::Type::Down) buttons[size_t(e.button)] = true;
        if (e.type == PointerInput::Type::Up) buttons[size_t(e.button)] = false;
    }
}

std::vector<PointerInput> Input::TakeEvents() {
    auto out = std::move(queue);
    queue.clear();
    return out;
}

Vec2 Input::mousePosition() { return lastPosition; }
bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && buttons[size_t(button)]; }

void Input::Reset() {
    queue.clear();
    lastPosition = {};
    buttons = {};
}

}  // namespace engine
