/*
 * Carries out the scenario's larger steps: ending a run, spawning a monster, striking the
 * soldiers, changing place, refreshing menus and closing the Sophie episode. Most commands reach
 * the game through the runner's main object or world; refreshes and run changes do nothing when
 * their target is missing, while AddMonster throws. The report lines share one ExecuteAsync, which
 * plays the text their own Compose builds. SophieEventClear and ReportSophieCount meet in the bar
 * record, where the clear count raises the loop number.
 */
#include "story/commands/ScenarioCommands.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Bar.h"
#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "battle/BattleLogic.h"
#include "battle/DungeonArea.h"
#include "battle/EnemyPool.h"
#include "battle/MonsterParams.h"
#include "battle/PlayerPools.h"
#include "battle/World.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/scene/LocalizationManager.h"
#include "items/RewardManager.h"
#include "masterdata/MasterTables.h"
#include "masterdata/MasterText.h"
#include "masterdata/MonsterParamTable.h"
#include "modes/IGameMode.h"
#include "save/BarData.h"
#include "save/CachedData.h"
#include "save/FlagType.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierIndexData.h"
#include "story/talk/TalkUI.h"

namespace solvane::events {

namespace {

UseCases* ScenarioUseCases(EvRunner& runner) {
    Main* main = runner.main();
    return main ? main->useCase : nullptr;
}

// The bar place's menu flow; none while the scene has no bar.
UseCase_ViewBar* BarFlow(Main* main) {
    // Each link may be missing, and a place that is no Bar casts to null, so callers need just one
    // test.
    PlaceRoot* places = main ? main->placeRoot : nullptr;
    auto* bar = places ? dynamic_cast<Bar*>(places->GetPlace(PlaceType::Bar)) : nullptr;
    return bar ? bar->viewBar : nullptr;
}

// The localization manager gets the arguments with their types; the master text fallback gets them
// already turned into text.
std::string LineText(const std::string& key, const TemplateArgs& args) {
    if (const LocalizationManager* local = Mgr::LocalOrNull()) return local->Format(key, args);
    std::vector<TextArg> plain;
    for (const TemplateArg& arg : args) plain.emplace_back(arg.ToText());
    return MasterText::Format(key, plain);
}

}  // namespace

engine::Task<> UpdateUnlockBottomMenu::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    Main* main = runner.main();
    if (main && main->ui) main->ui->UpdateFooterUnlock();
    co_return;
}

engine::Task<> EvUpdateUnlockMenu::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (SolvaneUI* ui = runner.ui()) ui->UpdateFooterUnlock();
    co_return;
}

engine::Task<> YouDie::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    // Only -1 skips this block; the default 0 is a mode like the others. The mode is switched by
    // granting a reward whose id is the base plus the mode: 3 grants 704000003.
    if (nextMode != -1) {
        if (RewardManager* rewards = Mgr::RewardOrNull()) {
            World* world = runner.world();
            rewards->AddReward(kModeChangeRewardBase + nextMode, BigInteger(1),
                               world ? world->currentMode : nullptr);
        }
        // The cache record is saved before OnYouDead ends the run.
        if (SaveManager* save = Mgr::SaveOrNull())
            save->Get<CachedData>(SaveRecordSlot::cache).Save(false);
    }
    // `isReturn` goes in inverted, so the second argument is true when the death's own story is to
    // be left out.
    if (UseCases* useCase = ScenarioUseCases(runner)) useCase->doReturn.OnYouDead(true, !isReturn);
    co_return;
}

engine::Task<> AddMonster::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    World* world = runner.world();
    // All tests come before the spawn, so a fault in the story data leaves the battle unchanged.
    if (!world || !world->enemyPool || !world->dungeon)
        throw std::runtime_error("AddMonster: no battle world");
    const MonsterParamTable* table = MasterTables::monsterTable();
    const MonsterParamMaster* row = table ? table->Get(key) : nullptr;
    if (!row) throw std::runtime_error("AddMonster: no monster \"" + key + "\"");
    // A position far off the lane names no area (and must not overflow the area number).
    const float areaPosition = x / SolvaneConst::AreaWidth;
    // NaN and infinity fail the first test. The limit of 1e9 lies below the int32_t maximum of
    // 2,147,483,647, so the cast stays in range; 2.9 area widths give area 2. The -1 only serves
    // the error text.
    const bool onLane = std::isfinite(areaPosition) && std::fabs(areaPosition) < 1e9f;
    const int32_t areaIndex = onLane ? static_cast<int32_t>(areaPosition) : -1;
    DungeonArea* area = onLane ? world->dungeon->Find(areaIndex) : nullptr;
    if (!area)
        throw std::runtime_error("AddMonster: no area at x " + std::to_string(x) + " (area " +
                                 std::to_string(areaIndex) + ")");
    world->enemyPool->AddMonster(row, FighterVariationType::None, area, isBoss, area->areaIndex());
    co_return;
}

engine::Task<> AttackByAurgelmir::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    World* world = runner.world();
    if (!world) co_return;
    MonsterParams lightning;
    // A 1 followed by 59 zeros, built as text because the number is far beyond the range of
    // int64_t.
    lightning.SetAtk(BigInteger("1" + std::string(kAttackExponent, '0')));
    lightning.SetMultipleRange(kMultipleRange);
    // Collects pointers to the pools' own fighters, valid only while the pools keep them; they are
    // used up below with no suspension in between. A missing pool adds none.
    std::vector<Fighter*> players;
    if (world->playerPool)
        world->playerPool->ForEach(
            [&players](PlayerView& view) { players.push_back(&view.fighterRef()); });
    if (world->uniquePlayerPool)
        world->uniquePlayerPool->ForEach(
            [&players](UniquePlayerView& view) { players.push_back(&view.fighterRef()); });
    // Tells the attack which player index is the hero; 0 stands in when no mode is running.
    const int32_t you = world->currentMode ? world->currentMode->YouPlayerIndex() : 0;
    BattleUtils::AttackAllPlayers(lightning, DamageType::Lightning, players, you);
    co_return;
}

engine::Task<> ChangePlace::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    // Without use cases none of the three steps runs, so the shop never opens without the move
    // before it.
    if (UseCases* useCase = ScenarioUseCases(runner)) {
        useCase->changePlace.ChangeAnotherPlace(placeType);
        useCase->afterDead.SetupLineup();
        useCase->afterDead.ShowAfterDeadShop();
    }
    co_return;
}

engine::Task<> YouReturn::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (UseCases* useCase = ScenarioUseCases(runner)) useCase->doReturn.OnReturn();
    co_return;
}

engine::Task<> UpdateBarListUI::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (UseCase_ViewBar* flow = BarFlow(runner.main())) flow->UpdateBarListUI();
    co_return;
}

// Needs no runner and leaves the clear count alone, so it can reset the episode without counting
// it as closed.
void SophieEventClear::ResetSofiaEvent() {
    SaveManager& save = Mgr::Save();
    save.Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex).RemoveSophie();
    PlayData& play = save.Get<PlayData>(SaveRecordSlot::play);
    for (FlagType flag : {FlagType::MeetSophie, FlagType::SophieDetail, FlagType::BartenderSilent})
        play.flag.SetOff(flag);
    // One save after the loop covers all three flags.
    play.Save(false);
}

engine::Task<> SophieEventClear::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    // Roster and flags are cleared first, so the bar refresh below runs on the state after the
    // episode.
    ResetSofiaEvent();
    if (UseCase_ViewBar* flow = BarFlow(runner.main())) flow->UpdateBarPlayerView();
    BarData& bar = Mgr::Save().Get<BarData>(SaveRecordSlot::bar);
    // Raises the next loop number as well: with a base of 30012, going from 2 to 3 closes moves it
    // from 30014 to 30015.
    bar.sophieClearCount = bar.sophieClearCount.value() + 1;
    bar.Save(false);
    co_return;
}

engine::Task<> ReportLine::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    // Composed even when there is no talk screen, and that can have a lasting effect:
    // ReportSophieCount may set and save its base here.
    const std::string line = Compose();
    TalkUIBase* screen = runner.environment.talkUI;
    if (!screen) co_return;
    const std::string voice = voiceKey.empty() ? "" : "voice/hime/" + voiceKey;
    co_await screen->PlayMessageAsync(line, voice, false, noMouse);
}

float ReportDeadBodyParts::CollectedPercent() {
    const PlayData& play = Mgr::Save().Get<PlayData>(SaveRecordSlot::play);
    int owned = 0;
    int missing = 0;
    // Counts kinds, not pieces: a part held five times adds one to `owned`. The two counters sum
    // to 31, so the division below never meets 0; 10 owned parts give about 32.26.
    for (int32_t id = kFirstPart; id < kFirstPart + kPartCount; ++id)
        ++(play.GetSize(id) > 0 ? owned : missing);
    return static_cast<float>(owned) / static_cast<float>(owned + missing) * 100.0f;
}

std::string ReportDeadBodyParts::Compose() const {
    return LineText(key, {CollectedPercent()});
}

int32_t ReportSophieCount::LoopNumber() {
    SaveManager& save = Mgr::Save();
    BarData& bar = save.Get<BarData>(SaveRecordSlot::bar);
    // 0 means the base has not been set. With 12 rebirths it becomes 30012 and is saved, and later
    // rebirths no longer change it; from then on only the clear count moves the result.
    if (bar.defaultSophiaLoopCount.value() == 0) {
        PlayData& play = save.Get<PlayData>(SaveRecordSlot::play);
        const double rebirths = play.playStats.GetValue(PlayStatsCategory::Rebirth);
        bar.defaultSophiaLoopCount = kLoopBase + static_cast<int32_t>(rebirths);
        bar.Save(false);
    }
    return bar.defaultSophiaLoopCount.value() + bar.sophieClearCount.value();
}

std::string ReportSophieCount::Compose() const {
    // Read once so both numbers belong together, such as 30014 and 30015.
    const int32_t n = LoopNumber();
    return LineText(key, {n, n + 1});
}

}  // namespace solvane::events
