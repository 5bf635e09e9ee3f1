// The game in a real window on a virtual X display, played by touch: SDL's own finger events
// enter the window's event queue, as a touch screen's would, and reach the game through the
// window's event handling. In build mode on level 0 a two-finger pinch zooms the view and
// draws no bar; then the road is flicked in two strokes (each finger down and up within one
// frame) and carries the train across. Usage: trestle_touch_window (under xvfb-run).
#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/EngineTypes.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/construction/BarCreator.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/ui/BuildViewZoom.h"

namespace {

using engine::Vec2;

class TouchSession {
public:
    bool Open() {
        engine::WindowOptions options;
        if (!window.Open(options)) return false;
        engine = engine::Application::MakeEngine(engine::Application::Options{}, {}, true);
        engine->LoadNow(0);
        return true;
    }
    // Frames at the window's own pace for that much real time, as the game plays.
    void Seconds(double s) {
        const Uint64 until = SDL_GetTicks64() + Uint64(s * 1000);
        while (SDL_GetTicks64() < until) Frame();
    }
    // A finger down, moved or lifted at a screen point (pixels from the bottom left).
    void Finger(Uint32 type, SDL_FingerID finger, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = at.x / float(engine::Input::screenWidth);
        e.tfinger.y = 1 - at.y / float(engine::Input::screenHeight);
        e.tfinger.pressure = 1;
        SDL_PushEvent(&e);
    }
    void Tap(Vec2 at) {
        Finger(SDL_FINGERDOWN, 9, at);
        Frame();
        Finger(SDL_FINGERUP, 9, at);
        Seconds(0.5);
    }
    // Down and up before the next frame: no frame of the game sees the finger held.
    void Flick(Vec2 from, Vec2 to) {
        Finger(SDL_FINGERDOWN, 9, from);
        Finger(SDL_FINGERUP, 9, to);
        Seconds(0.3);
    }
    // Back to the level's whole build view.
    void Unzoom() {
        const engine::GameObject* area = engine->scene().Find("Canvas/Game_Panel_Main/Game_Pan/Construction_Area");
        if (auto* zoom = area ? area->GetComponent<game::BuildViewZoom>() : nullptr) zoom->Unzoom();
    }
    Vec2 OnScreen(Vec2 world) const {
        const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    Vec2 Middle(const char* path) const {
        const engine::GameObject* obj = engine->scene().Find(path);
        if (!obj) return {};
        const engine::ScreenRect r = engine::RectTransform::Resolve(*obj).rect;
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    void Expect(bool ok, const std::string& what) {
        if (ok) return;
        std::cerr << "FAIL: " << what << "\n";
        ++failures;
    }
    int failures = 0;

private:
    void Frame() {
        window.PollEvents();
        engine->Frame(window.PaceFrame(60));
        engine->Draw();
        window.Present();
    }
    engine::Window window;
    std::unique_ptr<engine::Engine> engine;
};

size_t Bars() {
    const game::BarCreator* creator = game::BarCreator::barCreator.Get();
    return creator && creator->barParent ? creator->barParent->childCount() : 0;
}

float ViewSize() { return engine::Camera::main()->orthographicSize; }

// The deck pieces a bar shows.
int DeckOf(size_t bar) {
    const engine::Transform* bars = game::BarCreator::barCreator->barParent.Get();
    if (!bars || bar >= bars->childCount()) return 0;
    int shown = 0;
    for (const engine::Transform* piece : bars->GetChild(bar)->Children()) shown += piece->gameObject()->activeSelf();
    return shown;
}

// Two fingers on the build view spread apart: a zoom, and no bar of either finger. The first
// one moves along the anchors' row, where it would otherwise draw a road piece.
void Pinch(TouchSession& s) {
    const float before = ViewSize();
    s.Finger(SDL_FINGERDOWN, 1, s.OnScreen({-2, 0}));
    s.Seconds(0.1);
    s.Finger(SDL_FINGERDOWN, 2, s.OnScreen({0, -1}));
    s.Seconds(0.1);
    Vec2 first, second;
    for (int step = 1; step <= 10; ++step) {
        first = s.OnScreen({-2.f - 0.1f * float(step), 0});
        second = s.OnScreen({0.1f * float(step), -1});
        s.Finger(SDL_FINGERMOTION, 1, first);
        s.Finger(SDL_FINGERMOTION, 2, second);
        s.Seconds(0.05);
    }
    s.Finger(SDL_FINGERUP, 1, first);
    s.Finger(SDL_FINGERUP, 2, second);
    s.Seconds(0.3);
    s.Expect(ViewSize() < before - 0.3f, "the pinch did not zoom: view size " + std::to_string(ViewSize()));
    s.Expect(Bars() == 0, "the pinch drew " + std::to_string(Bars()) + " bar(s)");
    s.Expect(game::GameManager::gameManager->CurrentBudget == 500, "the pinch cost money");
}

}  // namespace

int main() {
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    std::string folder = (std::filesystem::temp_directory_path() / "trestle-touch-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    engine::Prefs::Open(folder + "/prefs.json");
    engine::Prefs::SetInt("Educated", 1);
    int status = 1;
    {
        TouchSession s;
        if (!s.Open()) {
            std::cerr << "FAIL: no window\n";
        } else {
            s.Seconds(1);
            s.Tap(s.Middle("Canvas/MainMenuBack_Pan/StartPan/PlayBtn"));
            Pinch(s);
            // The road in two flicks on the whole view: (-4, 0) to (-1, 0) to (1, 0).
            s.Unzoom();
            s.Flick(s.OnScreen({-4, 0}), s.OnScreen({-1, 0}));
            s.Flick(s.OnScreen({-1, 0}), s.OnScreen({1, 0}));
            s.Expect(Bars() == 2, "the flicks left " + std::to_string(Bars()) + " bar(s), not 2");
            s.Expect(game::GameManager::gameManager->CurrentBudget == 400, "the flicked road was not paid for");
            s.Expect(DeckOf(0) == 6 && DeckOf(1) == 4, "the flicked road shows " + std::to_string(DeckOf(0)) + " and " +
                                                           std::to_string(DeckOf(1)) + " deck pieces, not 6 and 4");
            s.Tap(s.Middle("Canvas/Game_Panel_Main/Game_Pan/PlayBtn"));
            s.Seconds(5);
            s.Expect(game::LevelManager::levelManager->level_win, "the train did not cross on the flicked road");
            status = s.failures == 0 ? 0 : 1;
        }
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(folder);
    if (status == 0) std::cout << "pinched without a bar, and the flicked road carried the train\n";
    return status;
}
