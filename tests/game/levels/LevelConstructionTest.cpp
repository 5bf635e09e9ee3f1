/*
 * Builds levels in a small rigged scene and checks what build_lvl leaves there: banks and water,
 * anchor points, the train with its loads and couplings, scenery and budget. A test adds its
 * objects through the callback of Load, may then alter the level's entry, and calls build_lvl
 * before looking at the scene. Wagon slots are removed only at the end of a frame, so tests that
 * look at the loads run a frame first. The point registry, the fixed cargo picks and the
 * preferences live outside the rig, so they can carry values from one build to the next.
 */
#include <gtest/gtest.h>

#include "../fixtures/LevelRig.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/levels/CargoDraw.h"
#include "game/levels/TrainAssembly.h"
#include "game/menu/BackMenuTrain.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using fixtures::LevelRig;
using game::GameManager;
using game::Point;

namespace {

class LevelConstruction : public ::testing::Test {
protected:
    // The extra callback runs last but still inside the load, when the rig and its three levels
    // exist, so it can add objects and set wagons on a level in the same go.
    void Load(const std::function<void()>& extra = [] {}) {
        w.Load([&] {
            rig = LevelRig::Build(w);
            rig.Catalogue(3);
            extra();
        });
    }
    // Returns the entry itself, not a copy, so a change made here reaches the next build_lvl.
    game::Level& Level(int i) { return rig.levels->levellist[size_t(i)]; }
    Vec3 Pos(const engine::Ref<GameObject>& obj) const { return obj->transform()->position(); }
    // A menu backdrop with two scenery pieces and the road of the second scenery hidden.
    GameObject* Backdrop() {
        GameObject* backdrop = w.Object("MenuTrain");
        auto* train = backdrop->AddComponent<game::BackMenuTrain>();
        train->Sucha_Parent1 = w.Object("Pieces", backdrop);
        w.Object("Piece0", train->Sucha_Parent1.Get());
        w.Object("Piece1", train->Sucha_Parent1.Get());
        train->Road2 = w.Object("Road2", backdrop);
        // Starts hidden, so finding it active later proves that the build switched it on.
        train->Road2->SetActive(false);
        return train->Road2.Get();
    }

    // Declared before the rig, so it is destroyed after it and outlives the rig's references to
    // its objects.
    fixtures::GameWorld w;
    LevelRig rig;
};

// A camera size with the placement expected for it. The scale holds for the water's x and z; its y
// scale stays at 0.3.
struct LayoutCase {
    float camSize;
    Vec3 left, right;
    float waterY, waterScale;
    Vec3 middle;
    bool leftOn, rightOn, middleOn;
};

// Joins the scene fixture with the row parameter, so the test below runs once for each LayoutCase
// on a freshly loaded scene.
class CameraSizeLayout : public LevelConstruction, public ::testing::WithParamInterface<LayoutCase> {};

// The authored placement (water at y 0, scale 1; middle point at (1, 1, 0.5)) shows where a
// row leaves something alone.
INSTANTIATE_TEST_SUITE_P(
    EveryRowAndOneOutside, CameraSizeLayout,
    ::testing::Values(LayoutCase{3, {-6, -1, 0}, {3, -1, 0}, -1.2f, 4, {0, 0, 0.5f}, false, false, false},
                      LayoutCase{4, {-7, -2, 0}, {4, -2, 0}, -2.2f, 4.5f, {0, 0, 0.5f}, false, false, false},
                      LayoutCase{5, {-8, -3, 0}, {5, -3, 0}, -3.2f, 5, {0, 0, 0.5f}, false, false, false},
                      LayoutCase{5.5f, {-9, -4, 0}, {6, -4, 0}, -3.7f, 5, {0, -3, 0.5f}, false, false, true},
                      LayoutCase{6, {-10, -4, 0}, {7, -4, 0}, -4.2f, 5, {0, 0, 0.5f}, true, true, false},
                      LayoutCase{6.5f, {-11, -5, 0}, {8, -5, 0}, -4.7f, 5.5f, {0, -4, 0.5f}, true, true, true},
                      LayoutCase{7, {-12, -5, 0}, {9, -5, 0}, -5.2f, 6, {0, -4, 0.5f}, true, true, true},
                      LayoutCase{4.5f, {-20, 0, 0}, {20, 0, 0}, 0, 1, {1, 1, 0.5f}, false, false, false}));

TEST_P(CameraSizeLayout, PlacesBanksWaterAndExtraPoints) {
    const LayoutCase& c = GetParam();
    Load();
    // The size must be set before the build, which picks the row by it. 4.5 matches no row, so the
    // banks stay at -20 and 20 and the water keeps height 0 and scale 1.
    Level(1).cam_size = c.camSize;
    rig.levels->build_lvl(1);

    game::LevelManager& lm = *rig.levels;
    EXPECT_EQ(Pos(lm.Left_Side), c.left);
    EXPECT_EQ(Pos(lm.Right_Side), c.right);
    EXPECT_EQ(Pos(lm.Water), (Vec3{1, c.waterY, 2}));  // x and z stay
    // The water grows in width and depth but not in thickness: size 3 gives 4, 0.3, 4.
    EXPECT_EQ(lm.Water->transform()->localScale(), (Vec3{c.waterScale, 0.3f, c.waterScale}));
    EXPECT_EQ(Pos(lm.Middle_Point), c.middle);
    // The left and right points come on from size 6 upwards. The middle one does not follow the
    // size evenly: on at 5.5, off at 6, on again at 6.5 and 7.
    EXPECT_EQ(lm.Left_Point->activeSelf(), c.leftOn);
    EXPECT_EQ(lm.Right_Point->activeSelf(), c.rightOn);
    EXPECT_EQ(lm.Middle_Point->activeSelf(), c.middleOn);
}

TEST_F(LevelConstruction, LayoutNeverSwitchesAnExtraPointOff) {
    // The row for size 3 expects this point off when it starts off. Started on, it stays on,
    // because a row can switch an extra point on but leaves it alone otherwise.
    Load([&] { rig.levels->Middle_Point->SetActive(true); });
    Level(0).cam_size = 3;
    rig.levels->build_lvl(0);
    EXPECT_TRUE(rig.levels->Middle_Point->activeSelf());
}

TEST_F(LevelConstruction, AdditionalPointsFollowTheLevel) {
    Load([&] {
        // The two points start in different states, the left with its Point component disabled and
        // the right already active. The build has to set both the object and the component, or one
        // of them fails.
        rig.levels->Dop_Left_point->GetComponent<Point>()->SetEnabled(false);
        rig.levels->Dop_Right_point->SetActive(true);
    });
    Level(0).dop_points = true;
    rig.levels->build_lvl(0);
    for (const auto& dop : {rig.levels->Dop_Left_point, rig.levels->Dop_Right_point}) {
        EXPECT_TRUE(dop->activeSelf());
        EXPECT_TRUE(dop->GetComponent<Point>()->enabled());
    }

    // Built in the same scene, where level 0 has just switched both points on, so here they must
    // be switched off actively.
    Level(1).dop_points = false;
    rig.levels->build_lvl(1);
    EXPECT_FALSE(rig.levels->Dop_Left_point->activeSelf());
    EXPECT_FALSE(rig.levels->Dop_Right_point->activeSelf());
}

TEST_F(LevelConstruction, StartPointsFillTheRegistryFirstOneWins) {
    GameObject *first = nullptr, *twin = nullptr, *hiddenBank = nullptr, *underHidden = nullptr, *deep = nullptr,
               *off = nullptr;
    Load([&] {
        // The bank's offset matters: a point at local (1, 2) under a bank at (-4, 0) is registered
        // at (-3, 2), its place in the world.
        GameObject* bank = w.Object("Bank", nullptr, {-4, 0, 0});
        first = LevelRig::AnchorPoint(w, "First", bank, {1, 2, 0});
        // Shares its place with First and comes after it in the list, so it finds the key taken.
        twin = LevelRig::AnchorPoint(w, "Twin", bank, {1, 2, 0});
        hiddenBank = w.Object("HiddenBank");
        underHidden = LevelRig::AnchorPoint(w, "UnderHidden", hiddenBank, {7, 7, 0});
        // Hiding the direct parent is enough to keep UnderHidden out, although the point's own
        // flag is untouched.
        hiddenBank->SetActive(false);
        // Only the parent's own flag counts, not the grandparent's.
        GameObject* outer = w.Object("Outer");
        GameObject* inner = w.Object("Inner", outer);
        deep = LevelRig::AnchorPoint(w, "Deep", inner, {5, 0, 0});
        outer->SetActive(false);
        off = LevelRig::AnchorPoint(w, "Off", bank, {9, 9, 0}, false);
        for (GameObject* p : {first, twin, underHidden, deep, off}) p->tag = "StartPoint";
        rig.levels->Start_points = {first, twin, underHidden, deep, off};
    });
    GameManager::AllPoints.emplace(Vec2{40, 40}, nullptr);  // left over from an earlier level

    rig.levels->build_lvl(0);

    auto& reg = GameManager::AllPoints;
    // Two entries remain from five points: Twin shares a key with First, UnderHidden has a hidden
    // parent and Off is passed over. The entry at (40, 40) is gone as well, so the registry is
    // emptied before it is filled.
    ASSERT_EQ(reg.size(), 2u);
    EXPECT_EQ(reg.at(Vec2{-3, 2}).Get(), first->GetComponent<Point>());
    // Losing the place in the registry does not cost the twin its ID, which is set all the same.
    EXPECT_EQ(twin->GetComponent<Point>()->PointID, (Vec2{-3, 2}));
    EXPECT_EQ(reg.at(Vec2{5, 0}).Get(), deep->GetComponent<Point>());
    // A skipped point is not given an ID either: it stays at (0, 0) instead of taking its position
    // (7, 7).
    EXPECT_EQ(underHidden->GetComponent<Point>()->PointID, (Vec2{0, 0}));
    EXPECT_EQ(off->GetComponent<Point>()->PointID, (Vec2{0, 0}));
}

TEST_F(LevelConstruction, WagonsStandBehindTheLocomotiveAndCouple) {
    Load([&] {
        // The last argument is the wagon's own height offset. One is above and one below zero, to
        // show that the sign is kept.
        Level(0).vagons = {LevelRig::Wagon(w, "Flat", 3, 0, 0.25f), LevelRig::Wagon(w, "Flat2", 3, 0, -0.5f)};
    });
    rig.levels->build_lvl(0);

    engine::Transform* train = rig.holder->transform();
    // The holder's children stand in train order with the locomotive first, and the tests rely on
    // this to find wagon n at child n.
    ASSERT_EQ(train->childCount(), 3u);
    const Vec3 head = train->GetChild(0)->position();
    const Vec3 first = train->GetChild(1)->position();
    const Vec3 second = train->GetChild(2)->position();
    // The step behind the locomotive is 3.45, longer than the 3.15 between two wagons of the same
    // length.
    EXPECT_FLOAT_EQ(first.x, head.x - 3.45f);
    EXPECT_FLOAT_EQ(second.x, first.x - 3.15f);
    EXPECT_FLOAT_EQ(first.y, 1.25f);   // the holder's height plus the wagon's own offset
    EXPECT_FLOAT_EQ(second.y, 0.5f);
    EXPECT_EQ(first.z, 0.f);
    // Starts at 1 because the locomotive has nothing ahead of it. Each hinge sits on the rear car
    // and points to the body of the car in front.
    for (size_t i = 1; i < 3; ++i) {
        auto* coupling = train->GetChild(i)->gameObject()->GetComponent<engine::HingeJoint2D>();
        EXPECT_EQ(coupling->connectedBody().Get(), train->GetChild(i - 1)->gameObject()->GetComponent<engine::Rigidbody2D>());
    }
}

TEST_F(LevelConstruction, WagonsTakeVehiclesByTheirSlots) {
    std::shared_ptr<engine::Sprite> paint = std::make_shared<engine::Sprite>();
    GameObject *heavy = nullptr, *light = nullptr;
    Load([&] {
        heavy = LevelRig::Vehicle(w, "Tank", 0.75f);
        light = LevelRig::Vehicle(w, "Car", 0.5f);
        // One vehicle and one paint in each list leave the draw no choice, so the outcome is the
        // same on every run.
        rig.levels->vehiclelist_weight = {{heavy, {paint}}};
        rig.levels->vehiclelist = {{light, {paint}}};
        Level(0).vagons = {LevelRig::Wagon(w, "One", 1, 1), LevelRig::Wagon(w, "Two", 1, 2),
                           LevelRig::Wagon(w, "Three", 1, 3)};
    });
    rig.levels->build_lvl(0);
    w.Frames();  // the slots go at the end of the frame

    engine::Transform* train = rig.holder->transform();
    // Lists a car's children in order, which shows both what was loaded and whether the slots are
    // gone.
    auto names = [](engine::Transform* car) {
        std::vector<std::string> out;
        for (auto* c : car->Children()) out.push_back(c->gameObject()->name);
        return out;
    };
    // The number of slots decides the list: one slot takes from the heavy vehicles, two take from
    // the light ones, and three are left unfilled with their slots in place.
    EXPECT_EQ(names(train->GetChild(1)), (std::vector<std::string>{"Tank"}));
    EXPECT_EQ(names(train->GetChild(2)), (std::vector<std::string>{"Car", "Car"}));
    EXPECT_EQ(names(train->GetChild(3)), (std::vector<std::string>{"Slot0", "Slot1", "Slot2"}));

    engine::Transform* tank = train->GetChild(1)->GetChild(0);
    EXPECT_EQ(tank->localPosition(), (Vec3{-0.5f, 0.75f, 0}));  // slot 0's x, the vehicle's own height
    EXPECT_EQ(tank->gameObject()->GetComponent<engine::MeshRenderer>()->material.mainTexture, paint);
    EXPECT_FLOAT_EQ(train->GetChild(2)->GetChild(1)->localPosition().x, 0.5f);  // slot 1's x
}

// The level checker fixes the loads: a kind is a distinct vehicle (the heavy list names the
// truck twice), the picks go in train order, and every order of the drawn slots is listed.
TEST_F(LevelConstruction, FixedLoadsGoByKindAndEveryOrderIsListed) {
    using game::CargoDraw;
    Load([&] {
        GameObject* truck = LevelRig::Vehicle(w, "Truck", 0.75f);
        // Truck is kind 0 and Tank kind 1. The second truck entry adds no kind of its own, so this
        // list offers two kinds, not three.
        rig.levels->vehiclelist_weight = {{truck, {}}, {LevelRig::Vehicle(w, "Tank", 0.75f), {}}, {truck, {}}};
        rig.levels->vehiclelist = {{LevelRig::Vehicle(w, "Car", 0.5f), {}}, {LevelRig::Vehicle(w, "Crate", 0.5f), {}}};
        Level(0).vagons = {LevelRig::Wagon(w, "One", 1, 1), LevelRig::Wagon(w, "Two", 1, 2)};
    });
    // One pick per slot from the front of the train: heavy kind 1 is the Tank, then light kind 1
    // the Crate and light kind 0 the Car.
    CargoDraw::Fix({1, 1, 0});
    rig.levels->build_lvl(0);
    w.Frames();
    const std::vector<CargoDraw::Slot> slots = CargoDraw::Drawn();
    // The picks outlive the scene, so they are emptied here, ahead of the first ASSERT, which
    // could end the test early and leave them set for another.
    CargoDraw::Fix({});

    engine::Transform* train = rig.holder->transform();
    EXPECT_EQ(train->GetChild(1)->GetChild(0)->gameObject()->name, "Tank");
    EXPECT_EQ(train->GetChild(2)->GetChild(0)->gameObject()->name, "Crate");
    EXPECT_EQ(train->GetChild(2)->GetChild(1)->gameObject()->name, "Car");
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].kinds, (std::vector<std::string>{"Truck", "Tank"}));
    const std::vector<CargoDraw::Order> orders = CargoDraw::Orders(slots);
    // Three slots with two kinds each give 2 * 2 * 2 = 8 orders. They count up with the last slot
    // changing fastest, so the second is 0, 0, 1 and the last 1, 1, 1.
    ASSERT_EQ(orders.size(), 8u);
    EXPECT_EQ(orders[1], (CargoDraw::Order{0, 0, 1}));
    // After the build a slot's kind holds what was drawn for it, so the drawn kinds together form
    // an order that can be named.
    EXPECT_EQ(CargoDraw::Name(slots, {slots[0].kind, slots[1].kind, slots[2].kind}), "Tank Crate Car");
    EXPECT_EQ(CargoDraw::Name(slots, orders.back()), "Tank Crate Crate");
}

TEST_F(LevelConstruction, PushAndCouplingStrengthComeFromTheCountedMasses) {
    Load([&] {
        // Head: 5, plus a body one level down (2) and one two levels down (not counted).
        GameObject* cab = w.Object("Cab", rig.locomotive);
        LevelRig::Body(cab, 2);
        LevelRig::Body(w.Object("Roof", cab), 100);
        // Wagon: 1, plus its one slot's body (1.5), destroyed but still there this frame, plus
        // the vehicle put on it (0.5).
        GameObject* wagon = LevelRig::Wagon(w, "One", 1, 1);
        LevelRig::Body(wagon->transform()->GetChild(0)->gameObject(), 1.5f);
        GameObject* vehicle = LevelRig::Vehicle(w, "Car", 0.5f);
        LevelRig::Body(vehicle, 0.5f);
        // Put in the heavy list because the wagon has a single slot.
        rig.levels->vehiclelist_weight = {{vehicle, {}}};
        Level(0).vagons = {wagon};
    });
    rig.levels->build_lvl(0);

    // Four units of force for each unit of counted mass, plus a fixed 100. Had the roof been
    // counted, its mass of 100 would have added another 400.
    const float push = 4 * (5 + 2 + 1 + 1.5f + 0.5f) + 100;
    EXPECT_EQ(rig.locomotive->GetComponent<engine::ConstantForce2D>()->force, (Vec2{push, 0}));
    auto* coupling = rig.holder->transform()->GetChild(1)->gameObject()->GetComponent<engine::HingeJoint2D>();
    // The coupling bears 300 more than the push, so its strength grows with the weight of the
    // train.
    EXPECT_FLOAT_EQ(coupling->breakForce(), push + 300);
    EXPECT_FLOAT_EQ(push, 140);  // a counted mass of 10
    EXPECT_FLOAT_EQ(coupling->breakForce(), 440);
}

TEST_F(LevelConstruction, TrainStandsStillThroughMenuAndBuildMode) {
    // The other tests do without a physics world; here it is added so that the frames below have
    // something that could move the train.
    w.engine.Add<engine::PhysicsWorld>();
    Load([&] {
        GameObject* vehicle = LevelRig::Vehicle(w, "Car", 0.5f);
        LevelRig::Body(vehicle, 0.5f);
        rig.levels->vehiclelist_weight = {{vehicle, {}}};
        Level(0).vagons = {LevelRig::Wagon(w, "One", 1, 1)};
    });
    rig.levels->build_lvl(0);
    engine::Transform* wagon = rig.holder->transform()->GetChild(1);
    const Vec3 head = rig.locomotive->transform()->position(), tail = wagon->position();
    w.Frames(60);  // a second of menu time, gravity and push included
    EXPECT_EQ(rig.locomotive->transform()->position(), head);
    EXPECT_EQ(wagon->position(), tail);
    // The search goes down from the holder, so the loaded vehicle has to be held as well as the
    // locomotive and the wagon.
    for (auto* body : rig.holder->GetComponentsInChildren<engine::Rigidbody2D>()) EXPECT_TRUE(body->heldStill());
}

TEST_F(LevelConstruction, SceneryBudgetAndLoadingScreen) {
    auto road0 = std::make_shared<engine::Sprite>(), road1 = std::make_shared<engine::Sprite>();
    GameObject *parentA = nullptr, *parentB = nullptr, *asphalt = nullptr, *gravel = nullptr, *road2 = nullptr;
    Load([&] {
        game::LevelManager& lm = *rig.levels;
        parentA = w.Object("SceneryA");
        parentB = w.Object("SceneryB");
        for (int i = 0; i < 3; ++i) {
            w.Object("A" + std::to_string(i), parentA);
            w.Object("B" + std::to_string(i), parentB);
        }
        lm.Sucha_Parent1 = parentA;
        lm.Sucha_Parent2 = parentB;
        asphalt = w.Template("Asphalt");
        gravel = w.Template("Gravel");
        engine::Material sand;
        sand.color = {0.9f, 0.8f, 0.5f, 1};
        // The two places differ in bar, material and road picture, so each check below can tell
        // place 1 from place 0.
        lm.placelist = {{asphalt, {}, road0, road0}, {gravel, sand, road1, road1}};
        lm.back_gr_mesh = w.Object("Back")->AddComponent<engine::MeshRenderer>();
        lm.back_grad = w.Object("Grad")->AddComponent<engine::Image>();
        lm.Road_image = w.Object("RoadImage")->AddComponent<engine::Image>();
        // The first bar starts as the road of place 0, and the build must replace it with that of
        // the chosen place.
        rig.creator->Bars = {asphalt, w.Template("Wood")};
        road2 = Backdrop();
        Level(2).budget = 750;
        Level(2).vagons = {LevelRig::Wagon(w, "Flat", 1, 0)};
    });
    // Set after the load, so FillLevelList has to be called by hand before the build for the new
    // index to count.
    engine::Prefs::SetInt("CurSucha", 1);
    rig.levels->FillLevelList();  // takes the scenery index
    rig.levels->build_lvl(2);

    EXPECT_EQ(rig.levels->Cur_Level, 2);
    // The same index picks the piece in both parents: of three children, number 1 is shown and the
    // others are hidden.
    for (GameObject* parent : {parentA, parentB})
        for (int i = 0; i < 3; ++i) EXPECT_EQ(parent->transform()->GetChild(size_t(i))->gameObject()->activeSelf(), i == 1);
    EXPECT_EQ(rig.creator->Bars[0].Get(), gravel);
    // The bar about to be drawn has to change along with the list, or drawing would go on with the
    // old road.
    EXPECT_EQ(rig.creator->BarToInstantiate.Get(), gravel);
    EXPECT_EQ(rig.levels->back_gr_mesh->material.color, (engine::Color{0.9f, 0.8f, 0.5f, 1}));
    EXPECT_EQ(rig.levels->back_grad->sprite, road1);
    EXPECT_EQ(rig.levels->Road_image->sprite, road1);
    EXPECT_TRUE(road2->activeSelf());  // the menu backdrop follows the scenery
    // The level's budget sets both the full sum and the money left to spend.
    EXPECT_EQ(rig.money->LevelBudget, 750.f);
    EXPECT_EQ(rig.money->CurrentBudget, 750.f);
    EXPECT_FALSE(rig.loadingPan->activeSelf());
}

TEST_F(LevelConstruction, LevelWithoutWagonsStillDressesTheBackdrop) {
    GameObject* road2 = nullptr;
    Load([&] { road2 = Backdrop(); });
    engine::Prefs::SetInt("CurSucha", 1);
    rig.levels->FillLevelList();
    // Level 0 was given no wagons, so this build has no train to assemble behind the locomotive,
    // and the scenery must be dressed all the same.
    rig.levels->build_lvl(0);
    EXPECT_TRUE(road2->activeSelf());
    // The locomotive alone has a mass of 5, which gives a push of 120, so the push is set without
    // wagons too.
    EXPECT_EQ(rig.locomotive->GetComponent<engine::ConstantForce2D>()->force, (Vec2{4 * 5 + 100, 0}));
}

}  // namespace
