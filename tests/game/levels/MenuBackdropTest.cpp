/*
 * Checks the moving backdrop of the menu: the choice of scenery, the cars added at the tail and
 * the rolling of a car. The fixture builds two holders with matching pieces, two roads, a
 * background and one parked car. A scenery number picks the child to show in both holders and the
 * entry of the level manager's place list that colours the background. CreateVagon adds its car
 * under Testers_parent.
 */
#include <gtest/gtest.h>

#include "../fixtures/LevelRig.h"
#include "game/menu/BackMenuTrain.h"
#include "game/menu/GoVagonMenu.h"

using engine::GameObject;
using engine::Vec3;
using fixtures::LevelRig;
using game::BackMenuTrain;

namespace {

class MenuBackdrop : public ::testing::Test {
protected:
    void SetUp() override {
        w.Load([&] {
            rig = LevelRig::Build(w);
            GameObject* menu = w.Object("Menu");
            train = menu->AddComponent<BackMenuTrain>();
            // The loop goes over the addresses of both members, so each holder gets the same three
            // pieces under the same indices.
            for (GameObject** holder : {&pieces1, &pieces2}) {
                *holder = w.Object("Pieces", menu);
                for (int i = 0; i < 3; ++i) w.Object("Piece" + std::to_string(i), *holder);
            }
            train->Sucha_Parent1 = pieces1;
            train->Sucha_Parent2 = pieces2;
            train->Road1 = w.Object("Road1", menu);
            train->Road2 = w.Object("Road2", menu);
            train->mesh_backgr = w.Object("Back", menu)->AddComponent<engine::MeshRenderer>();
            // Each place has its own shade of grey, so the red channel alone tells which one was
            // used.
            for (float shade : {0.2f, 0.4f, 0.6f}) {
                game::PlaceItem place;
                place.back_such.color = {shade, shade, shade, 1};
                rig.levels->placelist.push_back(place);
            }
            // Filled while the scene is being built, because the backdrop copies the list when it
            // starts.
            rig.levels->vehiclelist = {{LevelRig::Vehicle(w, "Car", 0.5f), {}}};
            rig.levels->vehiclelist_weight = {{LevelRig::Vehicle(w, "Tank", 0.7f), {}}};
            train->Testers_parent = w.Object("MenuCars", menu, {0, 2, 0});
            // Its place is relative to the holder at height 2, so the car stands at (-1, 2) in the
            // world.
            w.Object("FirstCar", train->Testers_parent.Get(), {-1, 0, 0});
        });
    }
    std::vector<bool> Shown(GameObject* holder) const {
        std::vector<bool> out;
        for (auto* c : holder->transform()->Children()) out.push_back(c->gameObject()->activeSelf());
        return out;
    }

    fixtures::GameWorld w;
    LevelRig rig;
    BackMenuTrain* train = nullptr;
    GameObject *pieces1 = nullptr, *pieces2 = nullptr;
};

TEST_F(MenuBackdrop, SceneryChoiceShowsItsPiecesRoadAndBackground) {
    struct Case {
        int scenery;
        std::vector<bool> pieces;
        bool road2;
        float shade;
    };
    // Scenery 1 comes first, as it alone uses the second road; the next choice then has to switch
    // the road back and hide the piece shown before.
    for (const Case& c : {Case{1, {false, true, false}, true, 0.4f}, Case{0, {true, false, false}, false, 0.2f},
                          Case{2, {false, false, true}, false, 0.6f}}) {
        train->Sucha_Choose(c.scenery);
        EXPECT_EQ(Shown(pieces1), c.pieces) << c.scenery;
        EXPECT_EQ(Shown(pieces2), c.pieces) << c.scenery;
        EXPECT_EQ(train->Road2->activeSelf(), c.road2) << c.scenery;
        EXPECT_EQ(train->Road1->activeSelf(), !c.road2) << c.scenery;
        EXPECT_EQ(train->mesh_backgr->material.color.r, c.shade) << c.scenery;
    }
}

TEST_F(MenuBackdrop, NewCarsJoinTheTailLoadedFromTheSharedLists) {
    ASSERT_EQ(train->vehiclelist.size(), 1u);  // taken from the level manager at start
    // The list offers one wagon, so whichever way CreateVagon picks, the result is known. Its 0.3
    // is added to the holder's height of 2 in the check below.
    train->vagons = {LevelRig::Wagon(w, "Flat", 1, 2, 0.3f)};
    engine::Transform* cars = train->Testers_parent->transform();

    train->CreateVagon();
    w.Frames();
    ASSERT_EQ(cars->childCount(), 2u);
    engine::Transform* added = cars->GetChild(1);
    EXPECT_FLOAT_EQ(added->position().x, -1 - 3.3f);
    EXPECT_FLOAT_EQ(added->position().y, 2.3f);
    ASSERT_EQ(added->childCount(), 2u);
    // Both loads come from vehiclelist; the "Tank" of the weight list must not turn up.
    EXPECT_EQ(added->GetChild(0)->gameObject()->name, "Car");
    EXPECT_EQ(added->GetChild(1)->gameObject()->name, "Car");

    train->count_vag = 1;
    train->CreateVagon();
    EXPECT_FLOAT_EQ(cars->GetChild(2)->position().x, added->position().x);
}

TEST_F(MenuBackdrop, MenuCarRollsAlongItsOwnAxes) {
    GameObject* car = train->Testers_parent->transform()->GetChild(0)->gameObject();
    // A quarter turn points the car's own x axis up in the world. Rolling along it raises y by 5 *
    // 0.05 = 0.25, to 2.25, and leaves x alone; a move along the world's axes would change x
    // instead.
    car->transform()->SetEulerAngles({0, 0, 90});
    car->AddComponent<game::GoVagonMenu>();
    w.Frames(6);  // 0.1 s: five physics steps
    const Vec3 p = car->transform()->position();
    EXPECT_NEAR(p.x, -1, 1e-5);
    EXPECT_NEAR(p.y, 2 + 5 * 0.05f, 1e-5);
}

}  // namespace
