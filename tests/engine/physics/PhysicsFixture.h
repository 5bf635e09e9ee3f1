#pragma once
// Small physics scenes built in code: boxes, zones and a component that writes down contacts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Engine.h"
#include "engine/scene/SceneTypes.h"
#include "engine/time/Time.h"

namespace physics_test {

using namespace engine;

constexpr double kStep = 0.02;  // one physics step per frame

// Writes "enter Zone", "exit Zone", "hit Ground" as contacts are told; may act on them.
class ContactLog : public Component {
public:
    std::vector<std::string> lines;
    std::function<void(Collider2D*)> onEnter;
    std::vector<Collision2D> hits;

    void OnTriggerEnter2D(Collider2D* other) override {
        lines.push_back("enter " + other->gameObject()->name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D* other) override { lines.push_back("exit " + other->gameObject()->name); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        lines.push_back("hit " + c.gameObject->name);
        hits.push_back(c);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        RegisterSceneTypes();
        RegisterPhysicsTypes();
        world = e.Add<PhysicsWorld>();
        Time::fixedDeltaTime = float(kStep);
    }

    Scene& scene() { return e.scene(); }

    GameObject* Box(const std::string& name, Vec2 at, Vec2 size, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* go = scene().CreateObject(name);
        go->transform()->SetPosition(at);
        go->AddComponent<Rigidbody2D>()->SetBodyType(type);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }
    // A trigger with no body of its own: it stands still in the world.
    GameObject* Zone(const std::string& name, Vec2 at, Vec2 size) {
        GameObject* go = scene().CreateObject(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(true);
        return go;
    }
    static Vec2 Where(const GameObject* go) { return go->transform()->position().XY(); }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kStep);
    }

    Engine e;
    PhysicsWorld* world = nullptr;
};

}  // namespace physics_test
