#pragma once
#include <string>
#include <vector>

#include "game/levels/Vehicle_Mat.h"

namespace game {

// Which vehicle each load slot of the level's train takes. The game draws them from the
// random source; the level checker fixes them, so as to play every distinct load in turn.
// A kind is one distinct vehicle of a slot's choices (a list may name one twice).
class CargoDraw {
public:
    struct Slot {
        std::vector<std::string> kinds;  // the names of the vehicles the slot could take
        size_t kind = 0;                 // the one it took
    };
    using Order = std::vector<size_t>;  // one kind for each slot, in train order

    // The index into choices for the level train's next slot: the fixed kind while one is
    // left, else a random one.
    static size_t Next(const std::vector<Vehicle_Mat>& choices);
    // The kinds the next slots take (none: all random); starts a new record of slots.
    static void Fix(Order kinds);
    // A train is about to be loaded: the record starts again, the fixed kinds go on.
    static void NewTrain();
    // The slots of the last train loaded since the last Fix.
    static const std::vector<Slot>& Drawn();
    // The kinds the last train's slots took, in train order.
    static Order DrawnOrder();
    // Every order of kinds those slots can take, the first slot's kind changing slowest.
    static std::vector<Order> Orders(const std::vector<Slot>& slots);
    // The vehicles of an order by name, "Truck Tank".
    static std::string Name(const std::vector<Slot>& slots, const Order& order);

private:
    static std::vector<const engine::GameObject*> Kinds(const std::vector<Vehicle_Mat>& choices);
};

}  // namespace game
