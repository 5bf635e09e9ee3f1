#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Marks an interface element (and everything inside it) that recorded replays keep, such as
// a caption naming what is shown: it is painted straight after the world, where replay
// frames are taken, and the rest of the interface after them.
class ShownInReplays : public Component {};

}  // namespace engine
