/*
 * Tests the command line of the program and whole runs of it. Parsing turns a list of arguments
 * into options, or gives an empty result and an error text; a run takes the same kind of list and
 * returns an exit status. The run tests load the host scene from the source tree and keep their
 * preferences in a temporary directory with the process id in its name, so that test processes
 * running side by side do not share files. What a run did is read from its log and the files it
 * leaves.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/platform/Log.h"
#include "tests/engine/script/host/HostTypes.h"

using engine::Application;

namespace {

TEST(ProgramOptions, ReadsEveryOptionInBothForms) {
    std::string error;
    // A value is either the next argument or follows an equals sign, and the two forms are mixed
    // here. The one value of --size is split at the x into width and height.
    auto o = Application::Parse({"--headless", "--script", "a.scn", "--prefs=p.json", "--scene", "s.json", "--seed",
                                 "42", "--size", "800x600", "--fullscreen", "--screenshot", "x.png", "--frames=3"},
                                error);
    // Stops the test on failure, since the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->script, "a.scn");
    EXPECT_EQ(o->prefs, "p.json");
    EXPECT_EQ(o->scene, "s.json");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_TRUE(o->fullscreen);
    EXPECT_EQ(o->screenshot, "x.png");
    EXPECT_EQ(o->frames, 3);
}

TEST(ProgramOptions, RejectsWhatItDoesNotKnow) {
    // Each row pairs arguments with the exact message. The last one is 2 to the 64th, one more
    // than a 64-bit unsigned number can hold, so it has to be refused and not wrap round to 0.
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"level3"}, "unknown option level3"},
        {{"--headless=yes"}, "unknown option --headless=yes"},
        {{"--script"}, "--script needs a value"},
        {{"--seed", "-1"}, "bad value \"-1\" for --seed"},
        {{"--size", "800"}, "bad value \"800\" for --size"},
        {{"--frames", "many"}, "bad value \"many\" for --frames"},
        {{"--frames", "99999999999999999999"}, "bad value \"99999999999999999999\" for --frames"},
        {{"--seed=18446744073709551616"}, "bad value \"18446744073709551616\" for --seed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        std::string error;
        EXPECT_FALSE(Application::Parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
    ::testing::internal::CaptureStderr();
    // Unlike Parse, which hands the error back, a run reports it on standard error with the usage
    // text and ends with status 2.
    EXPECT_EQ(Application::Run(std::vector<std::string>{"--bogus"}, {}), 2);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Usage: trestle"), std::string::npos);
}

TEST(Program, StartsWithAnEmptyStoreWhenThePreferencesFileIsUnreadable) {
    engine::Log::SetEcho(false);
    host::RegisterHostTypes();
    auto dir = std::filesystem::temp_directory_path() / ("trestle-program-unreadable-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto prefs = dir / "prefs.json";
    // This is not valid JSON. The unnamed stream closes at the end of the statement, so the text
    // is on disk before the run reads it.
    std::ofstream(prefs) << "{ torn";
    const auto scene = std::filesystem::path(TRESTLE_SOURCE_DIR) / "tests/scenarios/engine/scene/host.json";
    // Emptied so that the line looked for below can only come from this run.
    engine::Log::Clear();
    int status = Application::Run({"--headless", "--scene", scene.string(), "--prefs", prefs.string()}, {});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.unreadable"));
    bool started = false;
    for (const auto& line : engine::Log::Lines()) started = started || line == "host started with 0";
    EXPECT_TRUE(started);
    std::filesystem::remove_all(dir);
}

// The log lines go to a file beside the preferences, and to standard error only when asked.
TEST(Program, LogsToAFileBesideThePreferencesAndToStandardErrorOnlyWhenVerbose) {
    host::RegisterHostTypes();
    auto dir = std::filesystem::temp_directory_path() / ("trestle-program-log-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto prefs = dir / "prefs.json";
    const auto scene = std::filesystem::path(TRESTLE_SOURCE_DIR) / "tests/scenarios/engine/scene/host.json";
    // Both runs use the same directory, so the log file gathers the lines of the quiet run and
    // then of the verbose one.
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose);
        std::vector<std::string> args{"--headless", "--scene", scene.string(), "--prefs", prefs.string()};
        if (verbose) args.push_back("--verbose");
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Application::Run(args, {}), 0);
        const std::string echoed = ::testing::internal::GetCapturedStderr();
        // Compares found with wanted: the quiet run fails if it echoes the line, the verbose one
        // if it does not.
        EXPECT_EQ(echoed.find("host started with") != std::string::npos, verbose);
    }
    std::ifstream file(dir / "trestle.log");
    std::string line;
    int starts = 0;
    while (std::getline(file, line)) starts += line.starts_with("host started with");
    EXPECT_EQ(starts, 2);  // one for each run, appended
    // The log is shared by the whole process, so the echo setting must not carry over into later
    // tests.
    engine::Log::SetEcho(false);
    std::filesystem::remove_all(dir);
}

}  // namespace
