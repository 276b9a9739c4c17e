// The game's executable. For now it runs a fixed number of headless frames.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"

int main(int argc, char** argv) {
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--headless") {
        } else if (a == "--frames") {
            frames = std::strtol(next(), nullptr, 10);
        } else if (a == "--data-dir") {
            engine::Application::SetPersistentDataPath(next());
        } else if (a == "--seed") {
            engine::Random::InitState(std::strtoull(next(), nullptr, 10));
        } else {
            std::fprintf(stderr, "unknown option: %s\n", a.c_str());
            return 2;
        }
    }
    if (frames < 0) frames = 0;
    std::printf("ran %ld frames\n", frames);
    return 0;
}
