/*
 * Checks a run from the press of Play: camera, controls, train, sounds, fog, music and the pause.
 * LoadLevel builds a train that is held still, enters build mode through PlayScene and forgets the
 * sounds made so far. A test then calls Play or PauseBtn and lets frames pass. The shared
 * Time::timeScale links the parts: it is 0 in build mode and in a pause, and physics, the camera's
 * glide and the whistle's delay wait with it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../fixtures/RunRig.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/run/TesterItem.h"

using engine::GameObject;
using engine::Prefs;
using engine::Time;
using engine::Vec3;
using fixtures::LevelRig;
using fixtures::RunRig;
using Call = engine::NullAudioBackend::Call;

namespace {

class RunControl : public ::testing::Test {
protected:
    void SetUp() override {
        // The time scale is static and outlives a test, so one that ended paused would otherwise
        // leave the next one frozen.
        Time::timeScale = 1;
        RunRig::Attach(w);
        LoadLevel(3);
    }
    // A fresh scene whose level has this camera size, in build mode, its train held still
    // with its push set.
    void LoadLevel(float camSize) {
        w.Load([&] {
            rig = RunRig::Build(w);
            // Every level gets the size, so it does not matter which one is current.
            for (game::Level& l : rig.level.levels->levellist) l.cam_size = camSize;
            GameObject* loco = rig.level.locomotive;
            loco->AddComponent<engine::BoxCollider2D>();
            // The push is set from the start and only the hold keeps the train in place. It acts
            // on the locomotive alone; the wagon has to be pulled through its joint.
            loco->GetComponent<engine::ConstantForce2D>()->force = {60, 0};
            loco->AddComponent<game::TesterItem>();
            wagon = w.Object("Wagon", rig.level.holder, {-3, 0, 0});
            LevelRig::Body(wagon, 3);
            wagon->AddComponent<engine::HingeJoint2D>()->SetConnectedBody(loco->GetComponent<engine::Rigidbody2D>());
            wagon->AddComponent<game::TesterItem>();
            // Sits on a child of the wagon and not directly under the train's holder, so that Play
            // can be checked to arm the cars and nothing they carry.
            cargo = w.Object("Cargo", wagon)->AddComponent<game::TesterItem>();
            // Has to come after all bodies are added, as one added later would not be held.
            for (auto* body : rig.level.holder->GetComponentsInChildren<engine::Rigidbody2D>(true)) body->Hold();
            // Two points and three bars: with different counts, mixing up the two holders would
            // show.
            for (int i = 0; i < 2; ++i) Marked(rig.ui->Points_Parent.Get(), "Point");
            for (int i = 0; i < 3; ++i) Marked(rig.ui->Bar_Parent.Get(), "Bar");
        });
        rig.ui->PlayScene();
        // Heard counts from here on, so sounds from loading and from entering build mode do not
        // blur the numbers.
        RunRig::Audio().ClearCalls();
    }
    // The sprite is there so that a bar has something to lose when Play clears it.
    GameObject* Marked(GameObject* holder, const std::string& name) {
        GameObject* obj = w.Object(name, holder);
        obj->AddComponent<engine::SpriteRenderer>()->sprite = std::make_shared<engine::Sprite>();
        return obj;
    }
    // Frames run at 60 a second, and the count is rounded to the nearest whole one: 0.45 s is 27
    // frames.
    void Seconds(double s) { w.Frames(int(std::lround(s * 60))); }
    int Heard(const std::string& source, const std::string& kind) const {
        int n = 0;
        for (const Call& c : RunRig::Audio().Calls()) n += c.source == source && c.kind == kind;
        return n;
    }
    engine::Transform* Cam() const { return rig.ui->Build_cam->transform(); }
    float CamSize() const { return rig.ui->Build_cam->GetComponent<engine::Camera>()->orthographicSize; }

    fixtures::GameWorld w;
    RunRig rig;
    GameObject* wagon = nullptr;
    game::TesterItem* cargo = nullptr;
};

// Level sizes from 3 to 5.5 share the marker Cam5, while 6, 6.5 and 7 have their own. The run size
// is a separate column: 3 grows to 4, 5 stays, and 7 shrinks to 6.5.
TEST_F(RunControl, CameraTableChoosesThePoseAndTheRunSize) {
    struct Case {
        float levelSize;
        const char* marker;
        float runSize;
    };
    for (const Case& c : {Case{3, "Cam5", 4}, Case{4, "Cam5", 4.5f}, Case{5, "Cam5", 5}, Case{5.5f, "Cam5", 5},
                          Case{6, "Cam6", 5.5f}, Case{6.5f, "Cam6_5", 6}, Case{7, "Cam7", 6.5f}}) {
        SCOPED_TRACE(c.levelSize);
        LoadLevel(c.levelSize);
        // Looked up again for each case, since LoadLevel has just replaced the scene.
        GameObject* marker = w.scene().Find(c.marker);
        // Without a turn of its own, the marker could not show that the camera takes over the
        // rotation as well as the position.
        marker->transform()->SetRotation(engine::Quat::Euler(0, 0, 10));
        // Taken before Play, because the first step already moves the camera.
        const Vec3 from = Cam()->position(), to = marker->transform()->position();
        rig.ui->Play();
        w.engine.Frame(0.02);  // one physics step covers a tenth of the way
        EXPECT_EQ(CamSize(), c.runSize);
        EXPECT_NEAR(Cam()->position().x, from.x + (to.x - from.x) * 0.1f, 1e-5);
        EXPECT_NEAR(Cam()->position().y, from.y + (to.y - from.y) * 0.1f, 1e-5);
        // Just past the three seconds of the glide, so the camera must have arrived.
        Seconds(3.1);
        EXPECT_NEAR(Cam()->position().y, to.y, 1e-3);
        EXPECT_NEAR(Cam()->rotation().ZAngle(), 10, 0.05);
    }
}

TEST_F(RunControl, ASizeOutsideTheTableLeavesTheCameraInItsBuildPose) {
    LoadLevel(8);
    const Vec3 from = Cam()->position();
    rig.ui->Play();
    Seconds(1);
    EXPECT_EQ(Cam()->position(), from);
    EXPECT_EQ(CamSize(), 8);
}

TEST_F(RunControl, PlaySwapsTheControlsAndClearsTheBuildMarks) {
    rig.ui->Play();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(rig.ui->game_time);
    EXPECT_FALSE(rig.ui->Money_UI->activeSelf());
    EXPECT_FALSE(rig.ui->Game_Pan->activeSelf());
    EXPECT_TRUE(rig.ui->Game_UI->activeSelf());
    EXPECT_FALSE(rig.level.creator->Back_Btn->activeSelf());
    EXPECT_FALSE(rig.ui->Grid->activeSelf());
    EXPECT_EQ(rig.ui->Dir_Light->shadowStrength, 1);
    EXPECT_EQ(rig.ui->dop_cyl1->transform()->position(), (Vec3{1, 2, -0.541f}));
    EXPECT_EQ(rig.ui->dop_cyl2->transform()->position(), (Vec3{3, 2, -0.541f}));
    // These must stop the test on a wrong count: the loops below would pass without checking
    // anything if the lists were empty.
    ASSERT_EQ(rig.ui->points.size(), 2u);
    ASSERT_EQ(rig.ui->bars.size(), 3u);
    // Points are hidden by a fully transparent colour, bars by losing their sprite, hence two
    // kinds of check.
    for (const auto& p : rig.ui->points) EXPECT_EQ(p->color, (engine::Color{0, 0, 0, 0}));
    for (const auto& b : rig.ui->bars) EXPECT_EQ(b->sprite, nullptr);
    // Only the cars themselves are armed, not what they carry.
    for (const engine::Transform* car : rig.level.holder->transform()->Children())
        EXPECT_TRUE(car->gameObject()->GetComponent<game::TesterItem>()->check_pric);
    EXPECT_FALSE(cargo->check_pric);
    EXPECT_EQ(Heard("TrainMove", "Play"), 1);
}

TEST_F(RunControl, TheTrainStandsUntilPlay) {
    // PlayScene left the clock at 0, which would keep any train still. With it running, only the
    // hold can explain that nothing moves.
    Time::timeScale = 1;  // as in the menu: physics runs
    const float x = rig.level.locomotive->transform()->position().x;
    const float wagonX = wagon->transform()->position().x;
    Seconds(1);
    EXPECT_EQ(rig.level.locomotive->transform()->position().x, x);
    rig.ui->Play();
    Seconds(1);
    EXPECT_GT(rig.level.locomotive->transform()->position().x, x + 0.5f);
    EXPECT_GT(wagon->transform()->position().x, wagonX + 0.5f);  // pulled along by its coupling
}

TEST_F(RunControl, WhistleAfterOneSecondOfRunningTime) {
    rig.ui->Play();
    Seconds(0.5);
    rig.ui->PauseBtn();
    Seconds(2);
    EXPECT_EQ(Heard("Whistle", "PlayOneShot"), 0);
    rig.ui->PauseBtn();
    // The paused seconds do not count: 0.5 + 0.45 = 0.95 s of running is still too early, and the
    // next 0.1 s brings it to 1.05.
    Seconds(0.45);
    EXPECT_EQ(Heard("Whistle", "PlayOneShot"), 0);
    Seconds(0.1);
    EXPECT_EQ(Heard("Whistle", "PlayOneShot"), 1);
}

TEST_F(RunControl, FogShowsForTheThreeSecondsOfTheGlide) {
    rig.ui->Play();
    EXPECT_TRUE(rig.ui->Fog->activeSelf());
    // Looks just before and just after the end, at 2.95 s and 3.05 s.
    Seconds(2.95);
    EXPECT_TRUE(rig.ui->Fog->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(rig.ui->Fog->activeSelf());
}

TEST_F(RunControl, PauseFreezesEitherViewAndResumesIt) {
    rig.ui->PauseBtn();  // in build mode
    EXPECT_TRUE(rig.ui->Pause_Pan->activeSelf());
    EXPECT_EQ(rig.ui->delta, 0);
    rig.ui->PauseBtn();
    EXPECT_FALSE(rig.ui->Pause_Pan->activeSelf());
    EXPECT_EQ(rig.ui->delta, 1);
    // Leaving a pause in build mode must not start the clock: no run has begun, so the movement
    // sound stays off too.
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(Heard("TrainMove", "Play"), 0);

    rig.ui->Play();
    rig.ui->PauseBtn();
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(Heard("TrainMove", "Stop"), 2);  // each pause stops the movement loop
    const Vec3 cam = Cam()->position();
    Seconds(1);
    EXPECT_EQ(Cam()->position(), cam);  // no physics step, no glide
    rig.ui->PauseBtn();
    EXPECT_EQ(Time::timeScale, 1);
    // Once for Play itself and once for resuming the run.
    EXPECT_EQ(Heard("TrainMove", "Play"), 2);
}

TEST_F(RunControl, RunMusicIsQuietOrStaysSilent) {
    rig.ui->music->SetVolume(1);
    rig.ui->Play();
    EXPECT_FLOAT_EQ(rig.ui->music->volume(), 0.1f);

    // With this preference at 1 the music is off: Play has to leave the volume at 0 and not raise
    // it to the 0.1 of a run. It is set before loading, so the new scene starts with it.
    Prefs::SetInt("Music", 1);
    LoadLevel(3);
    rig.ui->music->SetVolume(0);
    rig.ui->Play();
    EXPECT_EQ(rig.ui->music->volume(), 0);
}

}  // namespace
