/*
 * Checks how physics settings are read and turned into collision bits: the layer matrix, its
 * translation into category and mask bits, the refusal of bad JSON, and the reading of a joint's
 * break force. SelfIgnoringLayers makes a matrix with a chosen number of different rows, which
 * serves both the largest accepted case and the first refused one. Two tests also load the
 * project's own settings, so a change to its ignored layer pairs or gravity can fail them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerCategories.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/TypeRegistry.h"

namespace {

using engine::PhysicsSettings;
using nlohmann::json;

TEST(PhysicsSettings, DefaultsLetEveryLayerTouchAndTheProjectFileIgnoresItsPairsBothWays) {
    PhysicsSettings defaults;
    for (int a = 0; a < PhysicsSettings::kLayers; ++a)
        for (int b = 0; b < PhysicsSettings::kLayers; ++b) ASSERT_TRUE(defaults.Collides(a, b));

    const PhysicsSettings project = PhysicsSettings::LoadProject();
    EXPECT_FALSE(project.Collides(6, 7));
    EXPECT_FALSE(project.Collides(7, 6));
    EXPECT_TRUE(project.Collides(6, 9));  // the train runs on the road
    EXPECT_FLOAT_EQ(project.gravity.y, -9.81f);
}

// Layers 0 to n-1 each ignore their own layer: n + 1 different rows of the matrix.
json SelfIgnoringLayers(int n) {
    json pairs = json::array();
    // With n = 15, rows 0 to 14 each lack a different layer and the remaining rows are alike,
    // which makes 16 and is accepted. With n = 16 there are 17, and the refusal test expects an
    // error.
    for (int layer = 0; layer < n; ++layer) pairs.push_back(json::array({layer, layer}));
    return json{{"ignoredLayerPairs", pairs}};
}

// Box2D's own test: each side's mask holds the other's category.
bool BitsTouch(engine::LayerCategories::Bits a, engine::LayerCategories::Bits b) {
    return (a.mask & b.category) != 0 && (a.category & b.mask) != 0;
}

TEST(PhysicsSettings, CategoryBitsTouchExactlyThePairsTheMatrixDoes) {
    PhysicsSettings lopsided;  // rows alike but for one layer, and a layer that touches nothing
    // Layer 30 drops out of row 2, and layer 17 loses every partner, itself included. Rows this
    // close to each other must still get different bits.
    lopsided.SetCollides(2, 30, false);
    for (int layer = 0; layer < PhysicsSettings::kLayers; ++layer) lopsided.SetCollides(17, layer, false);
    const std::vector<std::pair<const char*, PhysicsSettings>> matrices = {
        {"defaults", PhysicsSettings{}},
        {"project", PhysicsSettings::LoadProject()},
        {"sixteen rows", PhysicsSettings::FromJson(SelfIgnoringLayers(15))},
        {"lopsided", lopsided},
    };
    for (const auto& [name, settings] : matrices) {
        const engine::LayerCategories bits(settings);
        // All ordered pairs are compared, a layer with itself included, so both a missing contact
        // and an extra one fail, with the matrix and layers named.
        for (int a = 0; a < PhysicsSettings::kLayers; ++a)
            for (int b = 0; b < PhysicsSettings::kLayers; ++b)
                ASSERT_EQ(BitsTouch(bits.Of(a), bits.Of(b)), settings.Collides(a, b))
                    << name << ": layers " << a << " and " << b;
    }
}

TEST(PhysicsSettings, BadSettingsAreRefusedWithTheirName) {
    // In turn: one row too many, a misspelt key, a gravity with one number instead of two, a layer
    // past the last one, 31, and an iteration count of zero. The error text must contain the name
    // beside each case.
    const std::vector<std::pair<json, std::string>> cases = {
        {SelfIgnoringLayers(16), "ignoredLayerPairs"},
        {json{{"gravty", json::array({0, -9.81})}}, "gravty"},
        {json{{"gravity", json::array({0})}}, "gravity"},
        {json{{"ignoredLayerPairs", json::array({json::array({6, 32})})}}, "ignoredLayerPairs"},
        {json{{"velocityIterations", 0}}, "velocityIterations"},
    };
    for (const auto& [j, name] : cases) {
        try {
            PhysicsSettings::FromJson(j);
            // Reached only if FromJson did not throw. The failure does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << j.dump() << " was accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

// Lets a field be read without a scene: no object is ever found, and deferred work runs at once
// because there is no later loading stage to wait for.
struct NoRefs : engine::RefResolver {
    engine::GameObject* ResolveObject(const std::string&) override { return nullptr; }
    void Defer(std::function<void()> fixup) override { fixup(); }
};

TEST(PhysicsSettings, BreakForceReadsNumbersAndTheTextInfinity) {
    // The field is looked up by component and field name below, so the types have to be registered
    // first.
    engine::RegisterSceneTypes();
    engine::RegisterPhysicsTypes();
    const auto* field = engine::TypeRegistry::Get().FindComponent("HingeJoint2D")->FindField("breakForce");
    ASSERT_NE(field, nullptr);
    NoRefs refs;
    engine::HingeJoint2D joint;
    field->Read(&joint, json(250), refs);
    EXPECT_EQ(joint.breakForce().newtons, 250.f);
    field->Read(&joint, json("Infinity"), refs);
    EXPECT_TRUE(joint.breakForce().IsUnlimited());
    // "Infinity" is a special case; other text is an error and not a silent zero.
    EXPECT_THROW(field->Read(&joint, json("strong"), refs), engine::DataError);
}

}  // namespace
