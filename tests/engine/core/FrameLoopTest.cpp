/*
 * Tests the order and timing of the engine's frames: fixed steps, updates, and sequences, which
 * are coroutines waiting for the next frame or for scaled or real seconds. The fixture's scene
 * holds one object with a component for each concern. These write to a shared journal, a list or a
 * counter, and tests run frames of one fixed length and then compare what was written with the
 * clocks and the time scale.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/time/Time.h"

using engine::Engine;
using engine::GameObject;
using engine::NextFrame;
using engine::Sequence;
using engine::Time;
using engine::WaitRealSeconds;
using engine::WaitSeconds;

namespace {

// The journal is shared beyond one test, so it is cleared before a test reads it.
std::vector<std::string>& Phases() { return probe::Journal(); }

// Records each phase of the frame it takes part in.
class PhaseProbe : public engine::Component {
public:
    int fixedSteps = 0;
    void Start() override { Phases().push_back("start"); }
    void FixedUpdate() override {
        ++fixedSteps;
        Phases().push_back("fixed");
    }
    void Update() override { Phases().push_back("update"); }
};

class Sequencer : public engine::Component {
public:
    std::vector<std::string> steps;
    Sequence Scaled() {
        steps.push_back("scaled-0");
        co_await WaitSeconds{0.5f};
        steps.push_back("scaled-1");
    }
    Sequence Real() {
        steps.push_back("real-0");
        co_await WaitRealSeconds{0.5f};
        steps.push_back("real-1");
    }
    // Writes once on each side of the wait: the first entry comes from the starting call, the
    // second from a later frame.
    Sequence Frames() {
        Phases().push_back("sequence");
        co_await NextFrame{};
        Phases().push_back("sequence");
    }
};

// Counts frames in a static: class statics outlive scene reloads.
class Counter : public engine::Component {
public:
    static inline int loads = 0;
    void Awake() override { ++loads; }
};

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override {
        probe::Register();
        engine::TypeRegistry::Get().Component<PhaseProbe>("PhaseProbe");
        engine::TypeRegistry::Get().Component<Sequencer>("Sequencer");
        engine::TypeRegistry::Get().Component<Counter>("Counter");
        Phases().clear();
        // Runs again at each load, which points phase and seq at the components of the new scene.
        e.SetScenes({[this](Engine& en) {
            GameObject* go = en.scene().CreateObject("Thing");
            phase = go->AddComponent<PhaseProbe>();
            seq = go->AddComponent<Sequencer>();
            go->AddComponent<Counter>();
        }});
        e.LoadNow(0);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) e.Frame(probe::kFrame);
    }
    Engine e;
    PhaseProbe* phase = nullptr;
    Sequencer* seq = nullptr;
};

TEST_F(FrameLoop, PhasesRunInOrder) {
    Phases().clear();
    // Makes a fixed step as long as a frame, so that one falls in the frame tested. With steps of
    // 0.02 seconds some frames would have none.
    Time::fixedDeltaTime = 1.f / 60.f;
    seq->StartSequence(seq->Frames());
    // Drops the entry written while the sequence was started, leaving only those of the frame
    // below.
    Phases().clear();
    e.Frame(probe::kFrame);
    EXPECT_EQ(Phases(), (std::vector<std::string>{"fixed", "update", "sequence"}));
}

TEST_F(FrameLoop, FixedStepsFollowTheTimeScale) {
    struct Case {
        float scale;
        int frames;
        int steps;
    };
    // 0.02 s steps at 60 frames a second: 50 steps a second of scaled time.
    for (Case c : {Case{1.f, 60, 50}, Case{0.5f, 60, 25}, Case{2.f, 30, 50}, Case{0.f, 60, 0}}) {
        Time::timeScale = c.scale;
        phase->fixedSteps = 0;
        Run(c.frames);
        // Steps need not line up with frames, so the count may be off by one. At scale 0.5, 60
        // frames make 0.5 scaled seconds, or 25 steps.
        EXPECT_NEAR(phase->fixedSteps, c.steps, 1) << "time scale " << c.scale;
    }
}

TEST_F(FrameLoop, FirstStepRunsInsideTheStartingCall) {
    seq->StartSequence(seq->Scaled());
    EXPECT_EQ(seq->steps, (std::vector<std::string>{"scaled-0"}));
}

TEST_F(FrameLoop, ScaledWaitsStopAtTimeScaleZeroRealWaitsDoNot) {
    Time::timeScale = 0.f;
    seq->StartSequence(seq->Scaled());
    seq->StartSequence(seq->Real());
    // One real second: the real wait of 0.5 is over, while the scaled one has not begun to count
    // down.
    Run(60);
    EXPECT_EQ(seq->steps, (std::vector<std::string>{"scaled-0", "real-0", "real-1"}));
    Time::timeScale = 1.f;
    // The scaled wait needs its full 30 frames from here. After 29 it still holds; the two that
    // follow leave a frame to spare for rounding.
    Run(29);
    EXPECT_EQ(seq->steps.size(), 3u);
    Run(2);
    EXPECT_EQ(seq->steps.back(), "scaled-1");
}

TEST_F(FrameLoop, SequenceEndsWithItsObjectAndAtReload) {
    seq->StartSequence(seq->Scaled());
    EXPECT_EQ(e.sequences().Running(), 1u);
    e.scene().Destroy(seq->gameObject());
    Run(60);
    EXPECT_EQ(e.sequences().Running(), 0u);

    // Loads at once and so renews seq, whose old object was destroyed above.
    e.LoadNow(0);
    seq->StartSequence(seq->Scaled());
    // Only asks for the load, which the next frame carries out. The wait of 30 frames is far from
    // over by then, so it is the reload that ends the sequence.
    e.LoadScene(0);
    Run(1);
    EXPECT_EQ(e.sequences().Running(), 0u);
}

TEST_F(FrameLoop, GameClockAndStaticsSurviveAReload) {
    Run(90);
    double before = Time::time;
    int loads = Counter::loads;
    e.LoadScene(0);
    Run(1);
    EXPECT_GT(Time::time, before);
    // The frame that reloads adds just its own length: the clock neither starts again nor jumps.
    EXPECT_NEAR(Time::time, before + probe::kFrame, 1e-9);
    EXPECT_EQ(Counter::loads, loads + 1);
    EXPECT_NE(e.scene().Find("Thing"), nullptr);
}

TEST_F(FrameLoop, GameClockCountsScaledSeconds) {
    double t0 = Time::time, r0 = Time::realtimeSinceStartup;
    Time::timeScale = 0.f;
    Run(60);
    // At scale zero the game clock stands still while the real one gains 60 frames, a full second.
    EXPECT_DOUBLE_EQ(Time::time, t0);
    EXPECT_NEAR(Time::realtimeSinceStartup - r0, 1.0, 1e-9);
    Time::timeScale = 1.f;
    Run(60);
    // t0 dates from before the pause, so the difference of one second comes from the last 60
    // frames alone.
    EXPECT_NEAR(Time::time - t0, 1.0, 1e-6);
}

}  // namespace
