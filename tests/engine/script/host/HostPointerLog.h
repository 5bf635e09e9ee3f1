#pragma once
#include "engine/platform/Subsystem.h"

namespace host {

// Writes each pointer event of the frame to the log, so that scenarios can see where their
// presses landed on the screen.
class HostPointerLog : public engine::Subsystem {
public:
    void PointerPhase(const std::vector<engine::PointerInput>& events) override;
};

}  // namespace host
