/*
 * Gives the core tests components whose lifecycle can be read back as text. Tests call Register
 * first, attach probes with Add and then compare Journal with the sequence they expect.
 */
#pragma once
// Small components for the core tests: each records its lifecycle calls into one journal.
#include <string>
#include <vector>

#include "engine/platform/Engine.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/TypeRegistry.h"

namespace probe {

// A static local of an inline function is one object across all source files, so tests in
// different files share this list.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public engine::Component {
public:
    std::string label;
    int counter = 0;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> partner;

    void Awake() override { Journal().push_back("awake " + label); }
    void Start() override { Journal().push_back("start " + label); }
    void OnEnable() override { Journal().push_back("enable " + label); }
    void OnDisable() override { Journal().push_back("disable " + label); }
    void OnDestroy() override { Journal().push_back("destroy " + label); }
    // Update only counts, so running frames does not fill the journal.
    void Update() override { ++counter; }
};

// Same journal, a later start step.
class LateProbe : public Probe {};

inline void Register() {
    engine::RegisterSceneTypes();
    // The field names are the keys a scene file uses for a probe.
    engine::TypeRegistry::Get()
        .Component<Probe>("Probe")
        .Field("label", &Probe::label)
        .Field("counter", &Probe::counter)
        .Field("target", &Probe::target)
        .Field("partner", &Probe::partner);
    // Order 100 moves its start step behind that of a plain Probe.
    engine::TypeRegistry::Get().Component<LateProbe>("LateProbe").Base<Probe>().Order(100);
}

template <class T = Probe>
T* Add(engine::GameObject* go, const std::string& label) {
    auto* p = go->AddComponent<T>();
    p->label = label;
    return p;
}

constexpr double kFrame = 1.0 / 60.0;

}  // namespace probe
