#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/construction/Bridge.h"
#include "game/share/CustomLevel.h"

namespace game {

// A bridge as a short text that travels in a message or a link: the format's version, the
// level (a catalogue index, or a level of the player's own whole), the bars on the grid, what
// the sender's run gave, and a check sum. Whoever opens it plays the same bridge and can see
// whether the run gives the same.
class BridgeCode {
public:
    enum class Outcome { None, Passed, Lost, Undecided };  // None: copied before any run
    // What the sender's run gave: the outcome, its stars, what the bridge cost and the
    // physics step of the outcome, counted from Play.
    struct Claim {
        Outcome outcome = Outcome::None;
        int stars = 0;
        int cost = 0;
        int arrival = 0;
        bool operator==(const Claim&) const = default;
        // The same run: outcome, stars and the step of the outcome (the cost is the bridge's).
        bool SameRun(const Claim& o) const { return outcome == o.outcome && stars == o.stars && arrival == o.arrival; }
    };
    enum class Refusal { None, Damaged, Newer, UnknownLevel };
    struct Reading;

    int level = 0;
    std::optional<CustomLevel> custom;  // when set, the level played, and level is 0
    Bridge bridge;
    // The vehicle each load slot of the sender's train took (a kind of CargoDraw), so that the
    // same train crosses.
    std::vector<int> loads;
    Claim claim;
    bool operator==(const BridgeCode&) const = default;

    // Nothing when a bar is off the grid or beyond the format's reach.
    std::optional<std::string> Text() const;
    // A code as pasted: blanks around it and a link before "#b=" are let go.
    static Reading Read(const std::string& text, int levelCount);
    static const char* Why(Refusal r);
    static const char* Name(Outcome o);

private:
    bool WriteLevel(class CodeBits& bits) const;
    bool WriteLoads(CodeBits& bits) const;
    bool WriteBars(CodeBits& bits) const;
    bool ReadLevel(CodeBits& bits);
    bool ReadLoads(CodeBits& bits);
    bool ReadClaim(CodeBits& bits);
    bool ReadBars(CodeBits& bits);
};

// A code read: the code, or why it was refused.
struct BridgeCode::Reading {
    std::optional<BridgeCode> code;
    Refusal refusal = Refusal::None;
};

}  // namespace game
