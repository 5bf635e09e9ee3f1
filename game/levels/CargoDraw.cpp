/*
 * Picks a vehicle for each load slot and records what was picked, in file-level state shared by
 * the whole program. Fix sets the wanted kinds, NewTrain clears the record, and each call of Next
 * uses up one fixed kind and records one slot. Orders expands such a record into the combinations
 * that can be given back to Fix one after another.
 */
#include "game/levels/CargoDraw.h"

#include <algorithm>

#include "game/levels/CarLoader.h"

namespace game {

namespace {

CargoDraw::Order fixed;
size_t nextFixed = 0;
std::vector<CargoDraw::Slot> drawn;

}  // namespace

std::vector<const engine::GameObject*> CargoDraw::Kinds(const std::vector<Vehicle_Mat>& choices) {
    std::vector<const engine::GameObject*> kinds;
    // Kinds keep the order of their first appearance, and an entry without a prefab counts as a
    // kind too.
    for (const Vehicle_Mat& c : choices)
        if (std::find(kinds.begin(), kinds.end(), c.veh_prefab.Get()) == kinds.end()) kinds.push_back(c.veh_prefab.Get());
    return kinds;
}

size_t CargoDraw::Next(const std::vector<Vehicle_Mat>& choices) {
    const auto kinds = Kinds(choices);
    Slot slot;
    for (const engine::GameObject* k : kinds) slot.kinds.push_back(k ? k->name : "none");
    size_t index = 0;
    // A fixed kind that this slot does not have falls back to a random pick, but still uses up its
    // place, so later slots stay aligned.
    if (nextFixed < fixed.size() && fixed[nextFixed] < kinds.size()) {
        slot.kind = fixed[nextFixed];
        while (choices[index].veh_prefab.Get() != kinds[slot.kind]) ++index;
    } else {
        // The draw is over entries, not kinds, so a vehicle listed twice has two chances.
        index = CarLoader::RandomPick(choices);
        slot.kind = size_t(std::find(kinds.begin(), kinds.end(), choices[index].veh_prefab.Get()) - kinds.begin());
    }
    ++nextFixed;
    drawn.push_back(std::move(slot));
    return index;
}

void CargoDraw::Fix(Order kinds) {
    fixed = std::move(kinds);
    nextFixed = 0;
    drawn.clear();
}

void CargoDraw::NewTrain() { drawn.clear(); }

const std::vector<CargoDraw::Slot>& CargoDraw::Drawn() { return drawn; }

CargoDraw::Order CargoDraw::DrawnOrder() {
    Order order;
    for (const Slot& slot : drawn) order.push_back(slot.kind);
    return order;
}

std::vector<CargoDraw::Order> CargoDraw::Orders(const std::vector<Slot>& slots) {
    // The single empty order is the seed that each slot extends. Slots with 2 and 3 kinds give 6
    // orders: 0 0, 0 1, 0 2, 1 0, 1 1, 1 2.
    std::vector<Order> orders{Order{}};
    for (const Slot& slot : slots) {
        std::vector<Order> longer;
        for (const Order& o : orders)
            for (size_t k = 0; k < slot.kinds.size(); ++k) {
                longer.push_back(o);
                longer.back().push_back(k);
            }
        orders = std::move(longer);
    }
    return orders;
}

std::string CargoDraw::Name(const std::vector<Slot>& slots, const Order& order) {
    std::string name;
    for (size_t i = 0; i < slots.size() && i < order.size(); ++i)
        name += (name.empty() ? "" : " ") + slots[i].kinds[order[i]];
    return name;
}

}  // namespace game
