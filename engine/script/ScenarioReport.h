#pragma once
#include <ostream>
#include <string>

namespace engine {

// What a scenario run prints: a FAIL line for each expectation that does not hold, an
// ERROR line for each command that cannot run, and the closing "N passed, M failed".
class ScenarioReport {
public:
    ScenarioReport(std::string file, std::ostream& out) : file(std::move(file)), out(out) {}

    void At(int lineNumber, std::string lineText);
    void Pass() { ++passed; }
    void Fail(const std::string& got);
    void Error(const std::string& why);
    void Print(const std::string& text);
    void Summary();
    int failures() const { return failed; }

private:
    std::string file;
    std::ostream& out;
    int line = 0;
    std::string text;
    int passed = 0;
    int failed = 0;
};

}  // namespace engine
