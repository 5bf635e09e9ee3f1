/*
 * Plays clips frame by frame on a small scene and checks the values that Animator writes into its
 * targets, then checks how clips are loaded from JSON files. Transition supplies the same clip to
 * both fixtures. Its curves name a child path, a component and a field, and the component has to
 * be registered under that name. The first fixture sets the time scale to 0, so the clips advance
 * on real time only; the second points the asset root at a folder of its own and puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/platform/AssetPaths.h"
#include "engine/platform/Engine.h"
#include "engine/scene/SceneTypes.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorTypes.h"

using engine::AnimationClip;
using engine::Animator;
using engine::GameObject;
using nlohmann::json;

namespace {

// Something with numbers to animate: a plain float, a vector and a colour.
class Panel : public engine::Component {
public:
    float alpha = 0.f;
    engine::Vec2 anchoredPosition;
    engine::Color color{1, 1, 1, 1};
};

// Starts a state from inside a frame, before the animator's own update in scene order.
class Starter : public engine::Component {
public:
    engine::Ref<Animator> animator;
    bool armed = false;
    void Update() override {
        if (armed && animator) animator->Play("Transition");
        // Cleared in the same frame, so that later frames do not start the state over.
        armed = false;
    }
};

json Curve(const std::string& path, const std::string& component, const std::string& field, json keys) {
    return {{"path", path}, {"component", component}, {"field", field}, {"keys", std::move(keys)}};
}

json Keys(std::initializer_list<std::pair<float, float>> keys) {
    json out = json::array();
    // The keys are written in the order given. Sorting them by time is left to the clip, which the
    // alpha curve depends on.
    for (auto [t, v] : keys) out.push_back({{"time", t}, {"value", v}});
    return out;
}

// A screen transition: the animator's own scale, a sliding panel and a fade inside it.
json Transition() {
    // An empty path means the animator's own object, and the others are followed down from there.
    // Neither length nor loop is given, so the clip lasts until its last key at 0.5 s and plays
    // once.
    return {{"curves",
             {Curve("", "Transform", "localScale.x", Keys({{0, 1}, {0.5f, 3}})),
              Curve("Panel", "AnimPanel", "anchoredPosition.x", Keys({{0, -800}, {0.5f, 0}})),
              Curve("Panel", "AnimPanel", "alpha", Keys({{0.5f, 20}, {0, 10}})),  // keys in any order
              Curve("Panel/Fade", "AnimPanel", "color.a", Keys({{0, 0}, {0.25f, 1}, {0.5f, 0.5f}}))}}};
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterSceneTypes();
        engine::RegisterAnimatorTypes();
        // The curves say AnimPanel, so this name has to match theirs. Whole fields are registered,
        // and a curve picks a part of one, as in color.a.
        engine::TypeRegistry::Get()
            .Component<Panel>("AnimPanel")
            .Field("alpha", &Panel::alpha)
            .Field("anchoredPosition", &Panel::anchoredPosition)
            .Field("color", &Panel::color);
        e.SetScenes({[this](engine::Engine& en) {
            // Created before the animator's object so that it comes first in scene order; the test
            // of a state started inside a frame depends on that.
            starter = en.scene().CreateObject("Starter")->AddComponent<Starter>();
            root = en.scene().CreateObject("Transition");
            panel = en.scene().CreateObject("Panel", root->transform())->AddComponent<Panel>();
            fade = en.scene().CreateObject("Fade", panel->transform())->AddComponent<Panel>();
            animator = root->AddComponent<Animator>();
            // Play looks for the state's name, Transition; the lower-case name belongs to the
            // clip.
            animator->states = {{"Transition", AnimationClip::FromJson("transition", Transition())}};
            starter->animator = animator;
        }});
        e.LoadNow(0);
        engine::Time::timeScale = 0.f;  // as in build mode
    }
    void Frames(int n) {
        // A frame is 1/60 s, so 15 frames make 0.25 s and 30 make the whole clip.
        for (int i = 0; i < n; ++i) e.Frame(1.0 / 60.0);
    }
    float Scale() const { return root->transform()->localScale().x; }

    engine::Engine e;
    GameObject* root = nullptr;
    Panel* panel = nullptr;
    Panel* fade = nullptr;
    Animator* animator = nullptr;
    Starter* starter = nullptr;
};

TEST_F(AnimatorTest, ShowsTheFirstKeysAtOnceAndInterpolatesBetweenKeys) {
    animator->Play("Transition");
    // No frame has run yet, so Play itself has to write the first keys. For alpha that is 10, the
    // key at time 0, although it is listed second.
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_FLOAT_EQ(panel->anchoredPosition.x, -800.f);
    EXPECT_FLOAT_EQ(panel->alpha, 10.f);
    EXPECT_FLOAT_EQ(fade->color.a, 0.f);

    Frames(15);  // 0.25 s: midway for two keys, the middle key of three
    // Half of the clip has passed: from 1 to 3 gives 2, from -800 to 0 gives -400, and from 10 to
    // 20 gives 15.
    EXPECT_NEAR(Scale(), 2.f, 1e-4);
    EXPECT_NEAR(panel->anchoredPosition.x, -400.f, 1e-2);
    EXPECT_NEAR(panel->alpha, 15.f, 1e-4);
    EXPECT_NEAR(fade->color.a, 1.f, 1e-4);
    // The curves drive only x and a; the other parts of the vector and the colour keep their
    // values.
    EXPECT_FLOAT_EQ(panel->anchoredPosition.y, 0.f);
    EXPECT_FLOAT_EQ(fade->color.r, 1.f);

    Frames(8);  // 0.3833 s: between the second and the third key
    // The fade falls from 1 to 0.5 within 0.25 s. After 23 frames 0.1333 s of that has passed,
    // which gives about 0.733.
    EXPECT_NEAR(fade->color.a, 1.f - 0.5f * (0.3833333f - 0.25f) / 0.25f, 1e-4);
}

TEST_F(AnimatorTest, ReachesTheLastKeysAtItsLengthOnRealTimeAndStops) {
    animator->Play("Transition");
    // One frame short of the end, at 0.4833 s, the panel is still at about -26.7.
    Frames(29);
    EXPECT_TRUE(animator->IsPlaying("Transition"));
    EXPECT_LT(panel->anchoredPosition.x, 0.f);
    Frames(1);
    EXPECT_FALSE(animator->IsPlaying("Transition"));
    // These comparisons are exact, so the last frame has to leave the values of the last keys
    // themselves, even though thirty steps of 1/60 need not add up to exactly 0.5.
    EXPECT_EQ(Scale(), 3.f);
    EXPECT_EQ(panel->anchoredPosition.x, 0.f);
    EXPECT_EQ(panel->alpha, 20.f);
    EXPECT_EQ(fade->color.a, 0.5f);

    panel->alpha = 99.f;  // a finished state leaves its targets alone
    Frames(5);
    EXPECT_EQ(panel->alpha, 99.f);
}

TEST_F(AnimatorTest, AStateStartedInsideAFrameCountsTimeFromTheNextFrame) {
    starter->armed = true;
    Frames(1);
    EXPECT_TRUE(animator->IsPlaying("Transition"));
    // The scale grows by 4 a second, so it would already be about 1.067 if the frame that started
    // the state counted towards its time.
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    Frames(15);
    EXPECT_NEAR(Scale(), 2.f, 1e-4);
}

TEST_F(AnimatorTest, UnknownStateChangesNothing) {
    animator->Play("Elsewhere");
    Frames(5);
    EXPECT_FALSE(animator->IsPlaying("Elsewhere"));
    EXPECT_EQ(Scale(), 1.f);
    EXPECT_EQ(panel->anchoredPosition.x, 0.f);

    animator->Play("Transition");
    Frames(15);
    // An unknown name neither stops nor restarts the state that is playing, so the scale stays
    // where 0.25 s had brought it.
    animator->Play("Elsewhere");
    EXPECT_TRUE(animator->IsPlaying("Transition"));
    EXPECT_NEAR(Scale(), 2.f, 1e-4);
}

TEST_F(AnimatorTest, PlayRestartsAndALoopingClipWraps) {
    animator->Play("Transition");
    Frames(20);
    // After 20 frames the scale is about 2.33; playing the same state again has to take it back to
    // its first key at once.
    animator->Play("Transition");
    EXPECT_FLOAT_EQ(Scale(), 1.f);

    json looping = Transition();
    looping["loop"] = true;
    animator->states.push_back({"Pulse", AnimationClip::FromJson("pulse", looping)});
    animator->Play("Pulse");
    // Only one state plays at a time, so starting Pulse has ended Transition.
    EXPECT_FALSE(animator->IsPlaying("Transition"));
    Frames(45);  // 0.75 s: a quarter into the second round
    EXPECT_TRUE(animator->IsPlaying("Pulse"));
    // 0.75 s less one round of 0.5 s leaves 0.25 s, where the scale is 2 again.
    EXPECT_NEAR(Scale(), 2.f, 1e-4);
}

// Goes through the registry instead of calling the methods directly: the name and the number of
// arguments select the operation, and arguments and results travel as Value. No frame runs in
// between, so the state is playing as soon as Play returns.
TEST_F(AnimatorTest, OperationsByName) {
    const auto* info = engine::TypeRegistry::Get().FindComponent("Animator");
    info->FindOp("Play", 1)->invoke(animator, {engine::Value("Transition")});
    EXPECT_TRUE(info->FindOp("IsPlaying", 1)->invoke(animator, {engine::Value("Transition")}).AsBool());
    EXPECT_FALSE(info->FindOp("IsPlaying", 1)->invoke(animator, {engine::Value("Pulse")}).AsBool());
}

class AnimationFiles : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterAnimatorTypes();
        engine::AssetPaths::SetRoot(folder.string());
        std::filesystem::create_directories(folder / "animations");
    }
    void TearDown() override {
        // The root is global; later tests would otherwise look for assets in a folder that is
        // gone.
        engine::AssetPaths::SetRoot(previous);
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test loads it.
        std::ofstream(folder / "animations" / (name + ".json")) << text;
    }
    // The process id keeps test programs that run at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("trestle-animations-" + std::to_string(::getpid()));
    // Read while the fixture is constructed, which comes before SetUp changes the root.
    std::string previous = engine::AssetPaths::Root();
};

TEST_F(AnimationFiles, LoadsByNameWithLengthFromTheLastKeyUnlessGiven) {
    Write("slide", Transition().dump());
    json held = Transition();
    // Longer than the last key at 0.5 s, which shows that a given length wins over the derived
    // one.
    held["length"] = 2;
    Write("held", held.dump());

    auto slide = engine::AssetLoader<AnimationClip>::Load("slide");
    ASSERT_TRUE(slide);
    EXPECT_EQ(slide->name, "slide");
    EXPECT_FLOAT_EQ(slide->length, 0.5f);
    EXPECT_FALSE(slide->loop);
    ASSERT_EQ(slide->curves.size(), 4u);
    EXPECT_EQ(slide->curves[3].path, "Panel/Fade");
    EXPECT_EQ(slide->curves[3].field, "color.a");
    EXPECT_FLOAT_EQ(engine::AssetLoader<AnimationClip>::Load("held")->length, 2.f);
    // A file that does not exist gives null, while a malformed one throws.
    EXPECT_EQ(engine::AssetLoader<AnimationClip>::Load("missing"), nullptr);
}

// The message has to hold the file name and the place of the fault, such as curves[0].keys for an
// empty list of keys or curves[0].time for a time given as text. Broken JSON has no such place, so
// there only the file name is asked for.
TEST_F(AnimationFiles, MalformedFilesNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"{\"curves\": [", "bad.json"},
        {"{\"length\": 1}", "curves"},
        {"{\"curves\": [{\"field\": \"alpha\", \"keys\": [{\"time\": 0, \"value\": 1}]}]}", "curves[0].component"},
        {"{\"curves\": [{\"component\": \"A\", \"field\": \"alpha\", \"keys\": []}]}", "curves[0].keys"},
        {"{\"curves\": [{\"component\": \"A\", \"field\": \"alpha\", \"keys\": [{\"time\": \"0\"}]}]}",
         "curves[0].time"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so a failed load must not be remembered for the next
        // one.
        Write("bad", c.text);
        try {
            engine::AssetLoader<AnimationClip>::Load("bad");
            // Reached only when Load accepted the text, which would otherwise go unnoticed.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::DataError& err) {
            std::string message = err.what();
            EXPECT_NE(message.find("bad.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

}  // namespace
