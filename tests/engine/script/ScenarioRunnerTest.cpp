/*
 * Feeds short scenario texts to ScenarioRunner and compares its status and its printed report. Run
 * makes a new runner for each text, with a factory for an engine that holds one HostManager, and
 * passes the name t.scn, which the expected messages begin with. HostManager's statics and the
 * open preferences live outside the runner, so SetUp resets both. The report gathers in one
 * stream, which a test has to empty itself if it calls Run more than once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/script/ScenarioRunner.h"
#include "tests/engine/script/host/HostManager.h"
#include "tests/engine/script/host/HostTypes.h"

using engine::ScenarioRunner;
using host::HostManager;

namespace {

// A runner on a one-object scene (a HostManager) and a preferences file of its own.
class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        host::RegisterHostTypes();
        // The test's name is part of the path, so tests of this fixture do not share a file even
        // when they run in separate processes at once.
        prefsPath = (std::filesystem::temp_directory_path() /
                     ("trestle-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                      ".json"))
                        .string();
        // A file left behind by a run that broke off would supply old values, so it has to go
        // before Open.
        std::filesystem::remove(prefsPath);
        engine::Prefs::Open(prefsPath);
        // The counter is static and still holds what earlier tests in the same process added.
        HostManager::launches = 0;
    }
    void TearDown() override {
        engine::Prefs::Close();
        std::filesystem::remove(prefsPath);
    }

    int Run(const std::string& text) {
        ScenarioRunner::Setup setup;
        setup.makeEngine = [] {
            auto e = std::make_unique<engine::Engine>();
            // The scene is a function that runs again on each load, so the reload command gets a
            // second HostManager and launches goes to 2.
            e->SetScenes({[](engine::Engine& en) { en.scene().CreateObject("Manager")->AddComponent<HostManager>(); }});
            return e;
        };
        ScenarioRunner runner(std::move(setup), out);
        return runner.RunText("t.scn", text);
    }

    std::string prefsPath;
    std::ostringstream out;
};

TEST_F(Runner, ReportsFailuresAndErrorsByLineAndEndsWithTheCounts) {
    int status = Run(
        "start\n"
        "expect HostManager.score == 0\n"
        "expect HostManager.score > 1   # no\n"
        "\n"
        "expect HostManager.nothing == 1\n"
        "expect-pref Missing == 3\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.str(),
              "FAIL t.scn:3: expect HostManager.score > 1   # no (got 0)\n"
              "ERROR t.scn:5: HostManager (Manager) has no property, component or component field nothing\n"
              "FAIL t.scn:6: expect-pref Missing == 3 (got absent)\n"
              "1 passed, 3 failed\n");
}

TEST_F(Runner, PassesWhenEverythingHolds) {
    // The start command plays one frame itself. With 59 more the count is 60, and one second has
    // to add another 60 to reach 120, so a frame lasts 1/60 s. Only the two expect lines are
    // counted as passed.
    EXPECT_EQ(Run("start\nexpect Time.frameCount == 1\nframes 59\nseconds 1\nexpect Time.frameCount == 120\n"), 0);
    EXPECT_EQ(out.str(), "2 passed, 0 failed\n");
}

// Score begins as 5 in the preferences, start reads it, AddScore makes it 7 and Save stores it.
// After restart-app the statics are back at their first values and no manager exists until the
// next start, which reads the 7 again. Only the preferences carry over.
TEST_F(Runner, ARestartedProgramHasFreshStaticsAndTheSamePreferences) {
    int status = Run(
        "prefs set-int Score 5\n"
        "start\n"
        "call HostManager.AddScore 2\n"
        "call HostManager.Save\n"
        "reload\n"
        "expect HostManager.launches == 2\n"
        "restart-app\n"
        "expect HostManager.launches == 0\n"
        "expect HostManager == null\n"
        "expect Time.frameCount == 0\n"
        "start\n"
        "expect HostManager.launches == 1\n"
        "expect HostManager.score == 7\n");
    EXPECT_EQ(status, 0) << out.str();
    EXPECT_EQ(engine::Prefs::GetInt("Score"), 7);
}

TEST_F(Runner, CommandsThatCannotRunSayWhy) {
    struct Case {
        const char* line;
        const char* why;
    } cases[] = {
        {"frames 2", "the program is not running: use start first"},
        {"fly away", "unknown command fly"},
        {"expect HostManager.score", "usage: expect PATH OP VALUE"},
        {"expect Time.time = 0", "unknown comparison ="},
        {"frames two", "expected a number, found two"},
        {"frames 1.5", "expected a whole number, found 1.5"},
        {"prefs set-int K \"1\"", "expected a number, found 1"},
        {"prefs set-string K x", "expected a text in double quotes, found x"},
        {"prefs wipe", "usage: prefs clear"},
        {"clock \"yesterday\"", "not a date and time"},
        {"expect-log \"open", "a text is not closed"},
        {"expect-pref K present", "usage: expect-pref KEY absent"},
        {"press 1 2 tertiary", "the pointer's third word can only be secondary"},
        {"press 1 2", "there is no main camera"},
        {"call HostManager", "call names an operation after a path"},
        {"screenshot a.png", "this program cannot draw"},
        {"prefs set-int K 2147483648", "2147483648 is out of range: -2147483648 to 2147483647"},
        {"screen 1e10 720", "1e10 is out of range: 1 to 65536"},
        {"screen 1280 0", "0 is out of range: 1 to 65536"},
        {"frames 1e30", "1e30 is out of range: 0 to 9223372036854775807"},
        {"seed -1", "-1 is out of range: 0 to 9223372036854775807"},
        {"press 1e39 0", "1e39 is beyond the range of a float"},
        {"flick 0 -3.5e38 0 0", "-3.5e38 is beyond the range of a float"},
        {"press 1 2 finger 1e30", "1e30 is out of range: 0 to 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The stream is shared by all the cases; without this the prefix check would see the first
        // report again.
        out.str("");
        EXPECT_EQ(Run(c.line), 1);
        // Only the beginning is compared, so the message may go on after the reason, and the line
        // with the counts is ignored.
        EXPECT_EQ(out.str().rfind(std::string("ERROR t.scn:1: ") + c.why, 0), 0u) << out.str();
    }
}

// A value that does not fit is an error and leaves the field as it was: speed is still 1 after
// -1e39, which is beyond the largest float of about 3.4e38. The lowest int, -2147483648, is
// accepted, so the limits themselves belong to the range.
TEST_F(Runner, FieldsTakeOnlyNumbersTheyCanHold) {
    EXPECT_EQ(Run("start\nset HostManager.score 1e30\nset HostManager.speed -1e39\nset HostManager.score -2147483648\n"
                  "expect HostManager.score == -2147483648\nexpect HostManager.speed == 1\n"),
              1);
    EXPECT_EQ(out.str(),
              "ERROR t.scn:2: HostManager.score (a int) cannot take 1e+30\n"
              "ERROR t.scn:3: HostManager.speed (a float) cannot take -1e+39\n"
              "2 passed, 2 failed\n");
}

TEST_F(Runner, AScenarioWithoutCommandsOrNoFileAtAllFails) {
    // Without a single command the run reports one failure instead of passing with nothing
    // checked.
    EXPECT_EQ(Run("# only a comment\n\n"), 1);
    EXPECT_EQ(out.str(), "ERROR t.scn:1: no command in the whole file\n0 passed, 1 failed\n");
    const auto folder = std::filesystem::temp_directory_path();
    // On some platforms a folder can be opened but not read like a file, so it is tried beside a
    // path that does not exist. Both have to give the same message, which carries no line number.
    for (const std::string& path : {folder.string(), (folder / "no-such-scenario.scn").string()}) {
        out.str("");
        ScenarioRunner::Setup setup;
        setup.makeEngine = [] { return std::make_unique<engine::Engine>(); };
        ScenarioRunner runner(std::move(setup), out);
        EXPECT_EQ(runner.RunFile(path), 1);
        EXPECT_EQ(out.str(), "ERROR " + path + ": cannot be read as a scenario file\n0 passed, 1 failed\n");
    }
}

// An operation is looked up by its name and its number of arguments, so AddScore without an
// argument is reported as not found. With one argument it is found, and the text then fails as the
// wrong kind for an int.
TEST_F(Runner, CallsCheckTheOperationAndItsArguments) {
    Run("start\ncall HostManager.AddScore\ncall HostManager.AddScore \"x\"\ncall HostManager.Fly 1\n");
    EXPECT_EQ(out.str(),
              "ERROR t.scn:2: HostManager has no operation AddScore with 0 argument(s)\n"
              "ERROR t.scn:3: AddScore: argument of the wrong kind: \"x\"\n"
              "ERROR t.scn:4: HostManager has no operation Fly with 1 argument(s)\n"
              "0 passed, 3 failed\n");
}

}  // namespace
