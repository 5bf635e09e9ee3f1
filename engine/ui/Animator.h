#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/AnimationClip.h"

namespace engine {

// Plays named states, each a key-frame clip, on its object and the objects below it. Runs
// on real time, so an interface transition plays while the time scale is 0. Values are set
// through the type registry, so any registered number of a component can be animated.
class Animator : public Component {
public:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };
    std::vector<State> states;

    // Starts the state from its first key, in place of whatever played; an unknown name
    // changes nothing.
    void Play(const std::string& stateName);
    // The state is playing and has not reached its end (a looping one never does).
    bool IsPlaying(const std::string& stateName) const;

    void Update() override;

private:
    const State* Find(const std::string& stateName) const;
    void Apply(const AnimationClip& clip, float t);

    std::string current;  // the playing state, "" when none
    double elapsed = 0;
    long long startFrame = -1;
};

}  // namespace engine
