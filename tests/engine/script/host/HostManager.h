#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Sequence.h"
#include "tests/engine/script/host/HostRecord.h"

namespace host {

// The test host's one manager: a registry slot, statics, fields of every kind the runner
// reads, and operations that reach each platform service a scenario can set.
class HostManager : public engine::Component {
public:
    static inline engine::Ref<HostManager> hostManager;
    static inline std::map<engine::Vec2, engine::Ref<engine::GameObject>, engine::Vec2Less> Cells;
    static inline int launches = 0;  // creation steps since the program began

    int score = 0;
    float speed = 1.f;
    std::string title;
    bool armed = false;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> crate;  // a template
    std::vector<int> numbers;
    std::vector<HostRecord> records;

    void Awake() override;
    void Start() override;

    void AddScore(int n) { score += n; }
    void SetTitle(std::string t) { title = std::move(t); }
    void Say(std::string text);
    void Save();
    void Reload();
    void Countdown(float seconds);
    void RealCountdown(float seconds);
    void Spawn(float x, float y);
    void Remove(float x, float y);
    void ReadDevice();
    void Roll();

private:
    engine::Sequence Wait(float seconds, bool real);
};

}  // namespace host
