#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Engine.h"
#include "engine/render/Window.h"

// The game as its program runs it: every type registered, a fresh preferences store in a
// folder of its own, and the engine made by the application with the authored scene loaded.
// A drawing session first opens an offscreen window of the given size.
class GameSession {
public:
    struct Options {
        bool drawing = false;
        int width = 1280, height = 720;
        std::function<void()> prepare;  // on the fresh preferences store, before the load
    };
    static Options Drawing() {
        Options o;
        o.drawing = true;
        return o;
    }
    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Engine& engine() { return *running; }
    // One frame of exactly 1/60 s, as headless runs and screenshots take it; a drawing
    // session draws it and waits until the picture is complete.
    void Frame();
    // Takes the save folder away now, for a child that ends with _Exit and never destructs.
    void RemoveFolder();

private:
    std::string folder;
    engine::Window window;
    std::unique_ptr<engine::Engine> running;
    bool drawing;
};
