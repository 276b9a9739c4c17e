/*
 * Puts a loaded main scene behind each test and points global services at fakes the fixture owns.
 * SetUp installs the texts before the scene loads, and the server and toast once it has started.
 * Tests then step frames and read what the fakes recorded.
 */
#pragma once
// The main scene of a first launch, started, with fakes for what the run end and the ad flow
// reach: a backend whose time is known, texts that read as their keys, a toast that keeps its
// text, the error dialog recorded.
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/screens/AdsPopupUI.h"
#include "app/screens/RunEndScreens.h"
#include "battle/World.h"
#include "common/game/NullScreens.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterText.h"
#include "modes/DungeonModeFactory.h"
#include "platform/VendorManagers.h"
#include "save/AdsType.h"
#include "save/FakeServer.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "ui/ToastManager.h"

// Every key counts as found and format arguments are dropped, so a test can compare keys without
// depending on the text tables.
struct KeyTexts : solvane::IMasterTextSource {
    bool TryGet(std::string_view key, std::string& text) const override {
        text = std::string(key);
        return true;
    }
    std::string Format(std::string_view key, const std::vector<solvane::TextArg>&) const override {
        return std::string(key);
    }
};

struct RecordedErrorDialog : solvane::IErrorWithInquiryUI {
    void Show(const std::string& title, const std::string& message,
              const std::string& code) override {
        // The three parts are joined by slashes, so an empty code leaves a trailing slash:
        // "title/message/".
        shown.push_back(title + "/" + message + "/" + code);
    }
    std::vector<std::string> shown;
};

struct CountingServer : FakeServer {
    void WriteAdsEvent(solvane::AdsType type) override { adsEvents.push_back(type); }
    void WriteRebirthEvent() override { ++rebirthEvents; }
    std::vector<solvane::AdsType> adsEvents;
    int rebirthEvents = 0;
};

class RunEndTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Set before LoadMain, so texts read while the scene is built already come back as keys.
        solvane::MasterText::SetSource(&texts_);
        solvane::DungeonModeFactory::Register();
        main = LoadMain();
        // A fatal failure in SetUp keeps the test body from running, so tests may use
        // main->useCase without checking it.
        ASSERT_TRUE(main && main->useCase && main->useCase->startGame.isStartGame);
        server.fetched = true;
        solvane::Mgr::SetServer(&server);
        auto* toastObject = engine::GameObject::Create("Toast");
        toast = toastObject->AddComponent<solvane::ToastManager>();
        toast->toastMsg = engine::GameObject::Create("ToastText", toastObject->transform())
                              ->AddComponent<engine::Text>();
        solvane::Mgr::SetToast(toast);
    }
    void TearDown() override {
        solvane::Mgr::SetToast(nullptr);
        // texts_ is a member, so the global source must drop it before the fixture is destroyed.
        solvane::MasterText::SetSource(nullptr);
        AppTest::TearDown();
    }
    solvane::PlayData& play() {
        return solvane::Mgr::Save().Get<solvane::PlayData>(solvane::SaveRecordSlot::play);
    }
    platform::RewardAdUnit& unit() { return solvane::Mgr::Ads().generalRewardAdUnit; }
    std::string toastText() const { return toast->toastMsg->text(); }
    // Runs frames until the flag is set, at most `limit` of them.
    static void RunUntil(const bool& flag, int limit = 1200) {
        for (int i = 0; i < limit && !flag; ++i) Frame();
    }

    KeyTexts texts_;
    CountingServer server;
    solvane::ToastManager* toast = nullptr;
    solvane::Main* main = nullptr;
};
