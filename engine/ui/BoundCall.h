#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Value.h"

namespace engine {

// An operation of a component, named in scene data with constant arguments: what a button
// runs when clicked. Written {"target": "@Path:Type", "op": "Name", "args": [1, "x"]}.
struct BoundCall {
    Ref<Component> target;
    std::string op;
    std::vector<Value> args;

    // Runs the operation through the type registry; a call that cannot run is logged.
    void Invoke() const;
};

}  // namespace engine
