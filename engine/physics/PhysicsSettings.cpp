/*
 * Keeps the layer matrix as one 32-bit row per layer and reads the settings from JSON. LoadProject
 * goes through Load, which parses a file and passes it to FromJson. FromJson starts from the
 * defaults, replaces what the object names and throws on unknown keys, so a misspelled setting is
 * reported rather than ignored.
 */
#include "engine/physics/PhysicsSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/physics/LayerCategories.h"

namespace engine {

using nlohmann::json;

std::array<uint32_t, PhysicsSettings::kLayers> PhysicsSettings::Filled() {
    std::array<uint32_t, kLayers> all;
    all.fill(0xFFFFFFFFu);
    return all;
}

bool PhysicsSettings::Collides(int layerA, int layerB) const {
    // Wrapping keeps both the index and the shift within 0 to 31: layer 33 reads as 1.
    return (masks[Wrap(layerA)] >> Wrap(layerB)) & 1u;
}

// Writes both rows to keep the matrix symmetric, which LayerCategories relies on. Setting 6 and 7
// to false clears bit 7 of row 6 and bit 6 of row 7; with equal layers both lines change the same
// bit.
void PhysicsSettings::SetCollides(int layerA, int layerB, bool touch) {
    const int a = Wrap(layerA), b = Wrap(layerB);
    if (touch) {
        masks[a] |= 1u << b;
        masks[b] |= 1u << a;
    } else {
        masks[a] &= ~(1u << b);
        masks[b] &= ~(1u << a);
    }
}

namespace {

int LayerNumber(const json& j) {
    // The type is tested first, since get<int> would cut 2.5 down to 2 and throw a less helpful
    // error on text.
    if (!j.is_number_integer() || j.get<int>() < 0 || j.get<int>() >= PhysicsSettings::kLayers)
        throw std::invalid_argument("ignoredLayerPairs: a layer is a whole number from 0 to 31");
    return j.get<int>();
}

int Iterations(const json& j, const char* key) {
    if (!j.is_number_integer() || j.get<int>() < 1)
        throw std::invalid_argument(std::string(key) + ": expected a whole number above 0");
    return j.get<int>();
}

}  // namespace

PhysicsSettings PhysicsSettings::FromJson(const json& j) {
    if (!j.is_object()) throw std::invalid_argument("physics settings: expected an object");
    PhysicsSettings s;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const json& v = it.value();
        if (it.key() == "gravity") {
            if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
                throw std::invalid_argument("gravity: expected [x, y]");
            s.gravity = {v[0].get<float>(), v[1].get<float>()};
        } else if (it.key() == "velocityIterations") {
            s.velocityIterations = Iterations(v, "velocityIterations");
        } else if (it.key() == "positionIterations") {
            s.positionIterations = Iterations(v, "positionIterations");
        } else if (it.key() == "ignoredLayerPairs") {
            if (!v.is_array()) throw std::invalid_argument("ignoredLayerPairs: expected a list of [a, b] pairs");
            for (const json& pair : v) {
                if (!pair.is_array() || pair.size() != 2)
                    throw std::invalid_argument("ignoredLayerPairs: expected a list of [a, b] pairs");
                // Pairs only ever clear bits of a matrix that starts full, so their order and
                // duplicates make no difference.
                s.SetCollides(LayerNumber(pair[0]), LayerNumber(pair[1]), false);
            }
        } else {
            throw std::invalid_argument("unknown physics setting \"" + it.key() + "\"");
        }
    }
    (void)LayerCategories(s);  // refuses a matrix the physics cannot filter by
    return s;
}

PhysicsSettings PhysicsSettings::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    try {
        return FromJson(json::parse(in));
    } catch (const std::exception& e) {
        // Syntax errors and refused settings both end up here and leave as a runtime_error that
        // names the file.
        throw std::runtime_error(path + ": " + e.what());
    }
}

PhysicsSettings PhysicsSettings::LoadProject() {
    return Load(std::string(TRESTLE_ASSETS_DIR) + "/settings/physics.json");
}

}  // namespace engine
