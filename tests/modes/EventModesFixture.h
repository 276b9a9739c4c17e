#pragma once
// The shipped master data (with its three events) over a fresh save folder, abilities the test
// sets, and a main object the event modes are built with.
#include <memory>

#include "ModesFixture.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "masterdata/MasterManager.h"
#include "save/PlayData.h"
#include "save/SaveTestFixture.h"
#include "save/SessionData.h"

namespace solvane::testing_modes {

class EventModesTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        ASSERT_TRUE(master_.LoadTables().empty());
        master_.Load();
        Mgr::SetMaster(&master_);
        manager().OnGameStart();
        Mgr::SetAbility(&abilities);
        root_.useCase = &useCases_;
    }
    void TearDown() override {
        Mgr::SetAbility(nullptr);
        Mgr::SetMaster(nullptr);
        SaveTest::TearDown();
    }

    // A mode of the event as the start-up makes it: the event is current, the mode validated
    // and loaded.
    template <class M>
    std::unique_ptr<M> Loaded(int eventId) {
        SessionData::Current().ChangeCurrentEvent(eventId, CampaignType::None);
        auto mode = std::make_unique<M>(&root_, eventId);
        abilities.SetCurrentMode(mode.get());
        EXPECT_TRUE(mode->CheckValidation());
        mode->OnDataLoad(&root_, false);
        return mode;
    }
    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    GameEventData& event(int id) { return play().eventId2data.at(static_cast<std::size_t>(id)); }

    MasterManager master_;
    FakeAbilities abilities;
    UseCases useCases_;
    Main root_;
};

}  // namespace solvane::testing_modes
