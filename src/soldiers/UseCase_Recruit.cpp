/*
 * Runs a recruitment at the bar, from paying for it to employing one of three candidates. A new
 * request is checked and stored as a pending record with a random seed; the candidates are then
 * rolled from that seed, presented, and one is employed inside a save transaction. Because the
 * record outlives the screen, an interrupted recruitment is taken up again without a second
 * payment. RollCandidates must run before any employment, as it fills the candidate list and the
 * table rarity that the employment reads. Screens, the bar view and the world may be absent, and
 * the flow then skips their steps.
 */
#include "app/usecases/UseCase_Recruit.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include "actions/ActionRecords.h"
#include "app/Bar.h"
#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/BarScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "foundation/WAM.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueRecruitVfxTables.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/EvTriggerType.h"
#include "masterdata/types/RarityType.h"
#include "modes/IGameMode.h"
#include "save/BarData.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/FlagType.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierIndexData.h"
#include "save/UniqueSoldierRecruitingData.h"
#include "server/ServerManager.h"
#include "soldiers/BarLogic.h"
#include "soldiers/UniqueRecruitLogic.h"

namespace solvane {

namespace {

SaveManager& Saves() {
    return Mgr::Save();
}
BarData& RecruitBarRecord() {
    return Saves().Get<BarData>(SaveRecordSlot::bar);
}
PlayData& RecruitPlayRecord() {
    return Saves().Get<PlayData>(SaveRecordSlot::play);
}
UniqueSoldierRecruitingData& RecruitingRecord() {
    return Saves().Get<UniqueSoldierRecruitingData>(SaveRecordSlot::uniqueSoldierRecruiting);
}
UniqueSoldierIndexData& SoldierIndex() {
    return Saves().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
}

// Gives null when the soldier's master index lies outside the table, so callers must check. The
// row belongs to the master data and is not to be kept past a reload of it.
const UniquePlayerParamMaster* MasterOf(const UniqueSoldierData& soldier) {
    const auto& rows = Mgr::Master().uniquePlayerTable;
    const int32_t index = soldier.MasterIndex();
    return index >= 0 && index < rows.Count() ? &rows[index] : nullptr;
}

// An unknown master gives 0, which the callers treat as the lowest case: it falls to the default
// soul rank and never raises the highest rarity.
int32_t RarityOf(const UniqueSoldierData& soldier) {
    const UniquePlayerParamMaster* master = MasterOf(soldier);
    return master ? ToInt(master->rarity) : 0;
}

int32_t RankOf(const UniqueSoldierData& soldier) {
    return ToInt(UniqueRecruitLogic::EvaluateUniqueStatus(soldier).first);
}

bool IsGenius(const UniqueSoldierData& soldier) {
    return soldier.HumanType() == RecruitHumanType::Genius;
}

}  // namespace

// Kept in the coroutines' frames, so they need linkage.
namespace recruit_guards {

// Resets the flag that keeps a second recruitment from starting, however the task ends. A task
// still waiting when the program ends is destroyed after the use case: then there is no flag.
struct RecruitingGuard {
    std::weak_ptr<bool> owner;
    bool& flag;
    ~RecruitingGuard() {
        if (!owner.expired()) flag = false;
    }
};

// Releases the world lock however the presentation ends (a world gone meanwhile holds none).
struct WorldLockGuard {
    engine::WeakRef<World> world;
    // The id matters only once a world is set; without one the destructor does not reach Unlock.
    int id = -1;
    ~WorldLockGuard() {
        if (World* w = world.get()) w->Unlock(id);
    }
};

}  // namespace recruit_guards

void UseCase_Recruit::Setup(Main* mainRoot) {
    main = mainRoot;
    bar = mainRoot ? mainRoot->bar : nullptr;
    viewBar = bar ? bar->GetUseCase<UseCase_ViewBar>() : nullptr;
    nextTutorialDraw = false;
    isRecruiting = false;
    // The dictionary holds pointers into the master table, so Setup has to run again if the rows
    // are replaced. The key is the pair of effect id and stage, and a duplicate pair throws rather
    // than letting one row hide the other.
    masterDictionary.clear();
    if (MasterManager* master = Mgr::MasterOrNull())
        for (const UniqueRecruitVfxMaster& row : master->uniqueSoldierRecruitVfxTable.rows)
            if (!masterDictionary.emplace(std::make_pair(row.recruitVfxId, row.stage), &row).second)
                throw std::invalid_argument("the recruit presentation has two rows for one stage");
}

void UseCase_Recruit::OnUpdate() {
    SaveManager* save = Mgr::SaveOrNull();
    if (save == nullptr || !save->IsAllLoaded()) return;
    BarData& barData = save->Get<BarData>(SaveRecordSlot::bar);
    if (!barData.IsEnabledAdsRecruit()) return;
    // The cooldown advances before the screen is looked up, so it also runs while the detail
    // screen is closed. Seconds become whole milliseconds: a frame of 0.25 adds 250.
    barData.IncrementAdsRecruitCoolMsecs(
        static_cast<int32_t>(engine::Time::unscaledDeltaTime() * 1000.0f));
    auto* detail = Screens::Find<IConvocationUniqueDetailUI>();
    if (detail == nullptr || !detail->IsShown()) return;
    if (barData.adsRecruitCoolMsecs < BarLogic::GoalAdsRecruitCoolMsecs) {
        detail->UpdateAdsCoolTime(true, barData.GetAdsLeftCoolMsecs());
        return;
    }
    // Once the goal is reached, the bar is refreshed only if it does not show the ad state yet,
    // which avoids rebuilding the list on every frame.
    if (viewBar != nullptr && !viewBar->IsAds()) {
        viewBar->UpdateAds(true);
        detail->UpdateAdsCoolTime(false, 0);
        viewBar->UpdateBarListConvocationUI();
    }
}

void UseCase_Recruit::OnClickConvocation(RecruitPriceType priceType) {
    // The click goes to the instance held by the main use cases when there is one, so that a
    // single isRecruiting flag and candidate list serve all callers. This object is the fallback.
    UseCase_Recruit& recruit = main && main->useCase ? main->useCase->recruit : *this;
    recruit.RecruitAsync(priceType).Forget();
}

// The flag is set before the first co_await, so a second click during any later wait returns at
// once. The guard lives in the coroutine frame and clears the flag on a normal end, an early
// return or an exception.
engine::Task<> UseCase_Recruit::RecruitAsync(RecruitPriceType priceType) {
    if (isRecruiting) co_return;
    isRecruiting = true;
    recruit_guards::RecruitingGuard guard{alive_, isRecruiting};
    // A pending record skips the payment step and goes straight to the presentation. The result of
    // PreRecruitAsync is not needed, because the record is read again afterwards and tells whether
    // a recruitment was really created.
    if (!RecruitingRecord().recruiting) co_await PreRecruitAsync(priceType);
    if (RecruitingRecord().recruiting) co_await RecruitInnerAsync();
}

// Makes the checks for the given price and, if they pass, stores the pending record. Each refusal
// returns before that record is touched, so a refused request leaves nothing to resume.
engine::Task<bool> UseCase_Recruit::PreRecruitAsync(RecruitPriceType priceType) {
    ServerManager* server = Mgr::ServerOrNull();
    if (server == nullptr || !server->isLoggedIn()) {
        ShowMiddleToast(MasterText::Get("server-not-connected"), 2.0f);
        co_return false;
    }
    // A full lodging stops the request before anything is paid and offers the expansion instead.
    // With a lodgingMax of 20, the twentieth soldier can still be recruited but the twenty-first
    // cannot.
    if (SoldierIndex().CountOfSoldiers() >= RecruitBarRecord().lodgingMax) {
        if (viewBar != nullptr) viewBar->OnClickExpandLodgingAsync(true).Forget();
        co_return false;
    }
    switch (priceType) {
        case RecruitPriceType::AdsDraw: {
            if (!BarLogic::IsSatisfiedAdsRecruitCoolTime()) co_return false;
            if (main == nullptr) co_return false;
            const auto [watched, usedKey] =
                co_await main->WatchMovieAd(AdsType::UniqeeSoldierRecruit, false);
            (void)usedKey;
            if (!watched) co_return false;
            break;
        }
        case RecruitPriceType::Dia:
            // This is only a check. The dia are taken in EmployCandidate, in the same transaction
            // that adds the soldier, so leaving before the choice costs nothing.
            if (RecruitPlayRecord().dia < BigInteger(BarLogic::ConvocationPrice)) {
                // The shop's dia offer is not built: it never shows, so the shortage is told.
                ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(CurrencyType::Dia), 2.0f);
                co_return false;
            }
            break;
        case RecruitPriceType::TutorialDraw:
            // The tutorial draw is used up here, so the next price check no longer sees it.
            nextTutorialDraw = false;
            break;
        case RecruitPriceType::FreeDraw:
            break;
        default:
            engine::Log::ErrorF("no recruitment has the price {}", ToInt(priceType));
            co_return false;
    }
    UniqueSoldierRecruitingData& recruiting = RecruitingRecord();
    recruiting.seed = engine::Random::Range(std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max());
    recruiting.recruiting = true;
    recruiting.priceType = priceType;
    if (priceType == RecruitPriceType::AdsDraw) {
        // The watched ad's charge and the pending record land together: a restart between the
        // two would either lose the ad or draw twice on one charge.
        auto transaction = Saves().Transaction();
        BarData& barData = RecruitBarRecord();
        BarLogic::UseAdsRecruitCoolTime(barData);
        barData.Save(false);
        recruiting.Save(false);
        transaction.Commit();
        BarLogic::SetAdsRecruitNotification();
    } else {
        recruiting.Save(false);
    }

    UIManager* ui = Mgr::UIOrNull();
    if (ui) ui->Lock();
    ToastManager* toast = Mgr::ToastMiddleOrNull();
    if (toast) toast->ShowMsgWithoutHide(MasterText::Get("recruiting"), 0.5f);
    // The backup starts after the pending record has been saved, and the recruitment does not go
    // on to its presentation until it has finished.
    if (main && main->useCase) co_await main->useCase->backupAndRestore.BackupAsync(false);
    if (toast) toast->HideMsg(0.5f);
    if (ui) ui->Unlock();
    co_return true;
}

// Rebuilds the candidates from the stored seed and the bar's counters. The counters are not
// changed here, so calling it again for the same pending recruitment, with the same counters and
// soldiers, starts from the same inputs.
void UseCase_Recruit::RollCandidates() {
    const UniqueSoldierRecruitingData& recruiting = RecruitingRecord();
    const BarData& barData = RecruitBarRecord();
    // The counters are raised for good only on employment, so the roll looks one ahead. With a
    // stored ceiling count of 9 it rolls as the tenth recruitment.
    const int32_t ceiling = barData.currentRecruitCeiling + 1;
    int32_t story = barData.currentRecruitSophie;
    // This condition must match the one in EmployCandidate that raises the stored story counter,
    // or the roll and the saved progress would drift apart.
    if (!SoldierIndex().HasSophie() &&
        RecruitPriceTypeExtension::IsStoryProgress(recruiting.priceType))
        story += 1;
    // The seed is a signed 32-bit number; the generator takes its bit pattern.
    engine::RandomGenerator random(static_cast<uint32_t>(static_cast<int32_t>(recruiting.seed)));
    currentRecruitTableRarity = UniqueRecruitLogic::ChooseTableRarity(random, story, ceiling);
    UniqueRecruitLogic::Recruit3Unique(random, currentRecruitTableRarity, currentCandidates);
}

engine::Task<> UseCase_Recruit::RecruitInnerAsync() {
    // Declared first so that the world is unlocked however the coroutine ends, including by an
    // exception in one of the waits below.
    recruit_guards::WorldLockGuard lock;
    if (main && main->world) {
        lock.world = main->world;
        lock.id = main->world->Lock();
    }
    RollCandidates();
    PlaySE("se/bar/gacha_start");
    if (viewBar != nullptr) {
        co_await viewBar->WhiteOutAsync(1.0f);
        viewBar->HideWhite();
    }
    auto* employUI = Screens::Find<IUniqueSoldierEmployUI>();
    if (employUI) employUI->Show();

    if (auto* still = Screens::Find<IRecruitPresentation>()) {
        const int32_t group = CalculateSoulGroupId();
        const auto& select = Mgr::Master().uniqueSoldierRecruitVfxSelectTable;
        int32_t vfxId = 0;
        // A group without a row leaves the effect id at 0. A stage missing from the dictionary is
        // passed on as null, so the presentation has to accept null stages.
        if (group >= 0 && group < select.Count())
            vfxId = WAM(select[group].vfxIdWeight).SelectOne();
        std::array<const UniqueRecruitVfxMaster*, 3> stages{};
        for (int32_t stage = 0; stage < 3; ++stage) {
            auto it = masterDictionary.find({vfxId, stage});
            stages[static_cast<std::size_t>(stage)] =
                it == masterDictionary.end() ? nullptr : it->second;
        }
        // Unfilled places stay 0 if there are fewer than three candidates; extra candidates are
        // ignored.
        std::array<int32_t, 3> souls{};
        for (std::size_t i = 0; i < currentCandidates.size() && i < 3; ++i)
            souls[i] = ToInt(CalculateSoulEffect(currentCandidates[i]));
        co_await still->PlayAsync(stages, souls);
    }

    if (employUI) {
        // The callbacks capture this and work by index into currentCandidates, so the list must
        // not be rolled again while the screen is open.
        employUI->Setup([this](int32_t i) { OnClickEmploy(i); },
                        [this](int32_t i) { OnClickSoldierDetail(i); },
                        [this](int32_t i) { OnClickSoldierAbilityDetail(i); });
        employUI->UpdateUI(currentCandidates);
    }
    if (viewBar != nullptr) co_await viewBar->WhiteInAsync(0.3f);

    if (employUI) {
        // The coroutine rests here until the screen is hidden, which EmploySoldier does after a
        // choice. If the screen closes without one, the record stays pending and the next request
        // resumes it.
        const std::function<bool()> shown = [employUI] { return employUI->IsShown(); };
        co_await engine::Tasks::WaitWhile(shown);
    } else if (RecruitingRecord().recruiting && !currentCandidates.empty()) {
        // Nobody to choose: the middle candidate (the highest rarity) is employed.
        if (UniqueSoldierData* soldier = Employ(1, RecruitingRecord().priceType))
            co_await EmploySoldier(soldier, RecruitPriceType::None);
    }
    if (viewBar != nullptr) viewBar->UpdateBarPlayerView();
    // The world is released before the story plays instead of at the end of the coroutine.
    // Clearing the reference keeps the guard from unlocking the same id a second time.
    if (World* world = lock.world.get()) {
        world->Unlock(lock.id);
        lock.world = nullptr;
    }

    if (main && main->useCase) main->useCase->backupAndRestore.BackupAsync(false).Forget();
    if (main && main->story &&
        main->story->ChooseWithPriority(EvTriggerType::AfterUniqueSoldierEmploy, -1)) {
        if (viewBar) viewBar->SetConvocationUniqueDetailUIVisible(false);
        co_await main->story->PlayNextStoryAsync(main, EvTriggerType::AfterUniqueSoldierEmploy,
                                                 false);
        if (viewBar) viewBar->SetConvocationUniqueDetailUIVisible(true);
    }
}

// Picks the presentation group from the best trait among the candidates. The tests run from the
// highest group down and the first match wins, so their order is the priority.
int32_t UseCase_Recruit::CalculateSoulGroupId() const {
    auto any = [this](auto&& pred) {
        return std::any_of(currentCandidates.begin(), currentCandidates.end(), pred);
    };
    const int32_t illusion = ToInt(RarityType::Illusion);
    const int32_t god = ToInt(RarityType::God);
    const int32_t legend = ToInt(RarityType::Legend);
    const int32_t rare = ToInt(RarityType::Rare);
    const int32_t ss = ToInt(EvalRankType::SS);
    // Both conditions must hold for the same soldier. A plain Illusion candidate beside a Rare
    // genius does not give 7; it gives 5, because the Illusion test comes before the one for
    // genius alone.
    if (any([&](const UniqueSoldierData& s) { return IsGenius(s) && RarityOf(s) >= illusion; }))
        return 7;
    if (any([&](const UniqueSoldierData& s) { return RarityOf(s) == god; })) return 6;
    if (any([&](const UniqueSoldierData& s) { return RarityOf(s) == illusion; })) return 5;
    if (any([&](const UniqueSoldierData& s) { return IsGenius(s); })) return 4;
    if (any([&](const UniqueSoldierData& s) { return RarityOf(s) == legend && RankOf(s) >= ss; }))
        return 3;
    if (any([&](const UniqueSoldierData& s) { return RarityOf(s) == rare && RankOf(s) >= ss; }))
        return 2;
    if (any([&](const UniqueSoldierData& s) { return RarityOf(s) == legend; })) return 1;
    return 0;
}

// Turns one soldier's rarity, rank and genius type into a row number for the soul effects. A
// Legend soldier of rank A gives 3, one of rank S or above gives 5, and a Legend genius gives 6
// whatever the rank.
int32_t UseCase_Recruit::CalculateSoulRankId(const UniqueSoldierData& soldier) {
    const int32_t rank = RankOf(soldier);
    const bool genius = IsGenius(soldier);
    const int32_t s = ToInt(EvalRankType::S);
    const int32_t a = ToInt(EvalRankType::A);
    switch (static_cast<RarityType>(RarityOf(soldier))) {
        case RarityType::Rare:
            return genius ? 6 : rank >= s ? 4 : rank == a ? 2 : 0;
        case RarityType::Legend:
            return genius ? 6 : rank >= s ? 5 : rank == a ? 3 : 1;
        case RarityType::Illusion:
            return genius || rank >= s ? 9 : 7;
        case RarityType::God:
            return genius || rank >= s ? 9 : 8;
        default:
            return 0;
    }
}

UseCase_Recruit::SoulEffectRank UseCase_Recruit::CalculateSoulEffect(
    const UniqueSoldierData& soldier) {
    const auto& table = Mgr::Master().uniqueSoldierRecruitSoulSelectTable;
    const int32_t rankId = CalculateSoulRankId(soldier);
    if (rankId < 0 || rankId >= table.Count()) {
        engine::Log::ErrorF("the soul effects have no row for rank {}", rankId);
        return SoulEffectRank::VeryLow;
    }
    // The pick takes nothing from the recruitment's seed, so a resumed recruitment may show other
    // effects. The clamp keeps a table value outside 0 to 4 from becoming an invalid enum value.
    const int drawn = WAM(table[rankId].vfxIdWeight).SelectOne();
    return static_cast<SoulEffectRank>(std::clamp(drawn, 0, 4));
}

// Asks for confirmation when a candidate of rarity 3 or less is chosen although a higher one is on
// offer. With rarities 3, 4 and 2, choosing the first gives true and the second false; with 3, 2
// and 1 no choice needs it. An invalid index returns false and leaves both outputs as they were.
bool UseCase_Recruit::NeedsRarityConfirmation(int32_t index, int32_t& chosenRarity,
                                              int32_t& highestRarity) const {
    if (index < 0 || index >= static_cast<int32_t>(currentCandidates.size())) return false;
    chosenRarity = RarityOf(currentCandidates[static_cast<std::size_t>(index)]);
    highestRarity = 1;
    for (const UniqueSoldierData& s : currentCandidates)
        highestRarity = std::max(highestRarity, RarityOf(s));
    return chosenRarity <= 3 && highestRarity > 3;
}

void UseCase_Recruit::OnClickEmploy(int32_t index) {
    ConfirmEmploySoldierRankAsync(index).Forget();
}

engine::Task<> UseCase_Recruit::ConfirmEmploySoldierRankAsync(int32_t index) {
    int32_t chosen = 0;
    int32_t highest = 0;
    if (NeedsRarityConfirmation(index, chosen, highest)) {
        // Without a confirmation screen the employment goes ahead unasked. Declining returns with
        // the pending record untouched, so another candidate can be chosen.
        if (auto* confirm = Screens::Find<ISimpleConfirmUI>()) {
            const UniquePlayerParamMaster* master =
                MasterOf(currentCandidates[static_cast<std::size_t>(index)]);
            const std::string text = MasterText::Format(
                "msg-unique-soldier-over-rarity",
                {RarityTypeExtensions::LocalizedName(static_cast<RarityType>(highest)),
                 master ? MasterText::Get(master->nameKey()) : std::string(),
                 RarityTypeExtensions::LocalizedName(static_cast<RarityType>(chosen))});
            const bool yes = co_await confirm->ConfirmAsync(
                MasterText::Get("employ-unique-soldier-title"), text, MasterText::Get("btn-employ"),
                MasterText::Get("btn-rethink"));
            if (!yes) co_return;
        }
    }
    // The index may still be invalid here, since the check above lets it through; Employ rejects
    // it.
    EmploySoldier(index);
}

void UseCase_Recruit::EmploySoldier(int32_t index) {
    // The price has to be read first: a successful Employ resets the pending record that holds it.
    const RecruitPriceType priceType = RecruitingRecord().priceType;
    if (UniqueSoldierData* soldier = Employ(index, priceType))
        EmploySoldier(soldier, priceType).Forget();
}

// Checks the request, then wraps EmployCandidate so that a failure undoes the changes in memory.
// Null means that nothing was employed. Otherwise the soldier belongs to the index and the caller
// must not delete it.
UniqueSoldierData* UseCase_Recruit::Employ(int32_t index, RecruitPriceType priceType) {
    UniqueSoldierRecruitingData& recruiting = RecruitingRecord();
    // This also stops a second click on the screen: the first employment has reset the record, so
    // recruiting is no longer set.
    if (!recruiting.recruiting || index < 0 ||
        index >= static_cast<int32_t>(currentCandidates.size())) {
        engine::Log::Error("募集中の兵士が見つかりません");
        return nullptr;
    }
    UniqueSoldierIndexData& soldiers = SoldierIndex();
    BarData& barData = RecruitBarRecord();
    // The lodging is checked again because a resumed recruitment does not pass through
    // PreRecruitAsync.
    if (soldiers.CountOfSoldiers() >= barData.lodgingMax) {
        engine::Log::Error("宿舎がいっぱいです");
        return nullptr;
    }
    SaveManager& save = Saves();
    PlayData& play = RecruitPlayRecord();
    World* world = main ? main->world : nullptr;
    IGameMode* mode = world ? world->currentMode : nullptr;
    OnePlayData* one = mode ? mode->one() : nullptr;
    // A throw before the commit leaves every file as it was; the records in memory go back to
    // what they held as well, so the pending recruitment stays as it was and can be employed
    // again (nothing paid, no soldier added, no counter moved).
    CachedData& cache = save.Get<CachedData>(SaveRecordSlot::cache);
    std::vector<std::pair<SavableBase*, Json>> before;
    // Any further record that EmployCandidate changes has to join this list, or it would keep its
    // new values after a failure. The run data may be null and is then left out.
    for (SavableBase* record :
         std::initializer_list<SavableBase*>{&recruiting, &soldiers, &barData, &play, &cache, one})
        if (record) before.emplace_back(record, record->ToJson());
    try {
        // The transaction is local to EmployCandidate, so on a throw it is already destroyed,
        // uncommitted, when the handler below restores the records.
        return EmployCandidate(index, priceType, one);
    } catch (...) {
        for (auto& [record, fields] : before) record->FromJson(fields);
        // The index read back its entries; a soldier added by the failed employment leaves its
        // cache too.
        soldiers.ForgetUnindexedSoldiers();
        throw;
    }
}

UniqueSoldierData* UseCase_Recruit::EmployCandidate(int32_t index, RecruitPriceType priceType,
                                                    OnePlayData* one) {
    UniqueSoldierRecruitingData& recruiting = RecruitingRecord();
    UniqueSoldierIndexData& soldiers = SoldierIndex();
    BarData& barData = RecruitBarRecord();
    SaveManager& save = Saves();
    PlayData& play = RecruitPlayRecord();
    auto transaction = save.Transaction();

    bool joinParty = false;
    // The very first recruitment sets the tutorial flags and does not join the party by itself.
    // Later ones join if a place is unlocked and free and the player has automatic forming
    // switched on.
    if (play.flag.IsTrue(FlagType::FirstRecruit)) {
        UniqueSoldierFormingData& party = soldiers.GetMainFormingData();
        joinParty = party.FormingCount() < barData.UnlockFormingCount() &&
                    save.Get<ConfigData>(SaveRecordSlot::config).enabledAutoUniqueForming;
    } else {
        play.flag.SetOn(FlagType::Tutorial_Bar);
        auto& cache = save.Get<CachedData>(SaveRecordSlot::cache);
        cache.playingStoryKey.clear();
        cache.Save(false);
        play.flag.SetOn(FlagType::FirstRecruit);
    }
    if (priceType == RecruitPriceType::TutorialDraw && barData.EnableAdsRecruitIfNeeded())
        BarLogic::SetAdsRecruitNotification(barData);
    if (viewBar != nullptr && BarLogic::CheckRecruitPrice(barData, nextTutorialDraw) != priceType) {
        viewBar->UpdateAds(true);
        viewBar->UpdateBarListConvocationUI();
    }

    // A copy is taken, so the code below does not depend on the candidate list. The reset that
    // follows is why the price arrives as a parameter.
    const UniqueSoldierData candidate = currentCandidates[static_cast<std::size_t>(index)];
    recruiting.Reset();

    const bool storyProgress = RecruitPriceTypeExtension::IsStoryProgress(priceType);
    barData.sizeOfRecruit = barData.sizeOfRecruit + 1;
    if (storyProgress) barData.sizeOfAdsRecruit = barData.sizeOfAdsRecruit + 1;
    barData.currentRecruitCeiling = barData.currentRecruitCeiling + 1;
    // The counter has already been raised, so the first flag comes with the third recruitment that
    // counts as story progress and the second with the ninth.
    if (play.flag.IsFalse(FlagType::IntimateBartender) && barData.sizeOfAdsRecruit > 2)
        play.flag.SetOn(FlagType::IntimateBartender);
    if (play.flag.IsFalse(FlagType::IntimateBartender2) && barData.sizeOfAdsRecruit > 8)
        play.flag.SetOn(FlagType::IntimateBartender2);
    // Tested before the soldier is added and sophieUniqueId is set below, so the recruitment that
    // brings her is judged by the same state as its roll.
    if (!soldiers.HasSophie() && storyProgress)
        barData.currentRecruitSophie = barData.currentRecruitSophie + 1;
    // The reset follows the increment, so a ceiling draw leaves the count at 0 and not at 1. The
    // same order holds for the story counter.
    if (currentRecruitTableRarity == RecruitTableRarity::Ceiling) barData.currentRecruitCeiling = 0;
    if (currentRecruitTableRarity == RecruitTableRarity::StorySophia)
        barData.currentRecruitSophie = 0;

    if (priceType == RecruitPriceType::Dia) {
        // The stats of the run are passed along only when a run exists; the payment does not
        // depend on it.
        Utils::ConsumeCurrency(CurrencyType::Dia, BigInteger(BarLogic::ConvocationPrice),
                               one ? &one->stats : nullptr, -1);
    }
    const UniquePlayerParamMaster* master = MasterOf(candidate);
    if (master != nullptr && master->rarity == RarityType::God) {
        // Assigning instead of inserting makes a repeated God soldier harmless: the entry stays
        // true. The mark is set before ForceSetup is called.
        recruiting.masterIndex2HasCharacter.insert_or_assign(CryptoInt(candidate.MasterIndex()),
                                                             true);
        UniqueRecruitLogic::ForceSetup();
    }
    play.playStats.IncreaseValue(PlayStatsCategory::UniqueSoldierRecruit, 1);

    UniqueSoldierData& added = soldiers.AddUniqueSoldierAndSave(candidate);
    added.SetStatusLevelCache();
    // The party takes the id the soldier really received (the index skips ids whose files it
    // does not know), not the one expected before the addition.
    if (joinParty) soldiers.GetMainFormingData().AddFormingSoldiers(added.UniqueId());
    if (currentRecruitTableRarity == RecruitTableRarity::StorySophia)
        soldiers.sophieUniqueId = added.UniqueId();

    // The records are saved inside the transaction and the commit comes last, so the payment, the
    // counters, the cleared pending record and the new soldier land together.
    barData.Save(false);
    play.Save(false);
    recruiting.Save(false);
    soldiers.Save(false);
    BarLogic::SetAdsRecruitNotification(barData);
    transaction.Commit();
    return &added;
}

// Shows the result of an employment that is already saved; nothing here changes the soldier
// records. The pointer is used before the first wait is over and not after it.
engine::Task<> UseCase_Recruit::EmploySoldier(UniqueSoldierData* soldier,
                                              RecruitPriceType priceType) {
    if (soldier == nullptr) co_return;
    if (auto* after = Screens::Find<IUniqueSoldierAfterSelectedUI>())
        co_await after->ShowAsync(*soldier);
    if (priceType == RecruitPriceType::Dia && main && main->useCase)
        main->useCase->receiveReward.OnCurrencyChanged(CurrencyType::Dia);
    if (priceType == RecruitPriceType::TutorialDraw && viewBar)
        viewBar->UpdateBarListConvocationUI();
    if (viewBar) viewBar->UpdateBarListTotal();
    // Hiding comes last because it ends the wait in RecruitInnerAsync, which then unlocks the
    // world and may start a story. Done earlier, that would overlap with the display of the chosen
    // soldier.
    if (auto* employUI = Screens::Find<IUniqueSoldierEmployUI>()) employUI->Hide();
}

namespace {

constexpr int32_t kDetailFirstTab = 0;
constexpr int32_t kDetailAbilityTab = 2;

// Passes a pointer into the candidate list itself, as these soldiers are not in the index yet. It
// holds until the list is rolled again. An index without a candidate opens nothing.
void OpenCandidateDetail(Main* main, std::vector<UniqueSoldierData>& candidates, int32_t index,
                         int32_t tab) {
    UniqueSoldierData* soldier = ArrayExtensions::AtOrNull(candidates, index);
    if (!soldier || !main || !main->useCase) return;
    main->useCase->viewUniqueSoldierDetail.OpenAbilityUI(soldier, tab, {});
}

}  // namespace

void UseCase_Recruit::OnClickSoldierDetail(int32_t index) {
    OpenCandidateDetail(main, currentCandidates, index, kDetailFirstTab);
}

void UseCase_Recruit::OnClickSoldierAbilityDetail(int32_t index) {
    OpenCandidateDetail(main, currentCandidates, index, kDetailAbilityTab);
}

// The flag is not saved here and Setup clears it. It stays set until a tutorial draw passes
// through PreRecruitAsync, and the bar is refreshed at once so that it can show the changed price.
void UseCase_Recruit::SetNextTutorialDraw() {
    nextTutorialDraw = true;
    if (viewBar != nullptr) {
        viewBar->UpdateAds(true);
        viewBar->UpdateBarListConvocationUI();
    }
}

}  // namespace solvane
