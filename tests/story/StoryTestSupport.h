#pragma once
// The story tests' shared set-up: a save manager in a folder of the test's own, stories read
// from text, an inactive main object (no start-up runs) holding the root, the use cases and the
// world the story player drives, and a talk screen that counts its shows and hides.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "battle/World.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/TaskScheduler.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "platform/SaveFile.h"
#include "platform/SaveSecrets.h"
#include "save/CachedData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "story/StoryCatalogue.h"
#include "story/talk/TalkUI.h"

namespace solvane::storytest {

// Counts the shows and hides the story player asks of its talk screen.
struct CountingTalkUI : TalkUIBase {
    engine::Tween PlayShow() override {
        ++shows;
        return TalkUIBase::PlayShow();
    }
    engine::Tween PlayHide() override {
        ++hides;
        return TalkUIBase::PlayHide();
    }
    int shows = 0;
    int hides = 0;
};

struct TalkRootUI : SolvaneUI {
    void Setup(Main*) override {}
    void SetupTalkScreens(Main*) override {}
    void OnUpdate() override {}
    void OnIndicatorLowUpdate() override {}
    void LockStageDisp() override {}
    void ShowLoading() override {}
    TalkUIBase* talkUI() override { return talk; }
    bool IsStageDispShown() const override { return stageShown; }
    CountingTalkUI* talk = nullptr;
    bool stageShown = false;
};

class StoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("solvane-story-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_);
        platform::SaveSecrets::Set("TestPhr4se", std::nullopt);
        platform::SaveFile::SetSyncOptions({false, false});
        StartSave();
        // Inactive: the components' start-up hooks do not run.
        host_ = engine::GameObject::Create("StoryTestMain");
        host_->SetActive(false);
        main_ = host_->AddComponent<Main>();
        main_->useCase = host_->AddComponent<UseCases>();
        main_->world = host_->AddComponent<World>();
        main_->ui = &ui_;
        ui_.talk = engine::GameObject::Create("Talk")->AddComponent<CountingTalkUI>();
        main_->useCase->switchGameSpeed.main = main_;
        engine::GameObject* storyObject = engine::GameObject::Create("Story");
        catalogue_ = storyObject->AddComponent<events::StoryCatalogue>();
        catalogue_->storyRunner = storyObject->AddComponent<events::Story_General>();
        main_->story = catalogue_;
    }
    void StartSave() {
        Mgr::SetSave(nullptr);
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        save_->OnGameStart();
    }
    void TearDown() override {
        Mgr::SetSave(nullptr);
        save_.reset();
        platform::SaveFile::SetSyncOptions({});
        platform::SaveSecrets::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // The catalogue reads exactly this document (as its one story file).
    void Load(const std::string& text) {
        static int serial = 0;
        const std::string key = "test/story" + std::to_string(++serial);
        engine::Assets::Put(key, engine::Json::parse(text));
        catalogue_->storyFiles = {key};
        catalogue_->Setup(main_);
    }

    FlagData& flags() { return save_->Get<PlayData>(SaveRecordSlot::play).flag; }
    PlayData& play() { return save_->Get<PlayData>(SaveRecordSlot::play); }
    CachedData& cached() { return save_->Get<CachedData>(SaveRecordSlot::cache); }

    // Frames of `seconds` each until the task ends (or the limit).
    template <class T>
    static void RunUntilDone(const engine::Task<T>& task, int limit = 600, float seconds = 0.02f) {
        for (int i = 0; i < limit && task.Status() == engine::TaskStatus::Pending; ++i)
            Frame(seconds);
    }
    static void Frame(float seconds = 0.02f) {
        engine::TaskScheduler::AdvanceTime(seconds, seconds);
        engine::TaskScheduler::RunPhase(engine::FramePhase::BeforeUpdate);
    }

    std::filesystem::path folder_;
    std::unique_ptr<SaveManager> save_;
    engine::GameObject* host_ = nullptr;
    Main* main_ = nullptr;
    TalkRootUI ui_;
    events::StoryCatalogue* catalogue_ = nullptr;
};

}  // namespace solvane::storytest
