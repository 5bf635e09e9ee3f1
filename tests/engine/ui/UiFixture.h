/*
 * Gives each test an engine with an empty scene already loaded, into which canvases and elements
 * are added directly. The pointer helpers put input in a queue, and a frame has to run before its
 * effects can be checked. Recorder components then write the hooks that reached them into one
 * shared journal, in the order they came.
 */
#pragma once
// A live engine with an event system and one screen size, and helpers that build interface
// trees in code the way scene data would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Engine.h"
#include "engine/platform/Input.h"
#include "engine/scene/Events.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace uitest {

// Notes every pointer hook it gets as "down NAME button pointer" / "up NAME ...".
class Recorder : public engine::Component {
public:
    // One list serves all recorders and outlives a single test, which is why SetUp empties it.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> j;
        return j;
    }
    void OnPointerDown(const engine::PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const engine::PointerEventData& e) override { Note("up", e); }

private:
    // A press of button 0 by pointer 0 on an object named Play is noted as "down Play 0 0".
    void Note(const char* what, const engine::PointerEventData& e) {
        Journal().push_back(std::string(what) + " " + gameObject()->name + " " + std::to_string(e.button) + " " +
                            std::to_string(e.pointerId));
    }
};

// A component with no pointer hooks of its own.
class Bystander : public engine::Component {};

// Left at its defaults, this describes an element of 100 by 100 units in the middle of its parent.
struct Box {
    engine::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    engine::Vec2 position{0, 0}, size{100, 100};
    engine::Vec2 pivot{0.5f, 0.5f};
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiTypes();
        engine::TypeRegistry::Get().Component<Recorder>("UiRecorder");
        engine::TypeRegistry::Get().Component<Bystander>("UiBystander");
        Recorder::Journal().clear();
        // The screen size is static state, so it is set again here in case an earlier test changed
        // it.
        Screen(1280, 720);
        events = e.Add<engine::EventSystem>();
        // The only scene has an empty builder; loading it gives the helpers below a live scene to
        // create objects in.
        e.SetScenes({[](engine::Engine&) {}});
        e.LoadNow(0);
    }

    static void Screen(int w, int h) {
        engine::Input::screenWidth = w;
        engine::Input::screenHeight = h;
    }

    // A canvas whose units are screen pixels at 1280x720.
    engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* go = e.scene().CreateObject(name);
        auto* c = go->AddComponent<engine::Canvas>();
        c->sortingOrder = sortingOrder;
        // This equals the size set in SetUp, so a unit is one pixel there; at 2560x1440 it covers
        // two.
        c->referenceResolution = {1280, 720};
        return go;
    }

    engine::GameObject* Element(engine::GameObject* parent, const std::string& name, const Box& b) {
        auto* go = e.scene().CreateObject(name, parent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = b.anchorMin;
        rt->anchorMax = b.anchorMax;
        rt->anchoredPosition = b.position;
        rt->sizeDelta = b.size;
        rt->pivot = b.pivot;
        return go;
    }

    // An element with an image that takes presses.
    engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, const Box& b) {
        auto* go = Element(parent, name, b);
        go->AddComponent<engine::Image>();
        return go;
    }

    void Push(engine::PointerInput::Type type, engine::Vec2 at, int button = 0, int pointer = 0) {
        engine::Input::Push({type, at, button, pointer});
    }
    void Press(engine::Vec2 at, int button = 0, int pointer = 0) { Push(engine::PointerInput::Type::Down, at, button, pointer); }
    void MoveTo(engine::Vec2 at, int button = 0, int pointer = 0) { Push(engine::PointerInput::Type::Move, at, button, pointer); }
    void Release(engine::Vec2 at, int button = 0, int pointer = 0) { Push(engine::PointerInput::Type::Up, at, button, pointer); }
    void Frame() { e.Frame(1.0 / 60.0); }
    // Down and up are both queued before the single frame, so the engine meets the whole tap
    // within one step.
    void Tap(engine::Vec2 at) {
        Press(at);
        Release(at);
        Frame();
    }

    engine::Engine e;
    engine::EventSystem* events = nullptr;
};

}  // namespace uitest
