/*
 * Drives a Bar component directly, with fake views and a counting use case that record the calls
 * they get, on top of real save records. The fixture starts the save, creates the bar, plugs in
 * the use cases and the hero view, and only then calls Setup, so each test begins with a bar that
 * was set up once. The tests change save or session state, call the bar's entry points by hand
 * instead of running frames, and read the outcome from the fakes, the records and the scene
 * objects. What they pin down is mostly when something happens: which updates run while hidden or
 * locked, and when a view is redrawn or left alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Bar.h"
#include "app/usecases/PlaceUseCaseBase.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "battle/IVisualParams.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UnlockFormingTable.h"
#include "save/BarData.h"
#include "save/CachedData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UniqueSoldierIndexData.h"
#include "save/UniqueSoldierIndexDataIndex.h"

namespace solvane {
namespace {

// Shown and hidden updates have separate counters, so a test can tell which path the bar took.
struct CountingUseCase : PlaceUseCaseBase {
    void Setup(Main*) override { ++setups; }
    void OnModeStart() override { ++modeStarts; }
    void OnUpdate() override { ++updates; }
    void OnUpdateWhenHidden() override { ++hiddenUpdates; }
    int setups = 0, modeStarts = 0, updates = 0, hiddenUpdates = 0;
};

// Both overloads feed one counter, so zero draws means that the slot was drawn neither from a
// soldier record nor from a fixed look.
struct FakeSoldierView : UniqueSoldierViewUI {
    void UpdateUI(UniqueSoldierData&, CharaAnimType) override { ++draws; }
    void UpdateUI(const IVisualParams&, CharaAnimType, FighterVariationType) override { ++draws; }
    void SetAlpha(float a) override { alpha = a; }
    void ClearUniqueId() override { cleared = true; }
    int draws = 0;
    float alpha = -1;
    bool cleared = false;
};

// The index and alpha start at -1, which no test expects, so a value that was not passed on shows
// up.
struct FakeHeroView : IPlayerViewUI {
    void UpdateUI(int index, CharaAnimType, FighterVariationType) override {
        ++draws;
        shownIndex = index;
    }
    void SetAlpha(float a) override { alpha = a; }
    int draws = 0;
    int shownIndex = -1;
    float alpha = -1;
};

class BarTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
        bar_ = engine::GameObject::Create("Bar")->AddComponent<Bar>();
        // The bar holds plain pointers to fixture members. The list must be filled before Setup,
        // which passes the call on to the use cases and leaves viewBar pointing at its entry.
        bar_->useCases = {&useCase_, &viewBar};
        bar_->partyCommanderViewUI = &hero_;
        bar_->Setup(nullptr);
    }
    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    BarData& barData() { return manager().Get<BarData>(SaveRecordSlot::bar); }

    Bar* bar_ = nullptr;
    CountingUseCase useCase_;
    UseCase_ViewBar viewBar;
    FakeHeroView hero_;
};

// A hidden update reaches the use cases only when three things hold: the bar object is inactive,
// the bar menu flag is on and no lock is held. The test changes these one at a time.
TEST_F(BarTest, HiddenUpdatesStartOnceTheBarMenuIsOpenAndStopWhileLocked) {
    EXPECT_EQ(useCase_.setups, 1);
    EXPECT_EQ(bar_->GetUseCase<UseCase_ViewBar>(), &viewBar);
    EXPECT_EQ(bar_->viewBar, &viewBar);
    bar_->gameObject()->SetActive(false);
    bar_->OnUpdateWhenHidden();
    EXPECT_EQ(useCase_.hiddenUpdates, 0) << "the bar menu is not open yet";
    play().flag.SetOn(FlagType::UnlockMenuBar);
    bar_->OnUpdateWhenHidden();
    EXPECT_EQ(useCase_.hiddenUpdates, 1);
    // Each Lock returns its own id, and the bar stays stopped until both ids have been given back.
    const int a = bar_->Lock();
    const int b = bar_->Lock();
    bar_->Unlock(a);
    EXPECT_TRUE(bar_->IsStopped()) << "one lock is still held";
    bar_->OnUpdateWhenHidden();
    EXPECT_EQ(useCase_.hiddenUpdates, 1);
    bar_->Unlock(b);
    EXPECT_FALSE(bar_->IsStopped());
    // While shown, only the bar's own update runs.
    bar_->gameObject()->SetActive(true);
    bar_->OnUpdateWhenHidden();
    EXPECT_EQ(useCase_.hiddenUpdates, 1);
    bar_->OnModeStart();
    EXPECT_EQ(useCase_.modeStarts, 1);
}

TEST_F(BarTest, AReservedVisitCountsOnceAndIsSaved) {
    // The first entry uses up the reservation, so the second entry adds nothing and the count
    // stays at 1.
    SessionData::Current().isBarVisitCountIncrementReserved = true;
    bar_->OnPlaceEnter();
    bar_->OnPlaceExit();
    bar_->OnPlaceEnter();
    EXPECT_EQ(static_cast<int32_t>(barData().visitCount), 1);
    EXPECT_FALSE(SessionData::Current().isBarVisitCountIncrementReserved);
    // The test makes no save call of its own, so the count found after the restart was written by
    // the bar.
    SaveManager& next = Restart();
    next.OnGameStart();
    EXPECT_EQ(static_cast<int32_t>(next.Get<BarData>(SaveRecordSlot::bar).visitCount), 1);
}

// Slot 0 needs no unlocking, slot 1 waits for a bar level and shows its lock, slot 2 is sold with
// a pack and shows none, and slot 3 has a level rule but is already unlocked in the save.
TEST_F(BarTest, EmptySlotsShowTheirLockUnlessOpenOrSoldWithAPack) {
    engine::GameObject::Create("World")->AddComponent<World>();
    auto rule = [](int32_t index, LockFormingType type) {
        UnlockFormingMaster row;
        row.rewardId = 708000000 + index;
        row.unlockType = type;
        return row;
    };
    master().unlockFormingTable.rows = {
        rule(0, LockFormingType::Unlock), rule(1, LockFormingType::LockedByBarLevel),
        rule(2, LockFormingType::LockedByPack), rule(3, LockFormingType::LockedByBarLevel)};
    barData().isUnlockForming = {true, false, false, true};
    auto& forming = manager()
                        .Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
                        .GetMainFormingData();
    // An id without a soldier behind it counts as an empty slot: slot 1 still shows its lock and
    // nothing is drawn.
    forming.Set(1, 999);  // no such soldier
    // Sized once and not grown afterwards, because the slots keep pointers to its elements.
    std::vector<FakeSoldierView> views(4);
    for (int i = 0; i < 4; ++i) {
        BarUniqueSoldierViewUI slot;
        slot.viewUI = &views[static_cast<std::size_t>(i)];
        slot.root = engine::GameObject::Create("slot");
        slot.lockIcon = engine::GameObject::Create("lock")->AddComponent<engine::SpriteRenderer>();
        bar_->playerViewUIs.push_back(slot);
    }
    bar_->SetPlayerViewUI();
    const std::vector<bool> lockShown = {false, true, false, false};
    for (std::size_t i = 0; i < 4; ++i) {
        // The bar holds its own copy of each slot, so the index it filled in has to be read from
        // there.
        const BarUniqueSoldierViewUI& slot = bar_->playerViewUIs[i];
        EXPECT_FALSE(slot.root->activeSelf()) << i;
        EXPECT_EQ(slot.lockIcon->gameObject()->activeSelf(), lockShown[i]) << i;
        EXPECT_EQ(slot.index, static_cast<int32_t>(i));
        EXPECT_TRUE(views[i].cleared);
        EXPECT_EQ(views[i].draws, 0);
    }
}

TEST_F(BarTest, ASoldierIsFormingWhileItHoldsASlotOfTheWorldsParty) {
    World* world = engine::GameObject::Create("World")->AddComponent<World>();
    manager()
        .Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
        .GetMainFormingData()
        .Set(3, 42);
    EXPECT_TRUE(UniqueSoldierIndexDataIndex::IsForming(*world, UniqueSoldierIndexDataIndex(42)));
    EXPECT_FALSE(UniqueSoldierIndexDataIndex::IsForming(*world, UniqueSoldierIndexDataIndex(43)));
}

TEST_F(BarTest, TheResidentsAreDrawnFromTheirFixedLooks) {
    // Only the overload for fixed looks records anything. Drawing a resident from a soldier record
    // would leave the key empty and fail the test.
    struct Recorder : UniqueSoldierViewUI {
        void UpdateUI(UniqueSoldierData&, CharaAnimType) override {}
        void UpdateUI(const IVisualParams& v, CharaAnimType, FighterVariationType) override {
            idleKey = v.idleAnimKey();
            flipped = v.flipX();
        }
        void SetAlpha(float) override {}
        std::string idleKey;
        bool flipped = false;
    } bartender, second;
    bar_->bartenderUI.viewUI = &bartender;
    bar_->zovovoUI.viewUI = &second;
    bar_->UpdateBartenderUI();
    bar_->UpdateZovovoUI();
    EXPECT_EQ(bartender.idleKey, "unique/bartender/bartender-idle");
    EXPECT_FALSE(bartender.flipped);
    EXPECT_EQ(second.idleKey, "unique/zovovo/zovovo-idle");
    EXPECT_TRUE(second.flipped);
    EXPECT_FLOAT_EQ(Bar::bartenderVisualParams().centerY(), 0.3f);
    EXPECT_EQ(Bar::bartenderVisualParams().uiScalePercent(), 100);
}

// Entering the place draws the hero. Entering the same place again draws only if a refresh is due,
// after a death or after an exit.
TEST_F(BarTest, TheHeroIsHalfSeenDuringARunAndRefreshedOnceAfterDeath) {
    bar_->OnPlaceEnter();
    EXPECT_EQ(hero_.draws, 1);
    EXPECT_EQ(hero_.shownIndex, 0) << "the normal mode's hero row";
    EXPECT_FLOAT_EQ(hero_.alpha, 0.5f);
    bar_->OnSamePlaceEnter();
    EXPECT_EQ(hero_.draws, 1) << "nothing to refresh during a run";
    manager().Get<CachedData>(SaveRecordSlot::cache).isAfterDead = true;
    bar_->OnSamePlaceEnter();
    // Two calls raise the count from 1 to 2, so the first one used up the refresh.
    bar_->OnSamePlaceEnter();
    EXPECT_EQ(hero_.draws, 2);
    EXPECT_FLOAT_EQ(hero_.alpha, 1.0f);
    // Leaving makes the next entry draw again, even by way of the same-place call and without
    // another death.
    bar_->OnPlaceExit();
    bar_->OnSamePlaceEnter();
    EXPECT_EQ(hero_.draws, 3);
}

}  // namespace
}  // namespace solvane
