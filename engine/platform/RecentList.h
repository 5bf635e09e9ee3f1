#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// The latest entries of a record that would otherwise grow for as long as the program runs
// (log lines, calls of the null backends): at least `keep` of the newest are always there, and
// `Dropped` says how many went before them, so a reader's mark stays a count of all entries.
template <typename T>
class RecentList {
public:
    explicit RecentList(size_t keep) : keep(keep) {}

    void SetKeep(size_t newest) { keep = newest; }
    void Push(T item) {
        // Halving at twice the size keeps a push amortised O(1).
        if (items.size() >= 2 * keep) {
            const size_t gone = items.size() - keep;
            items.erase(items.begin(), items.begin() + std::ptrdiff_t(gone));
            dropped += gone;
        }
        items.push_back(std::move(item));
    }
    const std::vector<T>& Items() const { return items; }
    size_t Dropped() const { return dropped; }
    size_t Total() const { return dropped + items.size(); }
    void Clear() {
        dropped += items.size();
        items.clear();
    }

private:
    size_t keep;
    size_t dropped = 0;
    std::vector<T> items;
};

}  // namespace engine
