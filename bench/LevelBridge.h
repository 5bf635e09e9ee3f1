#pragma once
#include <memory>

#include "GameSession.h"
#include "engine/math/Vec.h"

// The largest level with a bridge of about the asked number of bars, drawn the way a player
// draws it: presses, drags and releases on the build view, one bar at a time. The lattice
// stands on the level's anchors: the deck of road pieces between them, then rows of one-unit
// panels with their posts and both diagonals, from the bottom up, then braces two units long,
// until the count is reached.
// Play then sends the full train over it.
class LevelBridge {
public:
    static constexpr int kLevel = 31;

    explicit LevelBridge(int bars);
    GameSession& session() { return *game; }
    int barCount() const;
    // False when the game has no Play yet: the train then stays where the level put it.
    bool Play();

private:
    void Draw(engine::Vec2 from, engine::Vec2 to, int kind);
    void Pointer(int type, engine::Vec2 world);

    std::unique_ptr<GameSession> game;
};
