#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

namespace engine {

// Running sequences, resumed in the order they were started once their wait is over.
class SequenceScheduler {
public:
    ~SequenceScheduler() { Clear(); }
    void Start(Component* owner, Sequence seq);
    void StopAll(const Component* owner);
    void ResumeDue();  // the sequence phase of the frame
    void Clear();      // scene reload: every sequence ends
    size_t Running() const { return running.size(); }

private:
    struct Entry {
        Ref<Component> owner;
        Sequence::Handle handle;
    };
    bool Due(const Entry& e) const;
    bool Alive(const Entry& e) const;
    std::vector<Entry> running;
};

}  // namespace engine
