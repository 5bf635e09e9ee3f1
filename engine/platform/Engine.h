#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/platform/Subsystem.h"
#include "engine/scene/Scene.h"
#include "engine/time/SequenceScheduler.h"

namespace engine {

// The running application: the scene, the template store, the subsystems and the frame
// loop. One exists at a time; Engine::Current() reaches it.
class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;  // fills scene() (and templates())

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Scene& scene() { return *live; }
    Scene& templates() { return *store; }
    SequenceScheduler& sequences() { return scheduler; }

    template <class T>
    T* Get() const {
        for (auto& s : subsystems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    template <class T, class... A>
    T* Add(A&&... args) {
        auto s = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = s.get();
        subsystems.push_back(std::move(s));
        return raw;
    }

    // Scenes by index; loading one builds it, then runs creation and start steps.
    void SetScenes(std::vector<SceneBuilder> builders) { scenes = std::move(builders); }
    void LoadNow(int index);
    // The game's reload: carried out at the end of the current frame.
    void LoadScene(int index) { pendingLoad = index; }
    int currentSceneIndex() const { return currentIndex; }

    // One frame of realDelta seconds (headless runs pass exactly 1/60); Time::framesPerFrame
    // of them when fast-forwarding, and none on all but one of Time::drawnFramesPerFrame
    // calls in slow motion.
    void Frame(double realDelta);
    // Drawing is separate so that a window can present and a screenshot can read back.
    // A headless engine draws nothing: the frame's outcome never depends on its picture.
    void Draw();
    void SetHeadless(bool on) { headless = on; }
    bool isHeadless() const { return headless; }

    // The game asks for the program to end; the window loop ends after this frame.
    void RequestQuit() { quitAsked = true; }
    bool QuitRequested() const { return quitAsked; }

    // Hooks for the phases, mainly for tests.
    std::function<void()> onFixedStep;

private:
    void OneFrame(double realDelta);
    void RunFixedSteps();
    void UnloadScene();

    std::unique_ptr<Scene> live;
    std::unique_ptr<Scene> store;
    SequenceScheduler scheduler;
    std::vector<std::unique_ptr<Subsystem>> subsystems;
    std::vector<SceneBuilder> scenes;
    int currentIndex = -1;
    int pendingLoad = -1;
    double fixedOwed = 0;
    int drawnSinceFrame = 0;  // calls of Frame since the last one that ran frames
    bool headless = false;
    bool quitAsked = false;
    Engine* previous = nullptr;
};

}  // namespace engine
