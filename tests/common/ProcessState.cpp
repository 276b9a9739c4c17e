#include "ProcessState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/ExecutionOrder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Service.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tween.h"

namespace solvane::testing {
namespace {

std::vector<void (*)()>& Steps() {
    static std::vector<void (*)()> steps;
    return steps;
}

}  // namespace

bool AddProcessResetStep(void (*step)()) {
    Steps().push_back(step);
    return true;
}

void ResetProcessState() {
    // The runtime first: destroying the scenes' objects runs their OnDestroy while every
    // service they may call is still registered. It also stops routines and resets the frame
    // time and the task scheduler.
    engine::Runtime::Reset();
    engine::SceneManager::ClearRegistrations();
    engine::SceneManager::SetBuildScenes({});
    engine::Templates::Clear();
    engine::ExecutionOrder::Clear();
    engine::Tweens::Reset();
    engine::Input::Reset();
    engine::Screen::Reset();
    engine::Time::Reset();
    engine::Clock::UseSystem();
    engine::Random::InitState(kTestRandomSeed);
    engine::Log::SetLevel(engine::LogLevel::Info);
    engine::Application::ResetQuit();
    engine::Audio::SetDevice(nullptr);
    engine::AudioClip::Reset();
    engine::AudioMixer::Reset();
    for (auto* step : Steps()) step();
    engine::Services::ResetAll();
}

namespace {

class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetProcessState(); }
    // Again after the test, so no scene object outlives it (nor the program's last test).
    void OnTestEnd(const ::testing::TestInfo&) override { ResetProcessState(); }
};

// Registered before main runs; GoogleTest owns the listener from then on. The tests read the
// source tree's content in every build type (a release build's programs look beside
// themselves), unless a check names another root.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    if (const char* root = std::getenv("SOLVANE_ROOT"); !root || !*root)
        engine::Application::SetContentRoot(SOLVANE_SOURCE_DIR);
    return true;
}();

}  // namespace
}  // namespace solvane::testing
