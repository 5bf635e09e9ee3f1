#pragma once
#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

// One pointer press, move or release, in screen pixels (origin bottom-left).
struct PointerInput {
    enum class Type { Down, Move, Up } type = Type::Down;
    Vec2 position;
    int button = 0;      // 0 primary (touches too), 1 secondary
    int pointerId = 0;   // 0 mouse or first finger
};

// Pointer input of the frame, fed by the window or by the scenario runner, drained by the
// event system in the pointer phase of the frame.
class Input {
public:
    static void Push(const PointerInput& e);
    static std::vector<PointerInput> TakeEvents();
    static Vec2 mousePosition();         // last known primary pointer position
    static bool GetMouseButton(int button);
    static void Reset();

    // Keys pressed this frame, by the names the window reads ("Space", "Escape", "Z", "1").
    // A press lasts until the end of the frame or until something takes it.
    static void PushKey(const std::string& name, bool ctrl = false);
    static bool KeyPressed(const std::string& name, bool ctrl = false);
    // Like KeyPressed, and the press is gone for everyone after.
    static bool TakeKey(const std::string& name, bool ctrl = false);
    // Wheel notches this frame (positive away from the player), at mousePosition().
    static void PushScroll(float notches);
    static float scrollDelta();
    // The frame is over: presses and wheel turns nobody took are dropped.
    static void EndFrame();

    static inline int screenWidth = 1280;
    static inline int screenHeight = 720;
};

}  // namespace engine
