#pragma once
#include "engine/scene/Scene.h"
#include "engine/scene/TypeDesc.h"

namespace engine {

// Resolves references of authored files: "@Path/To/Object" from a root of the scene,
// "@#Name/Child" inside the template Name. Fields are read only once every object of the
// scene and its templates exists, so a fix-up can run at once, where the reader that asked
// for it still knows which field it was reading.
class LoadResolver : public RefResolver {
public:
    LoadResolver(Scene& live, Scene& templates) : live(live), templates(templates) {}
    GameObject* ResolveObject(const std::string& path) override;
    void Defer(std::function<void()> fixup) override { fixup(); }

private:
    Scene& live;
    Scene& templates;
};

}  // namespace engine
