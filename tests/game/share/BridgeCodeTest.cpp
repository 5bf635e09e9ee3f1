#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "game/construction/BridgeFile.h"
#include "game/share/BridgeCode.h"
#include "game/share/CodeChecksum.h"

using game::Bridge;
using game::BridgeCode;
using Refusal = BridgeCode::Refusal;
using Outcome = BridgeCode::Outcome;

namespace {

constexpr int kLevels = 32;

BridgeCode Sample() {
    BridgeCode c;
    c.level = 5;
    c.bridge.bars = {{0, {-6, -2}, {-3, -2}}, {1, {-6, -2}, {-5, -1}}, {3, {-5, -1}, {-1, -1}}, {2, {9, -5}, {5, -1}}};
    c.loads = {1, 0, 2};
    c.claim = {Outcome::Passed, 3, 1234, 812};
    return c;
}

std::string TextOf(const BridgeCode& c) {
    const std::optional<std::string> text = c.Text();
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
}

// Every bridge the checker plays travels as a code of link-safe letters and comes back whole.
TEST(BridgeCode, EveryReferenceBridgeComesBackWhole) {
    const std::regex file("level-(\\d+)\\.json");
    int bridges = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TRESTLE_ASSETS_DIR) + "/solutions")) {
        std::smatch m;
        const std::string name = entry.path().filename().string();
        if (!std::regex_match(name, m, file)) continue;
        for (const auto& [bridgeName, bridge] : game::BridgeFile::Read(entry.path().string())) {
            BridgeCode c;
            c.level = std::stoi(m[1]);
            c.bridge = bridge;
            c.claim = {Outcome::Lost, 0, 950, 4499};
            const std::string text = TextOf(c);
            SCOPED_TRACE(name + " " + bridgeName + ": " + text);
            EXPECT_TRUE(std::regex_match(text, std::regex("[0-9A-Z]+")));
            const BridgeCode::Reading back = BridgeCode::Read(text, kLevels);
            ASSERT_EQ(back.refusal, Refusal::None);
            EXPECT_EQ(*back.code, c);
            ++bridges;
        }
    }
    EXPECT_GT(bridges, 0) << "no reference bridges found";
}

// A level of the player's own rides in the code whole, train and budget included; so do the
// forms a pasted code arrives in.
TEST(BridgeCode, CustomLevelsAndPastedFormsComeBack) {
    BridgeCode custom = Sample();
    custom.level = 0;
    custom.custom = game::CustomLevel{6.5f, true, {0, 2, 1, 2}, 99999};
    custom.claim = {Outcome::None, 0, 0, 0};
    const std::string text = TextOf(custom);
    std::string lower = text;
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    for (const std::string& pasted : {text, "  " + text + "\n", "https://example.org/trestle/#b=" + text, lower}) {
        const BridgeCode::Reading back = BridgeCode::Read(pasted, kLevels);
        ASSERT_EQ(back.refusal, Refusal::None) << pasted;
        EXPECT_EQ(*back.code, custom) << pasted;
    }
}

// Any mistyped letter, a cut code, another format and a level this build lacks are refused,
// each for its own reason.
TEST(BridgeCode, DamagedCutNewerAndUnknownCodesAreRefused) {
    const std::string text = TextOf(Sample());
    for (size_t i = 1; i < text.size(); ++i) {
        std::string typo = text;
        typo[i] = typo[i] == 'X' ? 'Y' : 'X';
        EXPECT_EQ(BridgeCode::Read(typo, kLevels).refusal, Refusal::Damaged) << "letter " << i;
        EXPECT_EQ(BridgeCode::Read(text.substr(0, i), kLevels).refusal, Refusal::Damaged) << "cut at " << i;
    }
    BridgeCode far = Sample();
    far.level = kLevels;
    BridgeCode odd = Sample();
    odd.custom = game::CustomLevel{2.5f, false, {}, 500};
    BridgeCode none = odd;
    none.custom->camSize = 0;
    // A newer format, whole: its own version letter and a check sum that holds.
    const std::string body = text.substr(0, text.size() - game::CodeChecksum::kLetters);
    const std::string newer = "2" + body.substr(1) + game::CodeChecksum::Letters("2" + body.substr(1));
    const struct {
        std::string text;
        Refusal refusal;
    } cases[] = {
        {newer, Refusal::Newer},
        {"2" + text.substr(1), Refusal::Damaged},
        {"0" + text.substr(1), Refusal::Damaged},
        {text + "0", Refusal::Damaged},
        {text.substr(0, 5) + "-" + text.substr(6), Refusal::Damaged},
        {"", Refusal::Damaged},
        {"hello, world", Refusal::Damaged},
        {TextOf(far), Refusal::UnknownLevel},
        {TextOf(odd), Refusal::UnknownLevel},  // a view of a size the layouts lack
        {TextOf(none), Refusal::UnknownLevel},
    };
    for (const auto& c : cases) {
        const BridgeCode::Reading r = BridgeCode::Read(c.text, kLevels);
        EXPECT_EQ(r.refusal, c.refusal) << c.text;
        EXPECT_FALSE(r.code.has_value()) << c.text;
    }
}

// A large bridge still fits in a message: 300 bars of the longest reach.
TEST(BridgeCode, ThreeHundredBarsStayUnderTwoThousandLetters) {
    BridgeCode c = Sample();
    c.bridge.bars.clear();
    for (int i = 0; i < 300; ++i) c.bridge.bars.push_back({i % 4, {float(i % 40 - 20), float(i / 40 - 5)}, {}});
    for (Bridge::Member& bar : c.bridge.bars) bar.to = {bar.from.x + 4, bar.from.y - 4};
    const std::string text = TextOf(c);
    EXPECT_LT(text.size(), 2000u);
    EXPECT_EQ(*BridgeCode::Read(text, kLevels).code, c);
}

// What the format cannot carry is not written at all, rather than written wrong.
TEST(BridgeCode, BridgesBeyondTheFormatGiveNoCode) {
    const Bridge::Member bars[] = {
        {0, {0.5f, 0}, {1, 0}},  // off the grid
        {0, {0, 0}, {8, 0}},     // beyond the reach of the format
        {0, {40, 0}, {41, 0}},   // off every view
        {8, {0, 0}, {1, 0}},     // no such kind
    };
    for (const Bridge::Member& bar : bars) {
        BridgeCode c = Sample();
        c.bridge.bars.push_back(bar);
        EXPECT_FALSE(c.Text().has_value()) << bar.kind << " " << bar.from.x << " " << bar.to.x;
    }
    BridgeCode train = Sample();
    train.custom = game::CustomLevel{5, false, {0, 1, 2, 0, 1}, 500};
    EXPECT_FALSE(train.Text().has_value()) << "five wagons";
}

}  // namespace
