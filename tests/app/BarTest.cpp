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

struct CountingUseCase : PlaceUseCaseBase {
    void Setup(Main*) override { ++setups; }
    void OnModeStart() override { ++modeStarts; }
    void OnUpdate() override { ++updates; }
    void OnUpdateWhenHidden() override { ++hiddenUpdates; }
    int setups = 0, modeStarts = 0, updates = 0, hiddenUpdates = 0;
};

struct FakeSoldierView : UniqueSoldierViewUI {
    void UpdateUI(UniqueSoldierData&, CharaAnimType) override { ++draws; }
    void UpdateUI(const IVisualParams&, CharaAnimType, FighterVariationType) override { ++draws; }
    void SetAlpha(float a) override { alpha = a; }
    void ClearUniqueId() override { cleared = true; }
    int draws = 0;
    float alpha = -1;
    bool cleared = false;
};

struct FakeHeroView : PlayerViewUI {
    void UpdateUI(const PlayerParamMaster&, CharaAnimType, FighterVariationType) override {
        ++draws;
    }
    void SetAlpha(float a) override { alpha = a; }
    int draws = 0;
    float alpha = -1;
};

class BarTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
        bar = engine::GameObject::Create("Bar")->AddComponent<Bar>();
        bar->useCases = {&useCase, &viewBar};
        bar->partyCommanderViewUI = &hero;
        bar->Setup(nullptr);
    }
    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    BarData& barData() { return manager().Get<BarData>(SaveRecordSlot::bar); }

    Bar* bar = nullptr;
    CountingUseCase useCase;
    UseCase_ViewBar viewBar;
    FakeHeroView hero;
};

TEST_F(BarTest, HiddenUpdatesStartOnceTheBarMenuIsOpenAndStopWhileLocked) {
    EXPECT_EQ(useCase.setups, 1);
    EXPECT_EQ(bar->GetUseCase<UseCase_ViewBar>(), &viewBar);
    EXPECT_EQ(bar->viewBar, &viewBar);
    bar->gameObject()->SetActive(false);
    bar->OnUpdateWhenHidden();
    EXPECT_EQ(useCase.hiddenUpdates, 0) << "the bar menu is not open yet";
    play().flag.SetOn(FlagType::UnlockMenuBar);
    bar->OnUpdateWhenHidden();
    EXPECT_EQ(useCase.hiddenUpdates, 1);
    const int a = bar->Lock();
    const int b = bar->Lock();
    bar->Unlock(a);
    EXPECT_TRUE(bar->IsStopped()) << "one lock is still held";
    bar->OnUpdateWhenHidden();
    EXPECT_EQ(useCase.hiddenUpdates, 1);
    bar->Unlock(b);
    EXPECT_FALSE(bar->IsStopped());
    // While shown, only the bar's own update runs.
    bar->gameObject()->SetActive(true);
    bar->OnUpdateWhenHidden();
    EXPECT_EQ(useCase.hiddenUpdates, 1);
    bar->OnModeStart();
    EXPECT_EQ(useCase.modeStarts, 1);
}

TEST_F(BarTest, AReservedVisitCountsOnceAndIsSaved) {
    SessionData::Current().isBarVisitCountIncrementReserved = true;
    bar->OnPlaceEnter();
    bar->OnPlaceExit();
    bar->OnPlaceEnter();
    EXPECT_EQ(static_cast<int32_t>(barData().visitCount), 1);
    EXPECT_FALSE(SessionData::Current().isBarVisitCountIncrementReserved);
    SaveManager& next = Restart();
    next.OnGameStart();
    EXPECT_EQ(static_cast<int32_t>(next.Get<BarData>(SaveRecordSlot::bar).visitCount), 1);
}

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
    forming.Set(1, 999);  // no such soldier
    std::vector<FakeSoldierView> views(4);
    for (int i = 0; i < 4; ++i) {
        BarUniqueSoldierViewUI slot;
        slot.viewUI = &views[static_cast<std::size_t>(i)];
        slot.root = engine::GameObject::Create("slot");
        slot.lockIcon = engine::GameObject::Create("lock")->AddComponent<engine::SpriteRenderer>();
        bar->playerViewUIs.push_back(slot);
    }
    bar->SetPlayerViewUI();
    const std::vector<bool> lockShown = {false, true, false, false};
    for (std::size_t i = 0; i < 4; ++i) {
        const BarUniqueSoldierViewUI& slot = bar->playerViewUIs[i];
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
    bar->bartenderUI.viewUI = &bartender;
    bar->zovovoUI.viewUI = &second;
    bar->UpdateBartenderUI();
    bar->UpdateZovovoUI();
    EXPECT_EQ(bartender.idleKey, "unique/bartender/bartender-idle");
    EXPECT_FALSE(bartender.flipped);
    EXPECT_EQ(second.idleKey, "unique/zovovo/zovovo-idle");
    EXPECT_TRUE(second.flipped);
    EXPECT_FLOAT_EQ(Bar::bartenderVisualParams().centerY(), 0.3f);
    EXPECT_EQ(Bar::bartenderVisualParams().uiScalePercent(), 100);
}

TEST_F(BarTest, TheHeroIsHalfSeenDuringARunAndRefreshedOnceAfterDeath) {
    bar->OnPlaceEnter();
    EXPECT_EQ(hero.draws, 1);
    EXPECT_FLOAT_EQ(hero.alpha, 0.5f);
    bar->OnSamePlaceEnter();
    EXPECT_EQ(hero.draws, 1) << "nothing to refresh during a run";
    manager().Get<CachedData>(SaveRecordSlot::cache).isAfterDead = true;
    bar->OnSamePlaceEnter();
    bar->OnSamePlaceEnter();
    EXPECT_EQ(hero.draws, 2);
    EXPECT_FLOAT_EQ(hero.alpha, 1.0f);
    bar->OnPlaceExit();
    bar->OnSamePlaceEnter();
    EXPECT_EQ(hero.draws, 3);
}

}  // namespace
}  // namespace solvane
