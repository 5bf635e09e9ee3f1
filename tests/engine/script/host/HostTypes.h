#pragma once

namespace host {

// The test host's components, with the engine's own types they are used with.
void RegisterHostTypes();

}  // namespace host
