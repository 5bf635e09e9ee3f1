#pragma once

namespace engine {

// Registers the interface component and record types; safe to call more than once.
void RegisterUiTypes();

}  // namespace engine
