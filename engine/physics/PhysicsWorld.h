#pragma once
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/physics/LayerCategories.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/platform/Subsystem.h"

class b2World;

namespace engine {

class Collider2D;
class ConstantForce2D;
class ContactQueue;
class DestructionRelay;
class HingeJoint2D;
class Rigidbody2D;

// The 2D simulation of the running scene, on Box2D. Each fixed step: kinematic moves and
// constant forces, one solver step, placements written back to the transforms (parents
// before children), overloaded joints broken, then the contacts of the step told to the
// components of both objects.
class PhysicsWorld : public Subsystem {
public:
    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine, or null when there is none.
    static PhysicsWorld* Current();

    const PhysicsSettings& settings() const { return config; }
    void FixedStep(float dt) override;
    void SceneUnloading() override;

    // For the components and queries of this folder.
    b2World& simulation() { return *sim; }
    float inverseStep() const { return invDt; }
    LayerCategories::Bits CategoriesOf(int layer) const { return categories.Of(layer); }
    const std::vector<HingeJoint2D*>& joints() const { return std::get<std::vector<HingeJoint2D*>>(members); }
    // The enabled components of each kind, in the order they were enabled.
    template <class T>
    void Enlist(T* member) {
        std::get<std::vector<T*>>(members).push_back(member);
        writeOrderDirty = true;
    }
    template <class T>
    void Delist(T* member) {
        auto& list = std::get<std::vector<T*>>(members);
        list.erase(std::remove(list.begin(), list.end(), member), list.end());
        writeOrderDirty = true;
    }
    // A body's place in the hierarchy changed: parents must still be written back first.
    void HierarchyChanged() { writeOrderDirty = true; }

private:
    void NewSimulation();
    template <class T>
    static void ForgetAll(std::vector<T*>& list);
    void StartMoves(float dt);
    void ApplyForces();
    void FinishMoves();
    void WriteBack();
    void BreakJoints();

    PhysicsSettings config;
    LayerCategories categories;
    std::unique_ptr<ContactQueue> contacts;
    std::unique_ptr<DestructionRelay> relay;
    std::unique_ptr<b2World> sim;
    float invDt = 0;
    std::tuple<std::vector<Rigidbody2D*>, std::vector<Collider2D*>, std::vector<HingeJoint2D*>,
               std::vector<ConstantForce2D*>>
        members;
    std::vector<Rigidbody2D*> writeOrder;
    bool writeOrderDirty = true;
};

}  // namespace engine
