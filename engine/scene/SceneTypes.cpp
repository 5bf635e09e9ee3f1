/*
 * Enters Transform in the type registry with its local position, rotation and scale, each bound to
 * a getter and a setter of the class.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RegisterSceneTypes() {
    TypeRegistry::Get()
        .Component<Transform>("Transform")
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
}

}  // namespace engine
