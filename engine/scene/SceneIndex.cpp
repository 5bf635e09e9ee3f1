/*
 * Keeps the scene's objects and its active components in scene order, and brings them up to date
 * only when they are read. Relist changes flags and notes arrivals or staleness; a read then
 * passes through Catch, which either rebuilds everything or drops stale entries and merges
 * arrivals. On a component, listed says it should be in the lists, inLists that it has been taken
 * in, and arriving that it waits in arrivals.
 */
#include "engine/scene/SceneIndex.h"

#include <algorithm>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Without type info nothing tells whether the hook exists, so the component is listed.
bool HasUpdate(const Component* c) { return !c->info() || c->info()->hasUpdate; }
bool HasFixedUpdate(const Component* c) { return !c->info() || c->info()->hasFixedUpdate; }

}  // namespace

SceneIndex::SceneIndex(const std::vector<Transform*>& sceneRoots) : roots(sceneRoots) {
    // The order of these two must match kUpdate and kFixedUpdate.
    lists.push_back({HasUpdate, {}});
    lists.push_back({HasFixedUpdate, {}});
}

void SceneIndex::Relist(Component* c) {
    const bool belongs = c->enabledFlag && !c->removed && c->owner->inheritedActive;
    if (belongs == c->listed) return;
    c->listed = belongs;
    if (!belongs) {
        // Removal waits for Tidy. If the component belongs again before then, it keeps its place
        // and needs no new arrival.
        stale = stale || c->inLists || c->arriving;
    } else if (!c->inLists && !c->arriving) {
        c->arriving = true;
        arrivals.push_back(c);
    }
}

void SceneIndex::RelistObject(GameObject* obj) {
    for (auto& c : obj->components) Relist(c.get());
}

void SceneIndex::Forget(const std::vector<GameObject*>& tree) {
    for (GameObject* o : tree)
        for (auto& c : o->components) {
            c->listed = false;
            stale = stale || c->inLists || c->arriving;
        }
    Tidy();
    if (rebuildDue || tree.empty()) return;
    // A subtree is one run of the scene order.
    auto first = std::find(ordered.begin(), ordered.end(), tree.front());
    // Checks both ends of the run: a tree of 3 found at position 4 must end at position 6. The
    // size test comes first, which also covers a top that was not found.
    if (size_t(ordered.end() - first) < tree.size() || first[ptrdiff_t(tree.size()) - 1] != tree.back()) {
        rebuildDue = true;
        return;
    }
    ordered.erase(first, first + ptrdiff_t(tree.size()));
}

void SceneIndex::Clear() {
    ordered.clear();
    arrivals.clear();
    for (List& l : lists) l.items.clear();
    rebuildDue = true;
    stale = false;
}

const std::vector<GameObject*>& SceneIndex::Objects() {
    Catch();
    return ordered;
}

// The returned number stays valid because lists are only appended. A new list starts empty and is
// filled by the rebuild it asks for.
size_t SceneIndex::ListOf(std::type_index type, Accepts accepts) {
    auto [it, fresh] = byType.try_emplace(type, lists.size());
    if (fresh) {
        lists.push_back({accepts, {}});
        rebuildDue = true;
    }
    return it->second;
}

const std::vector<Component*>& SceneIndex::Items(size_t list) {
    Catch();
    return lists[list].items;
}

void SceneIndex::Catch() {
    if (rebuildDue) {
        Rebuild();
        return;
    }
    // Tidy goes first so that Merge meets only arrivals that still belong.
    Tidy();
    Merge();
}

void SceneIndex::AppendInOrder(const std::vector<Transform*>& tops, std::vector<GameObject*>& out) {
    // Depth first with children in order, on an explicit stack of pending siblings.
    std::vector<std::pair<const std::vector<Transform*>*, size_t>> stack{{&tops, 0}};
    while (!stack.empty()) {
        auto& [kids, next] = stack.back();
        if (next == kids->size()) {
            stack.pop_back();
            continue;
        }
        // next is advanced before the push below, which may move the stack's storage and leave
        // both references dangling.
        Transform* t = (*kids)[next++];
        out.push_back(t->gameObject());
        stack.emplace_back(&t->Children(), 0);
    }
}

void SceneIndex::Rebuild() {
    ordered.clear();
    AppendInOrder(roots, ordered);
    // Arrivals need no merging here, as the lists are refilled from the listed flags.
    for (Component* c : arrivals) c->arriving = false;
    arrivals.clear();
    for (List& l : lists) l.items.clear();
    uint32_t ordinal = 0;
    for (GameObject* o : ordered) {
        o->ordinal = ordinal++;
        for (auto& c : o->components) {
            c->inLists = c->listed;
            if (!c->listed) continue;
            for (List& l : lists)
                if (l.accepts(c.get())) l.items.push_back(c.get());
        }
    }
    rebuildDue = false;
    stale = false;
}

void SceneIndex::Tidy() {
    if (!stale) return;
    // A component may sit in several lists. The test reads only listed, which it leaves alone, so
    // each list gets the same answer.
    auto gone = [](Component* c) {
        if (c->listed) return false;
        c->inLists = false;
        c->arriving = false;
        return true;
    };
    for (List& l : lists) l.items.erase(std::remove_if(l.items.begin(), l.items.end(), gone), l.items.end());
    arrivals.erase(std::remove_if(arrivals.begin(), arrivals.end(), gone), arrivals.end());
    stale = false;
}

void SceneIndex::Merge() {
    if (arrivals.empty()) return;
    // Scene order: the object's place, then the component's place on its object.
    auto before = [](const Component* a, const Component* b) {
        // Ordinal 2 with serial 5 comes before ordinal 3 with serial 0. Ordinals are current
        // because Merge runs only when no rebuild is due.
        return a->owner->ordinal != b->owner->ordinal ? a->owner->ordinal < b->owner->ordinal : a->serial < b->serial;
    };
    std::sort(arrivals.begin(), arrivals.end(), before);
    for (List& l : lists) {
        const auto middle = ptrdiff_t(l.items.size());
        for (Component* c : arrivals)
            if (!c->inLists && l.accepts(c)) l.items.push_back(c);
        if (ptrdiff_t(l.items.size()) != middle)
            std::inplace_merge(l.items.begin(), l.items.begin() + middle, l.items.end(), before);
    }
    // Flags change after all lists are done, or a component would enter only the first that
    // accepts it.
    for (Component* c : arrivals) {
        c->inLists = true;
        c->arriving = false;
    }
    arrivals.clear();
}

}  // namespace engine
