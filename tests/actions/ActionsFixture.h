/*
 * Gives each test a freshly wired game and takes it down again. SetUp points the data path at a
 * new temporary folder, starts a SaveManager and the master tables, then makes a camera and a
 * World and hands the World and the use cases to Main. The Mgr slots, the data path, the screen
 * size and the runtime are shared by the whole process, so a test must go through both SetUp and
 * TearDown. A test places a collider with Target, finds its screen point with ScreenAt, and reads
 * the outcome from the LaneCamera and Feedback recorders.
 */
#pragma once
// A save folder with loaded records, abilities the test sets, a run, the world with a camera that
// looks at the lane, and recorders for toasts and sounds: what the player's actions need.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/Bar.h"
#include "app/GameInitializer.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/ActionScreens.h"
#include "app/screens/WorldCamera.h"
#include "battle/World.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "items/RewardManager.h"
#include "masterdata/MasterManager.h"
#include "modes/ModesFixture.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"
#include "run/ActionSeams.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "ui/WorldView.h"

namespace solvane::testing_actions {

// The world's camera over an engine camera: 10 world units high, the lane at y 0.
class LaneCamera : public IWorldCamera {
public:
    // The engine camera is borrowed: here it is a component of the WorldCam object, which must
    // outlive its use through this class.
    explicit LaneCamera(engine::Camera* c) : cam(c) {}
    void Setup(Main*) override {}
    void OnUpdate() override {}
    void OnMaxDepthPlayerUpdated(CharaViewBase&) override {}
    engine::Transform* cameraTransform() const override { return nullptr; }
    // Half the view's height: 5 above and 5 below the centre make the 10 units. A fixed answer,
    // not read from cam.
    float GetOrthoSize() const override { return 5.0f; }
    engine::Tween DOOrthoSize(float, float) override { return {}; }
    engine::Camera* camera() const override { return cam; }
    IDraggableCamera* draggableCamera() const override { return nullptr; }
    void SetCameraEnabled(bool) override {}
    bool RaycastTouch(engine::Vector2 screen, engine::RaycastHit2D& hit,
                      std::int32_t layerMask) const override {
        return RaycastTouchThrough(cam, screen, hit, layerMask);
    }
    const CharaViewBase* currentTarget() const override { return target; }
    // Keeps the view's address and counts each call, so focusing the same view twice gives 2.
    void FocusForce(CharaViewBase& view) override {
        target = &view;
        ++focused;
    }
    void FocusPortal(float) override {}
    engine::Camera* cam;
    const CharaViewBase* target = nullptr;
    int focused = 0;
};

// Both lists grow in call order, so back() is the latest toast or sound.
struct Feedback : ActionFeedback {
    void ShowToast(const std::string& key, float seconds, bool middle) override {
        toasts.push_back({key, seconds, middle});
    }
    void PlaySE(const std::string& key) override { sounds.push_back(key); }
    struct Toast {
        std::string key;
        float seconds;
        bool middle;
    };
    std::vector<Toast> toasts;
    std::vector<std::string> sounds;
};

class ActionsTest : public testing_modes::ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        std::random_device rd;
        // Two random numbers in the name keep runs side by side, or a folder left behind, from
        // sharing a save.
        folder_ = std::filesystem::temp_directory_path() /
                  ("solvane-actions-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_);
        platform::SaveSecrets::Set("TestPhr4se", std::nullopt);
        platform::SaveFile::SetSyncOptions({false, false});
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        ASSERT_TRUE(save_->OnGameStart());
        MyLayers::Setup();
        // The shipped tables (the tap power-up, the attribute matrix, the treasure rows).
        master_.LoadTables();
        Mgr::SetMaster(&master_);
        master_.Load();

        engine::Screen::SetDeviceSize(1000, 1000);
        engine::GameObject* camObject = engine::GameObject::Create("WorldCam");
        camObject->transform()->SetPosition({0, 0, -10});
        engineCam_ = camObject->AddComponent<engine::Camera>();
        camera_ = std::make_unique<LaneCamera>(engineCam_);

        world = engine::GameObject::Create("World")->AddComponent<World>();
        world->currentMode = &mode_;
        world->worldCam = camera_.get();
        main_.world = world;
        main_.useCase = useCases_;
        useCases_->changePlace.currentPlace = world;
        rewards_.Setup();
        useCases_->receiveReward.Setup(&main_);
    }
    void TearDown() override {
        engine::Input::Reset();
        world->currentMode = nullptr;
        engine::Runtime::Reset();
        // The slots are emptied before save_ is destroyed, so Mgr is not left pointing at a
        // deleted manager.
        Mgr::SetSave(nullptr);
        Mgr::SetMaster(nullptr);
        save_.reset();
        platform::SaveFile::SetSyncOptions({});
        platform::SaveSecrets::Reset();
        // With an error code, a folder that cannot be deleted does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        ModesTest::TearDown();
    }

    // The live record, not a copy: writes change what the game code reads. The reference ends with
    // save_.
    PlayData& play() { return save_->Get<PlayData>(SaveRecordSlot::play); }

    // A collider on a layer, tagged, carrying the view a touch on it reaches.
    engine::GameObject* Target(CharaViewBase* view, float x, const char* layer, const char* tag) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->transform()->SetPosition({x, 0, 0});
        // The layer's number is looked up by name, which needs the MyLayers::Setup call in SetUp.
        object->SetLayer(MyLayers::NameToLayer(layer));
        object->SetTag(tag);
        object->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        object->AddComponent<TapTarget>()->view = view;
        return object;
    }
    // The screen point over a world x on the lane.
    engine::Vector2 ScreenAt(float x) const {
        // The lane is at y 0 and z 0; the point's depth is dropped, as a touch has none.
        const engine::Vector3 p = engineCam_->WorldToScreenPoint({x, 0, 0});
        return {p.x, p.y};
    }
    static void Frame(float dt = 1.0f / 60.0f) { engine::Runtime::Step(dt); }

    std::filesystem::path folder_;
    std::unique_ptr<SaveManager> save_;
    MasterManager master_;
    engine::Camera* engineCam_ = nullptr;
    std::unique_ptr<LaneCamera> camera_;
    World* world = nullptr;
    Main main_;
    // Made while the fixture is constructed, so it exists before SetUp uses it.
    UseCases* useCases_ = engine::GameObject::Create("UseCases")->AddComponent<UseCases>();
    RewardManager rewards_;
    Feedback feedback_;
    // Declared after feedback_, so it is destroyed first and the service does not outlast the
    // recorder.
    engine::ScopedService<ActionFeedback> feedbackSlot_{&feedback_};
};

}  // namespace solvane::testing_actions
