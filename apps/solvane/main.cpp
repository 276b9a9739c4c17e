// The game's executable. It starts the first scene, which loads the scene "Main", and runs
// frames at a fixed step: headless (no window) for a given number of frames, or until the
// application quits.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/ExecutionOrder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace {

// The only object of the first scene: hands over to the main scene as soon as it starts.
class FirstSceneLoader : public engine::Behaviour {
protected:
    void Start() override { engine::SceneManager::LoadScene("Main"); }
};

void RegisterScenes() {
    engine::SceneManager::SetBuildScenes({"Scenes/Logo.scene", "Scenes/Main.scene"});
    engine::SceneManager::RegisterScene("Logo", [] {
        engine::GameObject::Create("LogoScene")->AddComponent<FirstSceneLoader>();
    });
    // The main scene's content comes with the game's start-up; for now it is empty.
    engine::SceneManager::RegisterScene("Main", [] {});
}

bool ParseCount(const char* text, long& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!text[0] || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--headless") {
        } else if (a == "--frames") {
            if (!ParseCount(next(), frames)) {
                std::fprintf(stderr, "--frames needs a count of 0 or more\n");
                return 2;
            }
        } else if (a == "--data-dir") {
            engine::Application::SetPersistentDataPath(next());
        } else if (a == "--seed") {
            engine::Random::InitState(std::strtoull(next(), nullptr, 10));
        } else {
            std::fprintf(stderr, "unknown option: %s\n", a.c_str());
            return 2;
        }
    }

    engine::ExecutionOrder::LoadDefault();
    RegisterScenes();
    engine::SceneManager::LoadScene("Logo");

    constexpr float kStep = 1.0f / 60.0f;
    long ran = 0;
    while ((frames < 0 || ran < frames) && !engine::Application::quitRequested()) {
        engine::Runtime::Step(kStep);
        ++ran;
    }
    engine::Runtime::Quit();
    std::printf("ran %ld frames\n", ran);
    return 0;
}
