#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {

namespace {
std::vector<std::string>& Buffer() {
    static std::vector<std::string> lines;
    return lines;
}
bool echo = true;
}  // namespace

void Log::Line(const std::string& text) {
    Buffer().push_back(text);
    if (echo) std::fprintf(stderr, "%s\n", text.c_str());
}

const std::vector<std::string>& Log::Lines() { return Buffer(); }
void Log::Clear() { Buffer().clear(); }
void Log::SetEcho(bool on) { echo = on; }

}  // namespace engine
