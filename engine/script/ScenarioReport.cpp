/*
 * Counts results and writes them out; Fail and Error name the line last given to At, so At has to
 * come first, and std::endl flushes what each call prints.
 */
#include "engine/script/ScenarioReport.h"

namespace engine {

void ScenarioReport::At(int lineNumber, std::string lineText) {
    line = lineNumber;
    text = std::move(lineText);
}

void ScenarioReport::Fail(const std::string& got) {
    ++failed;
    out << "FAIL " << file << ":" << line << ": " << text << " (got " << got << ")" << std::endl;
}

void ScenarioReport::Error(const std::string& why) {
    ++failed;
    out << "ERROR " << file << ":" << line << ": " << why << std::endl;
}

void ScenarioReport::Print(const std::string& s) { out << s << std::endl; }

void ScenarioReport::Summary() { out << passed << " passed, " << failed << " failed" << std::endl; }

}  // namespace engine
