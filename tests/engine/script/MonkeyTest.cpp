/*
 * Runs the whole program headless in monkey mode through Application::Run and judges it by its
 * exit status and its captured standard output. Play builds the arguments and hooks that both
 * tests share. The first test checks the report and that the seed decides the run. The second
 * checks that a run ends with status 1 when the watch returns a text or when no button can be
 * pressed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/platform/Log.h"
#include "tests/engine/script/host/HostManager.h"
#include "tests/engine/script/host/HostTypes.h"

using engine::Application;

namespace {

const std::string kHostScene = std::string(TRESTLE_SOURCE_DIR) + "/tests/scenarios/engine/scene/host.json";

// The program's status and what it printed, for a monkey run of the host's test scene.
std::pair<int, std::string> Play(std::vector<std::string> args, engine::Monkey::Watch watch = {}) {
    engine::Log::SetEcho(false);
    Application::Hooks hooks;
    hooks.registerTypes = host::RegisterHostTypes;
    hooks.monkeyWatch = std::move(watch);
    // Both flags go in front, so the first argument of the caller, such as 20, directly follows
    // --monkey.
    args.insert(args.begin(), {"--headless", "--monkey"});
    ::testing::internal::CaptureStdout();
    const int status = Application::Run(args, hooks);
    // Reading the output also ends the capture, so the next Play can begin a new one.
    return {status, ::testing::internal::GetCapturedStdout()};
}

TEST(Monkey, PressesWhatItCanReachAndPlaysTheSameRunForTheSameSeed) {
    const auto [status, report] = Play({"20", "--scene", kHostScene, "--seed", "3"});
    EXPECT_EQ(status, 0) << report;
    EXPECT_NE(report.find("s played in"), std::string::npos) << report;
    EXPECT_NE(report.find(" 1 of 2 buttons pressed"), std::string::npos) << report;  // Locked is not interactable
    EXPECT_NE(report.find("never within reach:\n  Canvas/Locked\n"), std::string::npos) << report;
    // The whole text is compared, so anything in the report that differs between equal runs, such
    // as a measured wall-clock time, would break this.
    EXPECT_EQ(Play({"20", "--scene", kHostScene, "--seed", "3"}).second, report);
    EXPECT_NE(Play({"20", "--scene", kHostScene, "--seed", "4"}).second, report);
}

TEST(Monkey, StopsAtAStuckGameAndShowsTheWayThere) {
    auto watch = [](engine::Engine&, double) -> std::string {
        auto* m = host::HostManager::hostManager.Get();
        // An empty text lets the run go on; any other text ends it and is quoted in the report.
        return m && m->score >= 15 ? "the score reached 15" : "";
    };
    const auto [status, report] = Play({"600", "--scene", kHostScene}, watch);
    EXPECT_EQ(status, 1);
    // With position 0, rfind can match only at the start, so this asks for a prefix.
    EXPECT_EQ(report.rfind("STUCK after ", 0), 0u) << report;
    EXPECT_NE(report.find("): the score reached 15\n"), std::string::npos) << report;
    EXPECT_NE(report.find(": press Canvas/Play at "), std::string::npos) << report;

    // A screen without a button to press is a way in with no way out.
    const auto bare = std::filesystem::temp_directory_path() / "trestle-monkey-bare.json";
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before Play reads it.
    std::ofstream(bare) << R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera"}]}]})";
    const auto [bareStatus, bareReport] = Play({"600", "--scene", bare.string()});
    std::filesystem::remove(bare);
    EXPECT_EQ(bareStatus, 1);
    EXPECT_NE(bareReport.find("no button can be pressed for 30 s"), std::string::npos) << bareReport;
}

}  // namespace
