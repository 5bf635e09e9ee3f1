#include <gtest/gtest.h>

#include "../fixtures/RunRig.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/TesterItem.h"

using engine::GameObject;
using engine::Time;
using fixtures::LevelRig;
using fixtures::RunRig;
using game::TesterItem;

namespace {

// Wagons behind the locomotive, each coupled; time runs as in the run.
class CouplingCheck : public ::testing::Test {
protected:
    void SetUp() override {
        Time::timeScale = 1;
        RunRig::Attach(w);
        w.Load([&] {
            rig = RunRig::Build(w);
            rig.level.locomotive->AddComponent<TesterItem>();
            for (const char* name : {"WagonA", "WagonB"}) {
                GameObject* wagon = w.Object(name, rig.level.holder);
                LevelRig::Body(wagon, 3)->Hold();
                wagon->AddComponent<engine::HingeJoint2D>();
                wagons.push_back(wagon->AddComponent<TesterItem>());
            }
        });
    }
    static float NextCheck(TesterItem* item) {
        return float(engine::TypeRegistry::Get().FindComponent("TesterItem")->FindField("nextActionTime")->Get(item).AsNumber());
    }
    void Arm() {
        for (const engine::Transform* car : rig.level.holder->transform()->Children())
            car->gameObject()->GetComponent<TesterItem>()->check_pric = true;
    }
    void Break(TesterItem* wagon) {
        w.scene().RemoveComponentNow(wagon->GetComponent<engine::HingeJoint2D>());
    }
    // Physics steps of 0.02 s: one frame each at this rate.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) w.engine.Frame(0.02);
    }

    fixtures::GameWorld w;
    RunRig rig;
    std::vector<TesterItem*> wagons;
};


TEST_F(CouplingCheck, ABrokenCouplingLosesAtTheNextCheckAndTheCarDisarms) {
    Time::time = 100.0;
    Arm();
    Steps(3);
    EXPECT_FALSE(rig.level.levels->level_loss);
    Break(wagons[1]);
    Steps(1);  // the clock is still ahead of the first checks: they come step after step
    EXPECT_TRUE(rig.level.levels->level_loss);
    EXPECT_TRUE(rig.ui->LossPan->activeSelf());
    for (TesterItem* wagon : wagons) EXPECT_FALSE(wagon->check_pric);
}

TEST_F(CouplingCheck, TheLocomotiveAndDisarmedCarsNeverCheck) {
    auto* loco = rig.level.locomotive->GetComponent<TesterItem>();
    loco->check_pric = true;
    Steps(5);
    EXPECT_EQ(NextCheck(loco), 0.f);  // named TRAIN1, and it has no coupling
    Break(wagons[0]);
    Steps(5);
    EXPECT_EQ(NextCheck(wagons[0]), 0.f);
    EXPECT_FALSE(rig.level.levels->level_loss);
}

TEST_F(CouplingCheck, CatchesUpWithTheClockThenChecksEveryPeriod) {
    Time::time = 12.0;  // the clock does not restart with a scene
    Arm();
    TesterItem* wagon = wagons[0];
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Steps(1);
        seen.push_back(NextCheck(wagon));
    }
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 15, 15}));
    // From 15 on, once every 5 seconds of the game clock: the next at the step past 15.
    while (Time::time <= 15.0) Steps(1);
    Steps(1);
    EXPECT_EQ(NextCheck(wagon), 20.f);

    // A pause holds the clock, and the check with it.
    Time::timeScale = 0;
    for (int i = 0; i < 600; ++i) w.engine.Frame(1.0 / 60);
    EXPECT_LE(Time::time, 20.0);
    Break(wagon);
    EXPECT_FALSE(rig.level.levels->level_loss);
    Time::timeScale = 1;
    while (Time::time <= 20.0 && !rig.level.levels->level_loss) Steps(1);
    Steps(1);
    EXPECT_TRUE(rig.level.levels->level_loss);
}

TEST_F(CouplingCheck, ABreakAfterTheOutcomeChangesNothing) {
    Arm();
    rig.level.levels->Level_Loss();
    rig.level.levels->level_loss = false;  // only the disarming is left to stop a report
    Break(wagons[0]);
    Steps(10);
    EXPECT_FALSE(rig.level.levels->level_loss);
}

}  // namespace
