#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/LoadError.h"
#include "game/construction/BridgeFile.h"

using game::Bridge;
using game::BridgeFile;

namespace {

// What a player keeps and what the checker reads come back as they were written.
TEST(BridgeFile, WrittenBridgesReadBackTheSame) {
    BridgeFile::Bridges bridges;
    bridges["pass"].bars = {{0, {-6, -2}, {-3, -2}}, {1, {-6, -2}, {-5, -1}}, {2, {-5, -1}, {-1, -1}}};
    bridges["empty"];
    const std::string path = (std::filesystem::temp_directory_path() / "trestle-bridges.json").string();
    BridgeFile::Write(path, bridges);
    EXPECT_EQ(BridgeFile::Read(path), bridges);
    // Whole-number ends are written as whole numbers, one bar a line.
    EXPECT_NE(BridgeFile::Text(bridges).find("{\"from\":[-6,-2],\"kind\":0,\"to\":[-3,-2]}"), std::string::npos);
    std::filesystem::remove(path);
}

TEST(BridgeFile, ABadFileIsNamedWithTheBridgeBarAndField) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"[", "a.json: not JSON"},
        {"[]", "a.json: expected an object of named bridges"},
        {"{\"pass\": 3}", "a.json: bridge \"pass\": expected a list of bars"},
        {"{\"pass\": [{\"kind\": 0, \"from\": [0, 0]}]}", "a.json: bridge \"pass\", bar 0, field to: missing"},
        {"{\"pass\": [{\"kind\": 0, \"from\": [0, 0], \"to\": [1, 0]}, {\"kind\": 0.5, \"from\": [0, 0], \"to\": [1, 0]}]}",
         "a.json: bridge \"pass\", bar 1, field kind: expected a whole number"},
        {"{\"naive\": [{\"kind\": 0, \"from\": [0], \"to\": [1, 0]}]}", "a.json: bridge \"naive\", bar 0, field from: expected [x, y]"},
        {"{\"naive\": [{\"kind\": 0, \"form\": [0, 0], \"to\": [1, 0]}]}", "a.json: bridge \"naive\", bar 0, field form: unknown field"},
    };
    for (const auto& c : cases) {
        try {
            BridgeFile::Parse(c.text, "a.json");
            ADD_FAILURE() << c.text << " was read";
        } catch (const engine::LoadError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(BridgeFile::Read("/nonexistent/level-99.json"), engine::LoadError);
}

}  // namespace
