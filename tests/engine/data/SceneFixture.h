#pragma once
// Scene files written into a fresh folder (scene/, templates/) and loaded into an engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/data/LoadError.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "tests/engine/script/host/HostTypes.h"

class SceneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        host::RegisterHostTypes();
        dir = std::filesystem::temp_directory_path() /
              ("trestle-scene-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "scene");
        std::filesystem::create_directories(dir / "templates");
    }
    void TearDown() override {
        e.reset();
        std::filesystem::remove_all(dir);
    }

    std::string Write(const std::string& relative, const std::string& text) {
        std::ofstream(dir / relative) << text;
        return (dir / relative).string();
    }
    std::string ScenePath() const { return (dir / "scene" / "main.json").string(); }

    // Loads the scene text as scene 0 of a new engine: creation and start steps run.
    void Load(const std::string& sceneText) {
        Write("scene/main.json", sceneText);
        e = std::make_unique<engine::Engine>();
        e->SetScenes({engine::SceneLoader::Builder(ScenePath())});
        e->LoadNow(0);
    }
    // The load's one message, or "" when it loaded.
    std::string LoadMessage(const std::string& sceneText) {
        try {
            Load(sceneText);
        } catch (const engine::LoadError& err) {
            return err.what();
        }
        return "";
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> e;
};
