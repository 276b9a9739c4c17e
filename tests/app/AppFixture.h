#pragma once
// A clean engine and an empty save folder per test, with the game's scenes registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/Main.h"
#include "app/MgrHost.h"
#include "app/UseCases.h"
#include "engine/Application.h"
#include "engine/ExecutionOrder.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/input/Screen.h"
#include "game/GameScenes.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("solvane-app-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_);
        platform::SaveSecrets::Set("TestPhr4se", std::nullopt);
        platform::SaveFile::SetSyncOptions({false, false});
        engine::ExecutionOrder::LoadDefault();
        solvane::RegisterGameScenes();
    }
    void TearDown() override {
        // The scene goes before its save folder does: tearing it down may still write there.
        Clean();
        platform::SaveFile::SetSyncOptions({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    static void Clean() {
        engine::Runtime::Reset();
        engine::ExecutionOrder::Clear();
        engine::Templates::Clear();
        engine::SceneManager::ClearRegistrations();
        engine::SceneManager::SetBuildScenes({});
        engine::Screen::Reset();
    }
    static void Frame(float dt = 1.0f / 60.0f) { engine::Runtime::Step(dt); }
    // Loads the main scene and runs the frame in which it is created and started.
    static solvane::Main* LoadMainScene() {
        engine::SceneManager::LoadScene("Main");
        Frame();
        return engine::Object::FindObjectOfType<solvane::Main>();
    }
    // Loads the main scene and runs frames until its start-up task has started the game (a
    // first launch waits a second after the privacy policy).
    static solvane::Main* LoadMain() {
        solvane::Main* main = LoadMainScene();
        for (int frame = 0; main && main->useCase && frame < 600; ++frame) {
            if (main->useCase->startGame.isStartGame) break;
            Frame();
        }
        return main;
    }

    std::filesystem::path folder_;
};
