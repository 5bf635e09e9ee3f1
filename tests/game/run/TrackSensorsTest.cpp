/*
 * Feeds colliders to the trigger handlers of the level's zones, the Destroyer, OffPower and
 * TesterItem, then checks the level state and the recorded sound calls. SetUp builds a fresh rig
 * inside the world's load step and empties the sound record, so a test sees just the calls it
 * caused. Most tests call a handler directly and need no physics; the last one lets a moving body
 * produce the contacts. What a sensor does depends chiefly on the layer of the object that Thing
 * made.
 */
#include <gtest/gtest.h>

#include "../fixtures/RunRig.h"
#include "engine/physics/ConstantForce2D.h"
#include "game/menu/BackMenuTrain.h"
#include "game/run/Destroyer.h"
#include "game/run/OffPower.h"
#include "game/run/TesterItem.h"

using engine::GameObject;
using fixtures::LevelRig;
using fixtures::RunRig;
using Call = engine::NullAudioBackend::Call;
using Calls = std::vector<Call>;

namespace {

class TrackSensors : public ::testing::Test {
protected:
    void SetUp() override {
        // The time scale is static, so a value left by an earlier test would otherwise carry into
        // this one.
        engine::Time::timeScale = 1;
        RunRig::Attach(w);
        w.Load([&] { rig = RunRig::Build(w); });
        // Building the rig may record calls of its own; the tests compare whole lists and must
        // start from an empty one.
        RunRig::Audio().ClearCalls();
    }

    // A thing the sensors meet: its layer, a collider, and a sound source when asked.
    GameObject* Thing(const std::string& name, int layer, bool withSource = false) {
        GameObject* obj = w.Object(name);
        obj->layer = layer;
        obj->AddComponent<engine::BoxCollider2D>();
        // Recorded calls carry the object's name as their source, which is how the tests tell a
        // thing's own sound from "General" or "Bridge".
        if (withSource) obj->AddComponent<engine::AudioSource>();
        return obj;
    }
    static engine::Collider2D* Col(GameObject* obj) { return obj->GetComponent<engine::Collider2D>(); }
    // The fall, water and end zones all answer through an EndGame component, so the zone passed
    // here must carry one.
    static void Enter(GameObject* zone, GameObject* other) { zone->GetComponent<game::EndGame>()->OnTriggerEnter2D(Col(other)); }
    static void Exit(GameObject* zone, GameObject* other) { zone->GetComponent<game::EndGame>()->OnTriggerExit2D(Col(other)); }
    static Calls Heard() { return RunRig::Audio().Calls(); }

    fixtures::GameWorld w;
    RunRig rig;
};

// Layer 9 loses the level, layers 7 and 12 pass in silence, and layer 6 makes the crash sound.
TEST_F(TrackSensors, FallZoneLosesOnATrainCarOnceAndSoundsAFallingRoad) {
    GameObject* car = Thing("Car", 9);
    GameObject* second = Thing("Second", 9);
    Enter(rig.fallZone, car);
    EXPECT_TRUE(rig.level.levels->level_loss);
    EXPECT_TRUE(rig.ui->LossPan->activeSelf());
    Enter(rig.fallZone, second);  // the second report changes nothing
    // The whole record is compared after both cars, so a second "lose_game" would fail here.
    EXPECT_EQ(Heard(), (Calls{{"General", "Play", "lose_game", 1, false}}));

    RunRig::Audio().ClearCalls();
    Enter(rig.fallZone, Thing("Strut", 7));
    Enter(rig.fallZone, Thing("Cargo", 12));
    EXPECT_TRUE(Heard().empty());
    Enter(rig.fallZone, Thing("Road", 6));
    EXPECT_EQ(Heard(), (Calls{{"Bridge", "Play", "bridge_crash_clip", 1, false}}));
}

// Layers 6 and 7 move the render queue from 2000 to 3001, while 9, 12 and 13 leave it alone. The
// sound needs a source on the sinking thing: "Silent" is a car without one, and it does not even
// stop the train's movement sound.
TEST_F(TrackSensors, WaterSurfaceReordersTheWaterAndSoundsWhatSinks) {
    struct Case {
        const char* name;
        int layer;
        bool source;
        bool reorders;
        Calls calls;
    };
    // Lists are compared in order, so the movement sound has to stop before the crash is heard.
    const Call stopMove{"TrainMove", "Stop", "", 1, false};
    const std::vector<Case> cases{
        {"Road", 6, true, true, {{"Road", "SetVolume", "", 0.1f, false}, {"Road", "PlayOneShot", "train_crash_clip", 0.1f, false}}},
        {"Strut", 7, false, true, {}},
        {"Car", 9, true, false, {stopMove, {"Car", "SetVolume", "", 0.1f, false}, {"Car", "PlayOneShot", "train_crash_clip", 0.1f, false}}},
        {"Silent", 9, false, false, {}},
        {"Cargo", 12, true, false, {stopMove, {"Cargo", "SetVolume", "", 0.1f, false}, {"Cargo", "PlayOneShot", "train_crash_clip", 0.1f, false}}},
        {"Menu", 13, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the 3001 left by a reordering case would show up in the next case.
        rig.water->material.renderQueue = 2000;
        RunRig::Audio().ClearCalls();
        Enter(rig.waterZone, Thing(c.name, c.layer, c.source));
        EXPECT_EQ(rig.water->material.renderQueue, c.reorders ? 3001 : 2000);
        EXPECT_EQ(Heard(), c.calls);
    }
    EXPECT_FALSE(rig.level.levels->level_loss);  // the water decides nothing
}

// Arrival is counted on leaving: a car entering the end zone and cargo on layer 12 leaving it both
// keep the count at 0.
TEST_F(TrackSensors, EveryTrainCarLeavingTheEndZoneCountsAnArrival) {
    GameObject* car = Thing("Car", 9);
    auto* item = car->AddComponent<game::TesterItem>();
    Enter(rig.endZone, car);
    Exit(rig.endZone, Thing("Cargo", 12));
    EXPECT_EQ(rig.level.levels->level_end_count, 0);
    Exit(rig.endZone, car);
    EXPECT_TRUE(item->Level_End);
    Exit(rig.endZone, car);  // the same car twice counts twice
    EXPECT_EQ(rig.level.levels->level_end_count, 2);
    // The same exit handler on another zone must not count, so the total stays at 2.
    Exit(rig.fallZone, car);
    EXPECT_EQ(rig.level.levels->level_end_count, 2);
}

// Layer 9 goes on entering and layer 13 on leaving; the two opposite pairings must survive.
TEST_F(TrackSensors, DestroyerTakesTrainCarsInAndMenuCarsOut) {
    GameObject* zone = w.Object("Destroyer");
    auto* destroyer = zone->AddComponent<game::Destroyer>();
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
    engine::Ref<GameObject> car = Thing("Car", 9), menuCar = Thing("MenuCar", 13);
    engine::Ref<GameObject> leavingCar = Thing("LeavingCar", 9), enteringMenuCar = Thing("EnteringMenuCar", 13);
    destroyer->OnTriggerEnter2D(Col(car.Get()));
    destroyer->OnTriggerExit2D(Col(menuCar.Get()));
    destroyer->OnTriggerExit2D(Col(leavingCar.Get()));
    destroyer->OnTriggerEnter2D(Col(enteringMenuCar.Get()));
    w.Frames(1);
    EXPECT_FALSE(car);
    EXPECT_FALSE(menuCar);
    EXPECT_TRUE(leavingCar);
    EXPECT_TRUE(enteringMenuCar);
}

// The force of 140 survives the water and end zones and drops to zero at the fall zone, the one of
// the three that cuts it.
TEST_F(TrackSensors, PushStopsOnlyAtAColliderTaggedOffPower) {
    auto* force = rig.level.locomotive->GetComponent<engine::ConstantForce2D>();
    force->force = {140, 0};
    auto* cut = rig.level.locomotive->AddComponent<game::OffPower>();
    cut->const_force = force;
    cut->OnTriggerEnter2D(Col(rig.waterZone));
    cut->OnTriggerEnter2D(Col(rig.endZone));
    EXPECT_EQ(force->force, (engine::Vec2{140, 0}));
    cut->OnTriggerEnter2D(Col(rig.fallZone));
    EXPECT_EQ(force->force, (engine::Vec2{0, 0}));
}

// The child count includes the lead car itself: 1 after the end zone, 2 after the water line, and
// still 2 once the lead is on layer 9.
TEST_F(TrackSensors, MenuCarAtTheWaterLineAsksForTheNextCar) {
    GameObject* backdrop = w.Object("Backdrop");
    auto* train = backdrop->AddComponent<game::BackMenuTrain>();
    train->Awake();
    train->Testers_parent = w.Object("MenuCars");
    GameObject* lead = Thing("Lead", 13);
    lead->transform()->SetParent(train->Testers_parent->transform());
    GameObject* menuCarTemplate = w.Template("MenuCar");
    menuCarTemplate->AddComponent<game::TesterItem>();
    // With a single template in the list, whichever entry is picked must be this one.
    train->vagons = {menuCarTemplate};
    auto* item = lead->AddComponent<game::TesterItem>();

    item->OnTriggerEnter2D(Col(rig.endZone));
    EXPECT_EQ(train->Testers_parent->transform()->childCount(), 1u);
    item->OnTriggerEnter2D(Col(rig.waterZone));
    EXPECT_EQ(train->Testers_parent->transform()->childCount(), 2u);
    lead->layer = 9;  // a level's car never asks
    item->OnTriggerEnter2D(Col(rig.waterZone));
    EXPECT_EQ(train->Testers_parent->transform()->childCount(), 2u);
}

// The sensors hear real contacts: a car sliding along the ground through the end zone, then
// dropping past the water line into the fall zone. Its wagon never comes: the fall loses.
TEST_F(TrackSensors, RealContactsReachTheSensors) {
    // A wagon still to come keeps one arrival from winning, so the later fall can lose.
    rig.level.levels->levellist[0].vagons = {w.Template("Wagon")};
    GameObject* ground = w.Object("Ground", nullptr, {0, -1, 0});
    LevelRig::Body(ground, 1)->SetBodyType(engine::RigidbodyType2D::Static);
    // The ground spans x from -12 to 12 with its top at -0.5, exactly under a car of height 1 at y
    // 0. Starting at x 6, the car has 6 units left before the edge.
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({24, 1});
    GameObject* car = w.Object("Car", nullptr, {6, 0, 0});
    car->layer = 9;
    LevelRig::Body(car, 2)->SetVelocity({8, 0});
    car->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    car->AddComponent<engine::AudioSource>();
    // The frame limit ends the loop even if the car gets stuck; the checks below then fail instead
    // of the test hanging.
    for (int i = 0; i < 300 && car->transform()->position().y > -16; ++i) w.Frames(1);
    EXPECT_EQ(rig.level.levels->level_end_count, 1);
    EXPECT_FALSE(rig.level.levels->level_win);
    EXPECT_TRUE(rig.level.levels->level_loss);
    // Heard returns a copy, so begin and end must come from one stored list. The run also records
    // other sounds, hence a search and not a full comparison.
    const Calls calls = Heard();
    EXPECT_NE(std::find(calls.begin(), calls.end(), Call{"Car", "PlayOneShot", "train_crash_clip", 0.1f, false}),
              calls.end());
}

}  // namespace
