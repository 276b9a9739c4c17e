// Unique soldiers falling in battle and ageing at the run's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SoldiersFixture.h"
#include "app/screens/Screens.h"
#include "app/screens/UniqueSoldierScreens.h"
#include "app/usecases/UseCase_BattleUnique.h"
#include "app/usecases/UseCase_ViewUniqueRecord.h"
#include "app/usecases/UseCase_ViewUniqueSoldierResult.h"
#include "battle/BattleLogic.h"
#include "battle/HeadlessViews.h"
#include "battle/UniquePlayerFighter.h"
#include "battle/World.h"
#include "common/WidgetDriver.h"
#include "common/game/NullScreens.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ScriptButtons.h"
#include "growth/CharaManager.h"
#include "items/RewardManager.h"
#include "masterdata/MergedRewardList.h"
#include "modes/IGameMode.h"
#include "run/RunEnd.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "screens/units/UniqueSoldierResultUI.h"
#include "server/ServerManager.h"
#include "soldiers/UniquePlayerParams.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane::testing_soldiers {
namespace {

// A mode with no economy: costs and rewards are 0 and player parameters pass through unchanged, so
// fighters get their values without any scaling by the mode. The run is borrowed from the fixture,
// and a test switches modeType to change the rules in the middle.
class RunMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(0), n};
    }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(0), n};
    }
    OnePlayData* one() const override { return run; }
    GameModeType type() const override { return modeType; }
    BigInteger CalcPlayerParam(const BigInteger& val, int32_t) const override { return val; }
    BigInteger CalcCoin(int32_t) const override { return BigInteger(0); }
    BigInteger CalcQuestReward(double, double, int32_t) const override { return BigInteger(0); }
    BigInteger CalcPowerUpValue(int32_t, int32_t, int32_t, PowerUpType) const override {
        return BigInteger(0);
    }
    OnePlayData* run = nullptr;
    GameModeType modeType = GameModeType::Normal;
};

// A unique soldier's view that records what its HP bar was told.
class View : public HeadlessUniqueView, public IUniqueHpView {
public:
    void ChangeReviveTime(bool show, int32_t seconds) override {
        texts.push_back(show ? std::to_string(seconds) : "hidden");
    }
    // In call order, with "hidden" for a countdown that was switched off. All fighters of a test
    // share one view, so their texts would mix.
    std::vector<std::string> texts;
};

class DeadList : public fakes::NullPlayerListUI {
public:
    void UpdateUniqueSoldierDead(int32_t uniqueId) override { dead.push_back(uniqueId); }
    std::vector<int32_t> dead;
};

// Reports a fetched, fixed time, so a recorded time of death can be compared for equality.
class FetchedServer : public ServerManager {
public:
    bool hasServerTimeFetched() const override { return true; }
    DateTime serverTimeNow() const override { return DateTime(2026, 7, 1, 9, 0, 0); }
};

class UniqueBattleFlowTest : public SoldiersTest {
protected:
    // The base fixture goes first because CharaManager is set up from its loaded masters. World,
    // abilities and characters must all be given the same mode, or they would work from different
    // runs.
    void SetUp() override {
        SoldiersTest::SetUp();
        run = std::make_unique<OnePlayData>();
        run->Validate();
        mode_.run = run.get();
        world_.currentMode = &mode_;
        abilities_.SetCurrentMode(&mode_);
        chara.Setup(master());
        chara.SetCurrentMode(&mode_);
        Mgr::SetServer(&server_);
    }
    void TearDown() override {
        Mgr::SetServer(nullptr);
        SoldiersTest::TearDown();
    }
    UniqueSoldierIndexData& index() {
        return manager().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    }
    // A soldier of the master in party slot `slot`, its parameters filled.
    UniqueSoldierData& Form(int slot, int masterIndex, bool immortal, int lifeSpan = 60) {
        UniqueSoldierData soldier(-1);
        soldier.SetMaster(Master(masterIndex));
        soldier.SetIsImmortal(immortal);
        soldier.lifeSpan = lifeSpan;
        soldier.SetAge(BigInteger(20));
        const int32_t id = index().AddUniqueSoldierAndSave(soldier).UniqueId();
        auto& entry = run->chara.uniquePlayers[static_cast<std::size_t>(slot)];
        entry->uniqueId = id;
        entry->level = 1;
        chara.UpdateUniqueCache(slot);
        UniqueSoldierData* loaded = nullptr;
        EXPECT_TRUE(index().TryLoadSoldierData(id, loaded));
        return *loaded;
    }
    // Builds a fighter that has just fallen: no HP and already in the Dead state. Call Form for
    // the slot first, because the parameters come from its cache. The reference stays good as more
    // fighters are added, since the vector holds pointers to them.
    UniquePlayerFighter& Fighter(int slot) {
        auto fighter = std::make_unique<UniquePlayerFighter>(&view_);
        UniquePlayerParams* params = nullptr;
        EXPECT_TRUE(chara.TryGetUniquePlayerParam(slot, params));
        fighter->param = params;
        fighter->type = FighterType::Soldier;
        fighter->formedIndex = slot;
        fighter->hp = BigInteger(0);
        fighter->SetCurrentState(CharaViewState::Dead);
        fighters_.push_back(std::move(fighter));
        return *fighters_.back();
    }
    // Revival clock of a party slot: 0 once the soldier lies down, -1 when no revival is running.
    float Elapsed(int slot) {
        return run->chara.uniquePlayers[static_cast<std::size_t>(slot)]->elapsedTime;
    }

    // Members are destroyed from the bottom up, so the fighters go before the view and the
    // CharaManager they point into, and the mode goes before the run it borrows. Keep that order
    // when adding members.
    std::unique_ptr<OnePlayData> run;
    RunMode mode_;
    World world_;
    CharaManager chara;
    FetchedServer server_;
    View view_;
    std::vector<std::unique_ptr<UniquePlayerFighter>> fighters_;
    UseCase_BattleUnique battle_;
};

TEST_F(UniqueBattleFlowTest, AnImmortalSoldierLiesForItsResurrectionTimeThenStandsUp) {
    Form(0, 4, true);
    UniquePlayerFighter& fighter = Fighter(0);
    battle_.Setup(nullptr, &world_);
    BattleLogic::onFighterDead().Invoke(fighter);
    EXPECT_EQ(Elapsed(0), 0.0f);
    const float maxSp = fighter.uParam()->maxSp();
    // The master's resurrection time is 10 s. Each update shows the seconds left and fills SP in
    // proportion: after the third the text is "7" and SP stands at 30 percent.
    for (int second = 1; second <= 10; ++second) {
        BattleLogic::onFighterSecUpdate().Invoke(fighter);
        EXPECT_EQ(view_.texts.back(), std::to_string(10 - second));
        EXPECT_FLOAT_EQ(fighter.sp, maxSp * static_cast<float>(second) / 10.0f);
        EXPECT_EQ(fighter.currentState(), CharaViewState::Dead);
    }
    // The tenth update shows 0 but the soldier still lies there; it takes the eleventh to stand it
    // up with full HP and SP and put the clock back to -1.
    BattleLogic::onFighterSecUpdate().Invoke(fighter);
    EXPECT_NE(fighter.currentState(), CharaViewState::Dead);
    EXPECT_EQ(fighter.hp, fighter.param->maxHp());
    EXPECT_FLOAT_EQ(fighter.sp, maxSp);
    EXPECT_EQ(Elapsed(0), -1.0f);
    battle_.Detach();
    BattleLogic::onFighterSecUpdate().Invoke(fighter);  // detached: nothing more
    EXPECT_EQ(view_.texts.size(), 11u);
}

TEST_F(UniqueBattleFlowTest, AvoidBattleDeathKeepsEverySoldierInTheStandardModesOnly) {
    // The total is in place before OnReflectUniqueAbility, the call that lets the battle take up
    // changed abilities.
    abilities_.totals[AbilityType::AvoidBattleDeath] = 1;
    battle_.Setup(nullptr, &world_);
    battle_.OnReflectUniqueAbility();
    UniqueSoldierData& mortal = Form(0, 0, false);
    Form(1, 4, true);
    BattleLogic::onFighterDead().Invoke(Fighter(0));
    EXPECT_EQ(Elapsed(0), 0.0f) << "the mortal one lies down to revive";
    EXPECT_TRUE(mortal.Alive());

    // From here the ability no longer covers mortal soldiers, while the immortal one in slot 1
    // still lies down to revive by its own right.
    mode_.modeType = GameModeType::Defender;
    BattleLogic::onFighterDead().Invoke(Fighter(1));
    EXPECT_EQ(Elapsed(1), 0.0f);
    // Stops the revival begun by the first death, so the second death of the same fighter is
    // judged afresh under the new mode.
    run->chara.uniquePlayers[0]->elapsedTime = -1.0f;
    BattleLogic::onFighterDead().Invoke(*fighters_[0]);
    EXPECT_FALSE(mortal.Alive()) << "in the defence mode only the immortal revive";
}

TEST_F(UniqueBattleFlowTest, AMortalDeathIsInTheSoldiersFileAtOnce) {
    DeadList list;
    // The list is registered before the death, so the battle can find it and report the soldier's
    // id to it.
    engine::ScopedService<IPlayerListUI> registered{&list};
    const int32_t id = Form(2, 1, false).UniqueId();
    battle_.Setup(nullptr, &world_);
    BattleLogic::onFighterDead().Invoke(Fighter(2));
    EXPECT_EQ(list.dead, std::vector<int32_t>{id});

    // Nothing in this test asks for a save, so a death that survives the restart was written by
    // the death handling itself. The soldier is looked up again by id in the reloaded records.
    SaveManager& again = Restart();
    again.OnGameStart();
    UniqueSoldierData* reloaded = nullptr;
    ASSERT_TRUE(again.Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
                    .TryLoadSoldierData(id, reloaded));
    EXPECT_FALSE(reloaded->Alive());
    EXPECT_EQ(reloaded->deathAt, server_.serverTimeNow());
}

TEST_F(UniqueBattleFlowTest, AFallenFighterOutsideTheParty) {
    Form(0, 0, false);
    UniquePlayerFighter& fighter = Fighter(0);
    // The slot is cleared only after Fighter has taken its parameters from it. The fighter still
    // carries formedIndex 0, which now leads to an empty place, and the battle must log that
    // instead of treating it as a soldier's death.
    run->chara.uniquePlayers[0]->Reset();
    battle_.Setup(nullptr, &world_);
    engine::LogCapture log;
    BattleLogic::onFighterDead().Invoke(fighter);
    EXPECT_TRUE(log.Contains("PlayerPool.OnReturn: 不正な index: "));
}

class ResultFlowTest : public UniqueBattleFlowTest {
protected:
    void Finish(UseCase_ViewUniqueSoldierResult& flow) {
        // Holds for runs where no screen has to be waited for; the task must then be finished by
        // the time the call returns.
        auto task = flow.ShowUniqueSoldierResultUIAsync();
        EXPECT_TRUE(task.IsCompleted());
    }
};

TEST_F(ResultFlowTest, SoldiersAgeAndTheOldOnesDieUnlessTheRollSavesThem) {
    manager().Get<ConfigData>(SaveRecordSlot::config).showUniqueSoldierResult = false;
    // Every soldier starts at age 20 and so ends this run at 23. That reaches the life span of
    // `old` exactly and leaves `young` far from its 60, while `immortal`, with a span of 1, must
    // live on regardless.
    run->dungeon.SetInitialDepth(143);  // 3 years
    UniqueSoldierData& young = Form(0, 0, false, 60);
    UniqueSoldierData& old = Form(1, 0, false, 23);
    UniqueSoldierData& immortal = Form(2, 4, true, 1);
    UniqueSoldierData& fallen = Form(3, 0, false, 60);
    fallen.SetAlive(false);
    UseCase_ViewUniqueSoldierResult flow;
    flow.Setup(nullptr, &world_);
    // A total of 80 is cut to a chance of 50, and a soldier is saved only by a roll strictly below
    // it: 50.0 fails here and 49.9 passes further down.
    abilities_.totals[AbilityType::AvoidOldDeath] = 80;  // stays at 50
    flow.roll = [] { return 50.0f; };
    Finish(flow);
    EXPECT_EQ(young.Age().Value(), 23);
    EXPECT_TRUE(young.Alive());
    EXPECT_EQ(old.Age().Value(), 23);
    EXPECT_FALSE(old.Alive()) << "a roll of 50 is not below 50";
    EXPECT_EQ(immortal.Age().Value(), 23);
    EXPECT_TRUE(immortal.Alive());
    EXPECT_EQ(fallen.Age().Value(), 23) << "the battle-dead age too";

    // Brought back for another run, `old` is now 26 and still over its span of 23, so only the
    // roll decides.
    old.SetAlive(true);
    flow.roll = [] { return 49.9f; };
    Finish(flow);
    EXPECT_TRUE(old.Alive());
    // With no chance at all even the lowest roll must fail, since 0 is not below 0.
    abilities_.totals[AbilityType::AvoidOldDeath] = 0;
    flow.roll = [] { return 0.0f; };
    Finish(flow);
    EXPECT_FALSE(old.Alive()) << "without the ability always";
}

TEST_F(ResultFlowTest, TheSkipOptionIsSavedAtOnceAndNoModeMeansTenYears) {
    UseCase_ViewUniqueSoldierResult flow;
    flow.Setup(nullptr, &world_);
    // The option means skip, while the stored setting means show, so true here is saved as false.
    flow.OnChangeUniqueSoldierResultSkipOption(true);
    SaveManager& again = Restart();
    again.OnGameStart();
    EXPECT_FALSE(again.Get<ConfigData>(SaveRecordSlot::config).showUniqueSoldierResult);
    // The flow was given the world's address in Setup, so a mode taken away later is noticed at
    // the next CalcAging.
    world_.currentMode = nullptr;
    EXPECT_EQ(flow.CalcAging(), 10);
}

}  // namespace
}  // namespace solvane::testing_soldiers

namespace solvane::testing_soldiers {
namespace {

// A soldier buried at the run's end has left the roster: the run end's last steps pass it by
// without a warning, and the others are still saved.
TEST_F(UniqueBattleFlowTest, ASoldierBuriedAtTheRunsEndIsPassedByQuietly) {
    RewardManager rewards;
    rewards.Setup();
    // The id is copied out before the burial takes the soldier off the roster.
    const int32_t buried = Form(0, 0, false).UniqueId();
    UniqueSoldierData& kept = Form(1, 1, false);
    UseCase_ViewUniqueRecord record;
    record.BuryUniqueSoldier(buried, MergedRewardList(), {}, 1);
    // Changed in memory after Form had saved the soldier at age 20. KeepRunPartyAlive is the step
    // that must write it, so 33 after the restart shows the buried soldier did not stop the others
    // from being saved.
    kept.SetAge(BigInteger(33));
    const int32_t keptId = kept.UniqueId();
    // Capturing starts after the burial, so the count covers the run-end step alone.
    engine::LogCapture log;
    KeepRunPartyAlive(index(), mode_, RunPartyIds(*run));
    EXPECT_EQ(log.Warnings(), 0);
    SaveManager& again = Restart();
    again.OnGameStart();
    UniqueSoldierData* reloaded = nullptr;
    ASSERT_TRUE(again.Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
                    .TryLoadSoldierData(keptId, reloaded));
    EXPECT_EQ(reloaded->Age().Value(), 33);
}

}  // namespace
}  // namespace solvane::testing_soldiers

namespace solvane::testing_soldiers {
namespace {

// The result screen over the run: rows come in a fifth of a second apart, next and the toggle
// show once the last row is in, a fallen soldier says so, and the toggle switched on before next
// keeps the screen away after later runs.
class ResultScreenTest : public ResultFlowTest {
protected:
    // Builds the real screen on a canvas as large as the set resolution, with an event system for
    // the taps. Building it also registers it, which is how the flow finds it through Screens.
    void SetUp() override {
        ResultFlowTest::SetUp();
        engine::Screen::SetResolution(720, 1280, false);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas_ = engine::GameObject::Create("SolvaneUI");
        canvas_->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        canvas_->AddComponent<engine::Canvas>();
        screen_ = BuildUniqueSoldierResultUI(canvas_->transform());
        ASSERT_EQ(Screens::Find<IUniqueSoldierResultUI>(), screen_);
    }
    void TearDown() override {
        // Destroying the canvas takes the screen with it and must also end its registration, or
        // the next test would find a dead screen.
        engine::Object::DestroyImmediate(canvas_);
        EXPECT_EQ(Screens::Find<IUniqueSoldierResultUI>(), nullptr);
        ResultFlowTest::TearDown();
    }
    engine::GameObject* canvas_ = nullptr;
    UniqueSoldierResultUI* screen_ = nullptr;
    testing::WidgetDriver ui_;
};

TEST_F(ResultScreenTest, FiveRowsComeInAFifthOfASecondApartAndNextShowsAtOnePointEight) {
    // Someone can press (a script plays), so the rows come in at their own pace.
    ScriptButtons buttons;
    // Declared after `buttons`, so the registration ends before the object it points to is
    // destroyed.
    engine::ScopedService<ScriptButtons> scripted{&buttons};
    for (int slot = 0; slot < 5; ++slot) Form(slot, 0, false);
    // Slots 0, 1, 3, 4 and 6 remain, which makes five rows without a gap; the fallen soldier of
    // slot 6 is therefore in rows[4].
    run->chara.uniquePlayers[2]->uniqueId = -1;  // an empty place takes no row
    Form(6, 1, false).SetAlive(false);
    UseCase_ViewUniqueSoldierResult flow;
    flow.Setup(nullptr, &world_);
    auto task = flow.ShowUniqueSoldierResultUIAsync();
    ASSERT_EQ(screen_->shownRows, 5);
    EXPECT_NE(screen_->rows[4]->agingText->text(), screen_->rows[0]->agingText->text())
        << "the fallen soldier's row says so";
    EXPECT_EQ(screen_->rows[4]->agingText->text(), hud::Localized("unique-chara-death-by-battle"));
    EXPECT_EQ(screen_->rows.size(), 12u) << "the first row's copies up to a full party";
    // Half a second in: rows 0-2 have begun fading in, rows 3 and 4 (0.6 s, 0.8 s) not yet.
    ui_.Frames(30);
    EXPECT_GT(screen_->rows[2]->canvasGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(screen_->rows[4]->canvasGroup->alpha(), 0.0f);
    int frames = 30;
    // Counts frames until next appears, starting from the 30 already run. The last row starts at
    // 0.8 s and next follows a second later, so about 108 frames are expected; the limit of 600
    // keeps a button that never shows from hanging the test.
    while (!screen_->nextButton->gameObject()->activeSelf() && frames < 600) {
        ui_.Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 108, 3) << "1.8 s at 60 frames a second";
    EXPECT_TRUE(screen_->skipToggle->gameObject()->activeSelf());
    EXPECT_FALSE(task.IsCompleted());
    // The toggle is set before next is pressed, and the 40 frames give the screen time to close
    // before the task is checked.
    ASSERT_TRUE(buttons.Press("result_skip_toggle"));
    ASSERT_TRUE(ui_.Tap("ResultNext"));
    ui_.Frames(40);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(manager().Get<ConfigData>(SaveRecordSlot::config).showUniqueSoldierResult);
    EXPECT_EQ(run->chara.uniquePlayers[0] ? 1 : 0, 1);

    // The next run goes straight on.
    auto again = flow.ShowUniqueSoldierResultUIAsync();
    // With the setting now off, the call finishes without a single frame being run and the screen
    // stays hidden.
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(screen_->IsHidden());
}

TEST_F(ResultScreenTest, ATapCompletesEveryEntranceAndNobodyWatchingPressesNext) {
    Form(0, 0, false);
    Form(1, 0, false);
    UseCase_ViewUniqueSoldierResult flow;
    flow.Setup(nullptr, &world_);
    auto task = flow.ShowUniqueSoldierResultUIAsync();
    // No window and no script: the rows are in at once and next is pressed a few frames later.
    EXPECT_TRUE(screen_->rows[1]->isEndAnimation);
    ui_.Frames(60);
    EXPECT_TRUE(task.IsCompleted());
    // Next pressed on its own must not count as a choice to skip the screen in later runs.
    EXPECT_TRUE(manager().Get<ConfigData>(SaveRecordSlot::config).showUniqueSoldierResult);

    ScriptButtons buttons;
    // Registering a script is what makes the second showing run at its own pace, as if someone
    // were watching.
    engine::ScopedService<ScriptButtons> scripted{&buttons};
    auto watched = flow.ShowUniqueSoldierResultUIAsync();
    // Three frames are 0.05 s, well before row 1 is due at 0.2 s, so its entrance is certainly
    // unfinished when the tap comes.
    ui_.Frames(3);
    EXPECT_FALSE(screen_->rows[1]->isEndAnimation);
    // The tap lands on the screen itself, not on a button. It must finish rows that have not begun
    // as well as those under way, and bring next up within a few frames instead of after the usual
    // wait.
    ASSERT_TRUE(ui_.Tap("UniqueSoldierResultUI"));
    EXPECT_TRUE(screen_->rows[0]->isEndAnimation);
    EXPECT_TRUE(screen_->rows[1]->isEndAnimation);
    EXPECT_FLOAT_EQ(screen_->rows[1]->canvasGroup->alpha(), 1.0f);
    ui_.Frames(3);
    EXPECT_TRUE(screen_->nextButton->gameObject()->activeSelf());
    ASSERT_TRUE(buttons.Press("result_next"));
    ui_.Frames(40);
    EXPECT_TRUE(watched.IsCompleted());
}

}  // namespace
}  // namespace solvane::testing_soldiers
