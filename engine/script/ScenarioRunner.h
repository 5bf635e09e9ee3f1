#pragma once
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Value.h"
#include "engine/script/ScenarioApp.h"
#include "engine/script/ScenarioReport.h"
#include "engine/script/ScriptTokenizer.h"

namespace engine {

class PathNode;

// Runs a scenario: one command a line (see docs/scenarios.md). Returns the exit status:
// 0 when every expectation held and every command ran, 1 otherwise, 2 when the scene's
// data is bad.
class ScenarioRunner {
public:
    struct Setup {
        ScenarioApp::EngineFactory makeEngine;
        // The screen point of a world point seen through the main camera; nothing without one.
        std::function<std::optional<Vec2>(Vec3)> worldToScreen;
        // Writes a picture of the screen; returns why it could not, or "" on success.
        std::function<std::string(const std::string& file)> screenshot;
        uint64_t seed = 0;
    };

    // The device's date and time when a run begins, until a clock command sets another.
    static constexpr DateTime kDefaultClock{2025, 1, 1, 12, 0, 0};

    ScenarioRunner(Setup setup, std::ostream& out);
    ~ScenarioRunner();  // the device's clock and language are its own again
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;
    int RunFile(const std::string& path);
    int RunText(const std::string& name, const std::string& text);

private:
    using Args = std::vector<ScriptToken>;
    using Handler = void (ScenarioRunner::*)(const Args&);

    void Execute(const Args& words);
    static const std::map<std::string, Handler>& Commands();

    void DoPrefs(const Args& a);
    void DoSystemLanguage(const Args& a);
    void DoClock(const Args& a);
    void DoSeed(const Args& a);
    void DoScreen(const Args& a);
    void DoStart(const Args& a);
    void DoReload(const Args& a);
    void DoRestartApp(const Args& a);
    void DoFrames(const Args& a);
    void DoSeconds(const Args& a);
    void DoCall(const Args& a);
    void DoClick(const Args& a);
    void DoPress(const Args& a);
    void DoMove(const Args& a);
    void DoRelease(const Args& a);
    void DoTap(const Args& a);
    void DoFlick(const Args& a);
    void DoKey(const Args& a);
    void DoWheel(const Args& a);
    void DoExpect(const Args& a);
    void DoAwait(const Args& a);
    void DoExpectPref(const Args& a);
    void DoExpectLog(const Args& a);
    void DoExpectNoLog(const Args& a);
    void DoClearLog(const Args& a);
    void DoSet(const Args& a);
    void DoPrint(const Args& a);
    void DoKeep(const Args& a);
    void DoInclude(const Args& a);
    void DoScreenshot(const Args& a);
    void DoAds(const Args& a);
    void DoExpectAds(const Args& a);
    void DoDataFile(const Args& a);
    void DoExpectDataFile(const Args& a);
    void DoClipboard(const Args& a);
    void DoExpectClipboard(const Args& a);

    void Pointer(const Args& a, int kind, bool tap);
    Vec2 ScreenPoint(const Args& a);
    PathNode Resolve(const std::string& path);
    bool Holds(const Args& a, Value& got);  // PATH OP VALUE of a[0..2]
    Value ValueOf(const ScriptToken& t);
    std::optional<std::string> LogLineWith(const std::string& text) const;
    void MarkLog();

    Setup setup;
    ScenarioApp app;
    ScenarioReport* report = nullptr;
    std::ostream& out;
    size_t logMark = 0;
    std::map<std::string, Value> kept;  // values read by keep, named $NAME in expectations
    std::string scriptName;  // the running scenario's file, for the files it includes
};

}  // namespace engine
