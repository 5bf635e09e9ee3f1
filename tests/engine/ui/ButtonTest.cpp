/*
 * Drives a UI button with simulated presses and checks which click actions run, in what order, and
 * how the button's state blocks them or tints its image. The fixture binds the button to a
 * component that logs its calls as strings, so one list shows both order and arguments. Raw
 * presses and releases are followed by a frame before the log is read.
 */
#include "UiFixture.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/scene/Types.h"
#include "engine/ui/Button.h"

using engine::Button;
using engine::GameObject;
using engine::Value;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

// The target of bound calls: notes each operation with its arguments.
class Counter : public engine::Component {
public:
    Strings calls;
    void Add(int n) { calls.push_back("add " + std::to_string(n)); }
    // Value prints 3 as "3" and 1.5 as "1.5", where std::to_string would give "3.000000", so the
    // expected strings stay short.
    void Say(std::string word, float times) { calls.push_back("say " + word + " " + Value(times).ToString()); }
};

// Resolves "@Path" against the live scene; fixups run when asked.
class SceneRefs : public engine::RefResolver {
public:
    explicit SceneRefs(engine::Scene& s) : scene(s) {}
    GameObject* ResolveObject(const std::string& path) override { return scene.Find(path); }
    void Defer(std::function<void()> fixup) override { fixups.push_back(std::move(fixup)); }
    void Finish() {
        // Runs the fixups in the order they were deferred and keeps them in the list, so call it
        // once per load.
        for (auto& f : fixups) f();
    }

private:
    engine::Scene& scene;
    std::vector<std::function<void()>> fixups;
};

const Vec2 kOnButton{640, 360};
const Vec2 kOffButton{100, 100};

class ButtonClick : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The name given here is the one scene data uses after the colon in "@Target:UiCounter".
        engine::TypeRegistry::Get().Component<Counter>("UiCounter").Op("Add", &Counter::Add).Op("Say", &Counter::Say);
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* go = Panel(canvas, "Play", {});
        button = go->AddComponent<Button>();
        counter = e.scene().CreateObject("Target")->AddComponent<Counter>();
    }
    void BindBoth() {
        // The constants are plain Values: the 3 is stored as a number and reaches Say as its float
        // argument.
        button->onClick = {{counter, "Add", {Value(2)}}, {counter, "Say", {Value("hi"), Value(3)}}};
        button->AddListener([this] { counter->calls.push_back("listener"); });
    }
    Button* button = nullptr;
    Counter* counter = nullptr;
};

TEST_F(ButtonClick, TapRunsBoundCallsWithTheirConstantsThenCodeListeners) {
    BindBoth();
    Tap(kOnButton);
    EXPECT_EQ(counter->calls, (Strings{"add 2", "say hi 3", "listener"}));
}

TEST_F(ButtonClick, NoClickWhenNotInteractableDisabledOrReleasedOffTheButton) {
    BindBoth();
    button->interactable = false;
    Tap(kOnButton);
    button->Click();
    EXPECT_TRUE(counter->calls.empty());

    button->interactable = true;
    button->SetEnabled(false);
    Tap(kOnButton);
    button->Click();
    EXPECT_TRUE(counter->calls.empty());

    button->SetEnabled(true);
    Press(kOnButton);
    // A click needs both halves on the button, so press on and release off is tried first, then
    // the reverse.
    Release(kOffButton);
    Frame();
    EXPECT_TRUE(counter->calls.empty());
    Press(kOffButton);
    Release(kOnButton);
    Frame();
    EXPECT_TRUE(counter->calls.empty());

    // Code that asks for the click actions gets them whatever the state.
    button->interactable = false;
    button->InvokeOnClick();
    // Two bound calls and one listener make three; the log was still empty before this.
    EXPECT_EQ(counter->calls.size(), 3u);
}

TEST_F(ButtonClick, ClickOperationDoesWhatATapDoes) {
    BindBoth();
    const engine::OpInfo* click = button->info()->FindOp("Click", 0);
    ASSERT_NE(click, nullptr);
    click->invoke(button, {});
    EXPECT_EQ(counter->calls, (Strings{"add 2", "say hi 3", "listener"}));
    button->interactable = false;
    click->invoke(button, {});
    // Still the three entries of the first invoke: the operation obeys interactable just as a tap
    // does.
    EXPECT_EQ(counter->calls.size(), 3u);
}

TEST_F(ButtonClick, SceneDataBindsOperationsWithConstants) {
    const auto data = nlohmann::json::parse(R"([
        {"target": "@Target:UiCounter", "op": "Say", "args": ["go", 1.5]},
        {"target": "@Target:UiCounter", "op": "Add", "args": [7]},
        {"target": "@Target:UiCounter", "op": "Missing", "args": []}
    ])");
    SceneRefs refs(e.scene());
    button->info()->FindField("onClick")->Read(button, data, refs);
    // Targets may be resolved in deferred fixups, so these must run before the tap or the bindings
    // could have no target.
    refs.Finish();
    // Emptied here so that the single line counted below can come from nothing but the tap.
    engine::Log::Clear();
    Tap(kOnButton);
    // The binding to an unknown operation is passed over with a log line, and the two good ones
    // still run.
    EXPECT_EQ(counter->calls, (Strings{"say go 1.5", "add 7"}));
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_NE(engine::Log::Lines()[0].find("Missing"), std::string::npos);
}

TEST_F(ButtonClick, StateTintsTheGraphicWithoutChangingItsColour) {
    auto* image = button->GetComponent<engine::Image>();
    image->color = {0.5f, 0.5f, 0.5f, 1};
    Press(kOnButton);
    Frame();
    EXPECT_TRUE(button->isPressed());
    // The tint multiplies the image's colour: 0.5 * 0.78 = 0.39 for each of red, green and blue,
    // with alpha left at 1.
    EXPECT_EQ(image->DrawColor(), (engine::Color{0.5f * 0.78f, 0.5f * 0.78f, 0.5f * 0.78f, 1}));
    Release(kOnButton);
    button->interactable = false;
    Frame();
    EXPECT_EQ(image->tint, button->disabledColor);
    button->SetEnabled(false);  // a locked button shows its image's own colour
    // No frame runs after SetEnabled, so the tint has to be dropped within that call.
    EXPECT_EQ(image->DrawColor(), image->color);
    EXPECT_EQ(image->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
