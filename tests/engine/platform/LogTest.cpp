#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Ten-byte lines in a file kept under 25 bytes: two lines a file, the older file kept once.
TEST(LogFile, KeepsItsLinesSmallByTurningOverToOneOlderFile) {
    const auto dir = std::filesystem::temp_directory_path() / ("trestle-log-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "game.log";
    engine::Log::SetEcho(false);
    engine::Log::SetFile(path.string(), 25);
    for (const char* line : {"line 0001", "line 0002", "line 0003", "line 0004", "line 0005"}) engine::Log::Line(line);
    engine::Log::SetFile("");
    EXPECT_EQ(Read(path), "line 0005\n");
    EXPECT_EQ(Read(dir.string() + "/game.log.1"), "line 0003\nline 0004\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);

    // Opened again, it goes on where it was.
    engine::Log::SetFile(path.string(), 25);
    engine::Log::Line("line 0006");
    engine::Log::SetFile("");
    EXPECT_EQ(Read(path), "line 0005\nline 0006\n");
    std::filesystem::remove_all(dir);
}

// A long run keeps only the newest lines, and a mark taken as a count of every line still
// finds what came after it once older lines have gone.
TEST(LogBuffer, KeepsTheNewestLinesAndMarksThatSurviveTheDropping) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::Log::SetKeptLines(4);
    for (int i = 0; i < 6; ++i) engine::Log::Line("old " + std::to_string(i));
    const size_t mark = engine::Log::Count();
    for (int i = 0; i < 5; ++i) engine::Log::Line("new " + std::to_string(i));
    EXPECT_LE(engine::Log::Lines().size(), 8u);
    EXPECT_EQ(engine::Log::Count(), engine::Log::Dropped() + engine::Log::Lines().size());
    ASSERT_GE(mark, engine::Log::Dropped());
    EXPECT_EQ(engine::Log::Lines()[mark - engine::Log::Dropped()], "new 0");
    EXPECT_EQ(engine::Log::Lines().back(), "new 4");
    engine::Log::SetKeptLines();
    engine::Log::Clear();
    engine::Log::SetEcho(true);
}

}  // namespace
