/*
 * Writes one log line for each pointer event of a frame, with its kind, rounded position, button
 * and finger and the number of events in that frame.
 */
#include "tests/engine/script/host/HostPointerLog.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace host {

void HostPointerLog::PointerPhase(const std::vector<engine::PointerInput>& events) {
    // Indexed by the event's type, so the order has to match that enum.
    static const char* const kinds[] = {"down", "move", "up"};
    for (const auto& e : events)
        engine::Log::Line(std::string("pointer ") + kinds[int(e.type)] + " " + std::to_string(std::lround(e.position.x)) +
                          " " + std::to_string(std::lround(e.position.y)) + " button " + std::to_string(e.button) +
                          " finger " + std::to_string(e.pointerId) + " in " + std::to_string(events.size()));
}

}  // namespace host
