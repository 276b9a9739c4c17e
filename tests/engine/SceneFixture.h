#pragma once
// Shared by the scene object tests: a behaviour that writes every
// callback it gets into one journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ExecutionOrder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace enginetest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public engine::Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus:1" : "Focus:0"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause:1" : "Pause:0"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& what) { Journal().push_back(name() + "." + what); }
};

class SceneTest : public ::testing::Test {
protected:
    // The engine itself starts clean for every test (tests/common/ProcessState.h).
    void SetUp() override { Journal().clear(); }
    // The journal entries since the last call.
    static std::vector<std::string> Take() {
        auto out = Journal();
        Journal().clear();
        return out;
    }
    static void Frame(float dt = 1.0f / 60.0f) { engine::Runtime::Step(dt); }
};

}  // namespace enginetest
