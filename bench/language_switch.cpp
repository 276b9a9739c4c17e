// A language switch from the options (the language set, the play record and the settings saved,
// the main scene reloaded up to its started game) beside reloading the main scene in the same
// language, both in the same run from one save folder. Goal: the switch within 1.2 times the
// plain reload (x_reload), so changing the language costs little beyond the reload itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "app/Main.h"
#include "app/UseCases.h"
#include "engine/Application.h"
#include "engine/ExecutionOrder.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "game/GameScenes.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"

namespace {

using namespace solvane;

void Frame() {
    engine::Runtime::Step(1.0f / 60.0f);
}

// Frames until the main scene (a new one after a reload) has started its game.
Main* RunUntilStarted(const Main* old) {
    for (int frame = 0; frame < 2000; ++frame) {
        Frame();
        Main* main = engine::Object::FindObjectOfType<Main>();
        if (main && main != old && main->useCase && main->useCase->startGame.isStartGame)
            return main;
    }
    return nullptr;
}

struct Game {
    std::filesystem::path folder;
    Main* main = nullptr;

    Game() {
        engine::Log::SetConsole(false);
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() /
                 ("solvane-bench-language-" + std::to_string(rd()));
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder);
        platform::SaveSecrets::Set("BenchPhr4se", std::nullopt);
        platform::SaveFile::SetSyncOptions({false, false});
        engine::ExecutionOrder::LoadDefault();
        RegisterGameScenes();
        engine::SceneManager::LoadScene("Main");
        main = RunUntilStarted(nullptr);
    }
    ~Game() {
        engine::Runtime::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Game& TheGame() {
    static Game game;
    return game;
}

double x_reload = 0;

void Measure(benchmark::State& state, bool switchLanguage) {
    Game& game = TheGame();
    if (!game.main) {
        state.SkipWithError("the main scene did not start");
        return;
    }
    int language = 1;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Main* old = game.main;
        if (switchLanguage) {
            language = language == 1 ? 0 : 1;
            old->useCase->option.OnLangValueChange(language);
        } else {
            old->ReloadScene().Forget();
        }
        game.main = RunUntilStarted(old);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!game.main) {
            state.SkipWithError("the reloaded scene did not start");
            return;
        }
    }
    const double perIteration = seconds / static_cast<double>(state.iterations());
    if (!switchLanguage) {
        x_reload = perIteration;
    } else if (x_reload > 0) {
        state.counters["x_reload"] = perIteration / x_reload;
    }
}

void BM_SameLanguageReload(benchmark::State& state) {
    Measure(state, false);
}
void BM_LanguageSwitch(benchmark::State& state) {
    Measure(state, true);
}
BENCHMARK(BM_SameLanguageReload)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
