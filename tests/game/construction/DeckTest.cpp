/*
 * Checks which deck pieces a road shows for its length, how other bars are scaled instead, and
 * when a collision starts the creak. Build makes one object with six child pieces on a chosen
 * layer, and the tests change the sprite's width and run frames to see the effect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../fixtures/GameWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundManager.h"
#include "game/construction/sizeControl.h"

using game::sizeControl;

namespace {

class Deck : public ::testing::Test {
protected:
    // The layer decides the behaviour: 6 is a road, 7 another kind of bar.
    void Build(int layer) {
        w.Load([this, layer] {
            engine::GameObject* obj = w.Object("Road");
            obj->layer = layer;
            sprite = obj->AddComponent<engine::SpriteRenderer>();
            deck = obj->AddComponent<sizeControl>();
            for (int i = 0; i < 6; ++i) deck->childs.emplace_back(w.Object("Piece" + std::to_string(i), obj));
            obj->AddComponent<engine::AudioSource>();
        });
        w.Frames();  // the start step takes the road's own sprite
    }
    // One character per piece in list order, # for active, so a failure shows the pattern itself.
    std::string Shown() const {
        std::string s;
        for (const auto& piece : deck->childs) s += piece->activeSelf() ? '#' : '.';
        return s;
    }

    fixtures::GameWorld w;
    engine::SpriteRenderer* sprite = nullptr;
    sizeControl* deck = nullptr;
};

TEST_F(Deck, ShowsThePiecesThatFitTheLengthWhileDrawn) {
    Build(6);
    EXPECT_EQ(deck->sp_ren.Get(), sprite);
    deck->active = true;
    // The diagonal width 1.41 shows all six pieces although width 2 shows four, so the count does
    // not simply grow with the width. The closing 1 checks that pieces are hidden again.
    const std::pair<float, const char*> steps[] = {
        {1, "..##.."}, {2, ".####."}, {3, "######"}, {std::sqrt(2.f), "######"}, {1, "..##.."}};
    for (auto [width, shown] : steps) {
        sprite->size.x = width;
        w.Frames();
        EXPECT_EQ(Shown(), shown) << width;
    }
    // Once joined the deck keeps the pieces of the last frame of the drag.
    deck->active = false;
    // Width 3 would show all six if the deck were still active.
    sprite->size.x = 3;
    w.Frames();
    EXPECT_EQ(Shown(), "..##..");
}

TEST_F(Deck, OnOtherBarsKeepsTheDepthAtTwiceTheSpriteWidth) {
    Build(7);
    EXPECT_EQ(deck->sp_ren.Get(), nullptr);  // set in the scene data off the road layer
    deck->sp_ren = sprite;
    deck->active = true;
    sprite->size.x = 2.5f;
    w.Frames();
    // Twice 2.5 gives the depth of 5.
    EXPECT_EQ(deck->transform()->localScale(), (engine::Vec3{1, 1, 5}));
    EXPECT_EQ(Shown(), "######");  // deck sizing is for road bars only
}

TEST_F(Deck, CreaksWhenATrainCarFirstTouchesTheRoad) {
    Build(6);
    engine::GameObject* sounds = w.Object("Sounds");
    auto* manager = sounds->AddComponent<game::SoundManager>();
    engine::GameObject* car = w.Object("Car");
    engine::GameObject* crate = w.Object("Crate");
    car->layer = 9;
    crate->layer = 12;
    engine::Collision2D hit;
    hit.gameObject = crate;
    deck->OnCollisionEnter2D(hit);
    EXPECT_FALSE(manager->scrip_go);
    hit.gameObject = car;
    deck->OnCollisionEnter2D(hit);
    EXPECT_TRUE(manager->scrip_go);
}

}  // namespace
