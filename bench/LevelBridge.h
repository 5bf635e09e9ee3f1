#pragma once
#include <memory>

#include "GameSession.h"
#include "engine/math/Vec.h"

namespace engine {
class Transform;
}

// The largest level with a bridge of the asked number of bars, drawn the way a player draws
// it: presses, drags and releases on the build view, one bar at a time. The lattice stands on
// the level's anchors: the deck of road pieces between them, then rows of one-unit panels from
// the bottom up, each panel braced as soon as it is drawn (a diagonal, the post it closes, the
// top chord), the row's second diagonals after it, then braces two and three units long, until
// the count is reached. Everything above the deck is steel: a wooden lattice past five rows
// breaks at the anchors under its own weight. From the first full row on (69 bars), the bridge
// stands and carries the train.
// Play then sends the full train over it.
class LevelBridge {
public:
    static constexpr int kLevel = 31;

    // A player far enough on for the level, who has seen the tutorial: for a session's prepare.
    static void PrepareProgress();

    explicit LevelBridge(int bars);
    GameSession& session() { return *game; }
    int barCount() const;
    // The hinges that hold the bars, two a bar until one breaks.
    int barJoints() const;
    // False when the game has no Play yet: the train then stays where the level put it.
    bool Play();

private:
    const engine::Transform& Bars() const;
    void Draw(engine::Vec2 from, engine::Vec2 to, int kind);
    void Pointer(int type, engine::Vec2 world);

    std::unique_ptr<GameSession> game;
};
