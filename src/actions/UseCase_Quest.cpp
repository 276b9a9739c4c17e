// The run's timed coin quests.
#include "app/usecases/UseCase_Quest.h"

#include <algorithm>
#include <cstddef>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "foundation/EncryptedQuestData.h"
#include "foundation/Utils.h"
#include "foundation/WAM.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/QuestTable.h"
#include "masterdata/types/ShopUnlockType.h"
#include "modes/IGameMode.h"
#include "run/ActionSeams.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/ElapsedTime.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"

namespace solvane {

namespace {

// Runs the timed coin quests: a running quest gathers milliseconds until it reaches its goal, pays
// coins, and starts again by itself if it is automatic. Time arrives through OnUpdate while the
// panel is open and through OnLowUpdate while it is closed. Both lead to UpdateQuestTime, which
// hands a finished quest to OnQuestCompleted, and that restarts an automatic one through
// OnStartClick. Levels and progress live in the mode's run record, while the automation flags and
// the advert cool time live in the play record. Setup must come before SetupNewMode, which needs
// the list and the table it looked up.
const std::vector<QuestMaster>* QuestRows() {
    MasterManager* master = Mgr::MasterOrNull();
    return master ? &master->questTable.rows : nullptr;
}

PlayData* Play() {
    return SavedRecordOrNull<PlayData>(SaveRecordSlot::play);
}
ConfigData* Config() {
    return SavedRecordOrNull<ConfigData>(SaveRecordSlot::config);
}

// A quest without an entry in the saved flags counts as not automatic.
bool IsAuto(int32_t index) {
    PlayData* play = Play();
    return play && index >= 0 && static_cast<std::size_t>(index) < play->isQuestAuto.size() &&
           play->isQuestAuto[static_cast<std::size_t>(index)];
}

bool QuestToastOn() {
    ConfigData* config = Config();
    return config && config->isQuestToast;
}

std::string QuestName(const QuestMaster& master) {
    return MasterText::Get(master.nameKey());
}

}  // namespace

// The world's mode once there is one: during a mode change the stored one may already be gone
// while frames still run, until the new mode is set up here.
IGameMode* UseCase_Quest::Mode() const {
    if (main && main->world && main->world->currentMode) return main->world->currentMode;
    return currentMode;
}

void UseCase_Quest::Setup(Main* mainRoot) {
    main = mainRoot;
    questUI = Screens::Find<IQuestListUI>();
    questMasters = QuestRows();
    PlayData* play = Play();
    // Picks up a cool time that was still running when saved: a value of 0 or more is the time
    // already waited, and a negative one means no wait.
    waitForAdsCoolTime = play && static_cast<int32_t>(play->questElapsedMillisec) >= 0;
    if (questUI) questUI->SetFoundPredicate(&UseCase_Quest::IsFound);
}

void UseCase_Quest::SetupNewMode(World* world) {
    currentMode = world ? world->currentMode : nullptr;
    if (!questUI || !questMasters) return;
    UpgradeRowCallbacks callbacks;
    // The callbacks capture this object, so it has to outlive the list's use of them.
    callbacks.onPointerDown = [this](int32_t i) { OnPointerDown(i); };
    callbacks.onPointerUp = [this](int32_t i) { OnPointerUp(i); };
    callbacks.onClick = [this](int32_t i) { OnClick(i); };
    callbacks.onStartClick = [this](int32_t i) { OnStartClick(i); };
    callbacks.onAutoClick = [this](int32_t i) { OnAutoClick(i); };
    questUI->Setup(world, *questMasters, std::move(callbacks));
}

bool UseCase_Quest::isPanelOpen() const {
    return questUI && questUI->isOpen();
}

// Points into the current mode's record and is null without a mode or a run, so callers fetch it
// anew and test it.
EncryptedQuestData* UseCase_Quest::quest() const {
    OnePlayData* one = Mode() ? Mode()->one() : nullptr;
    return one ? &one->enQuest : nullptr;
}

bool UseCase_Quest::IsRunning(int32_t index) const {
    const EncryptedQuestData* q = quest();
    // A negative index turns into a huge number here, but the index >= 0 test below rejects it
    // before i is used.
    const auto i = static_cast<std::size_t>(index);
    return q && index >= 0 && i < q->questIndex2running.size() && q->questIndex2running[i].value();
}

int64_t UseCase_Quest::Goal(int32_t index) const {
    if (const AbilityManager* ability = Mgr::AbilityOrNull())
        return ability->GetQuestRequiredMsecs(index);
    const QuestMaster& master = (*questMasters)[static_cast<std::size_t>(index)];
    // The lower bound of 1 matters because UpdateQuestTime divides by the goal. The row must
    // exist, as neither the table nor the index is checked.
    return std::max<int64_t>(1, master.requiredMillisecs);
}

// The badge needs a running quest whose required time is above the threshold, and a way to shorten
// it now. A usable magic key is enough even during the cool time; without one, the cool time must
// be over.
bool UseCase_Quest::ShowsAdsBadge(int32_t index) const {
    if (!IsRunning(index)) return false;
    const QuestMaster& master = (*questMasters)[static_cast<std::size_t>(index)];
    if (master.requiredMillisecs <= AdsTargetRequireTime) return false;
    const PlayData* play = Play();
    const bool keyUsable = Mode() && Mode()->CanUseMagicKey() && play && play->hasMagickKey();
    return keyUsable || !waitForAdsCoolTime;
}

void UseCase_Quest::Reload() {
    EncryptedQuestData* q = quest();
    if (!questMasters || !q) return;
    const int32_t n = static_cast<int32_t>(questMasters->size());
    // Stops at the shorter of the two lists, as the saved levels may not cover every row of the
    // table.
    for (int32_t i = 0; i < n && static_cast<std::size_t>(i) < q->level.size(); ++i) {
        const QuestMaster& master = (*questMasters)[static_cast<std::size_t>(i)];
        const int32_t level = q->GetLevel(i);
        if (questUI) {
            questUI->UpdateUI(i, level, 0, Goal(i), IsAuto(i));
            questUI->SetBadge(i, ShowsAdsBadge(i));
            questUI->SetRunning(i, IsRunning(i));
        }
        // This may start the quest after its row was drawn as idle. That is fine, because
        // UpdateQuestTime switches the row to running itself while the panel is open.
        CheckAutomation(i);
        if (questUI) {
            const bool canUnlock = Mode() && Mode()->CheckIfCanUnlockQuest(master);
            // canUnlock is true only when a mode exists, so the second && never dereferences a
            // null Mode().
            questUI->SetCanUnlock(i, canUnlock,
                                  canUnlock && master.IsSatisfiedCost(*Mode(), level));
        }
    }
    OnUpdate();
    OnItemOrCurrencyChanged();
}

void UseCase_Quest::OnUpdate() {
    if (isPanelOpen()) {
        UpdateAllQuestTimes(ScaledDeltaMillisecs());
        ConfigData* config = Config();
        if (config && static_cast<int32_t>(config->levelUpNum) == -1) UpdateMaxCostIndividually();
    }
    // The cool time below runs whether or not the panel is open, unlike the quest update above.
    if (!waitForAdsCoolTime) return;
    PlayData* play = Play();
    if (!play) return;
    // Uses the unscaled delta, while the quests above take the scaled one, so game speed does not
    // change the length of the wait.
    AddClampedMillisecs(play->questElapsedMillisec, UnscaledDeltaMillisecs());
    IAdsPopupUI* popup = Screens::Find<IAdsPopupUI>();
    if (static_cast<int32_t>(play->questElapsedMillisec) >= AdsCoolTimeMillisecs) {
        // The record goes back to -1, the value that Setup and PlayAdsAsync take as not waiting.
        // It has to change together with the flag, or the two would disagree after the next Setup.
        play->questElapsedMillisec = -1;
        waitForAdsCoolTime = false;
        if (popup) popup->SetReady();
    } else if (popup && popup->IsShownFor(AdsType::Quest)) {
        popup->UpdateTimeLeft(static_cast<int32_t>(play->questElapsedMillisec),
                              AdsCoolTimeMillisecs);
    }
}

// The test is the exact opposite of the one in OnUpdate; if both let the same period through,
// quests would be credited twice.
void UseCase_Quest::OnLowUpdate(int deltaMilliSeconds) {
    if (!isPanelOpen()) UpdateAllQuestTimes(deltaMilliSeconds);
}

void UseCase_Quest::UpdateAllQuestTimes(int64_t deltaMilliSeconds) {
    const EncryptedQuestData* q = quest();
    if (!questMasters || !q) return;
    const int32_t n = static_cast<int32_t>(std::min(questMasters->size(), q->level.size()));
    for (int32_t i = 0; i < n; ++i) UpdateQuestTime(i, deltaMilliSeconds);
}

void UseCase_Quest::UpdateQuestTime(int32_t i, int64_t deltaMilliseconds) {
    if (!IsRunning(i) || !questMasters || static_cast<std::size_t>(i) >= questMasters->size())
        return;
    EncryptedQuestData& q = *quest();
    if (static_cast<std::size_t>(i) >= q.questIndex2endTime.size()) return;
    // Despite the name questIndex2endTime, the value is elapsed time: it counts up from 0 towards
    // the goal.
    CryptoInt& elapsed = q.questIndex2endTime[static_cast<std::size_t>(i)];
    AddClampedMillisecs(elapsed, deltaMilliseconds);
    const int64_t goal = Goal(i);
    const int64_t accumulated = static_cast<int32_t>(elapsed);
    if (accumulated < goal) {
        // A closed panel has nothing to redraw. An open one implies that questUI is set, so the
        // calls below need no null check.
        if (!isPanelOpen()) return;
        questUI->UpdateTimeBar(i, accumulated, goal);
        questUI->SetRunning(i, true);
        questUI->SetBadge(i, ShowsAdsBadge(i));
        return;
    }
    if (IsAuto(i)) {
        // Every whole goal that passed is a completion; the rest carries over to the next one.
        const int64_t count = accumulated / goal;
        const int64_t remainder = accumulated % goal;
        OnQuestCompleted(i, static_cast<int32_t>(count));
        // Written after OnQuestCompleted on purpose: the restart inside it sets the elapsed time
        // to 0, which would wipe out a remainder stored earlier.
        if (static_cast<std::size_t>(i) < q.questIndex2endTime.size())
            q.questIndex2endTime[static_cast<std::size_t>(i)] = static_cast<int32_t>(remainder);
    } else {
        // A manual quest completes once, however much time has passed. The surplus is lost, since
        // the next start sets the time to 0.
        OnQuestCompleted(i, 1);
    }
    if (questUI) {
        // The state is read again because an automatic quest is normally running once more by now.
        questUI->SetRunning(i, IsRunning(i));
        questUI->ResetTimeBar(i);
        questUI->SetBadge(i, false);
    }
}

// Pays for the completions in one sum, stops the quest, updates the mission counters and then
// restarts it if it is automatic. It can therefore come back to UpdateQuestTime for the same
// quest, but with the time at 0 that call ends below the goal.
void UseCase_Quest::OnQuestCompleted(int32_t index, int32_t completedCount) {
    EncryptedQuestData* q = quest();
    OnePlayData* one = Mode() ? Mode()->one() : nullptr;
    if (!q || !one || !questMasters) return;
    const QuestMaster& master = (*questMasters)[static_cast<std::size_t>(index)];
    const AbilityManager* ability = Mgr::AbilityOrNull();
    BigInteger reward =
        ability ? ability->CalcCoinReward(*q, master)
                : Mode()->CalcQuestReward(master.rewardBase, master.rewardUp, q->GetLevel(index));
    const auto& skills = one->stats.skillStatus;
    // The size test guards the lookup of entry 3. skill3 is a percentage: 250 turns a reward of
    // 1000 into 2500.
    if (skills.size() > 3 && skills[3] == SkillStatus::InUse && main && main->useCase)
        reward = reward * main->useCase->useSkill.skill3 / 100;
    // One roll a call, whatever the count.
    const int64_t doubleChance = ability ? ability->Get(AbilityType::QuestCoinUp2) : 0;
    // The weights for a single and a double reward: a chance of 30 gives 70 and 30. Clamping keeps
    // the first from going negative when the chance exceeds 100.
    const WAM roll{static_cast<float>(std::max<int64_t>(0, 100 - doubleChance)),
                   static_cast<float>(std::max<int64_t>(0, doubleChance))};
    if (roll.SelectOne() == 1) reward = reward * 2;
    // Multiplied after the roll, so a double applies to every completion in the call: 100 doubled,
    // times 3, pays 600.
    reward = reward * completedCount;

    // Must be cleared before the restart at the end; otherwise OnStartClick would see a running
    // quest and go to its advert branch instead of starting it.
    q->questIndex2running[static_cast<std::size_t>(index)] = CryptoBool(false);
    one->stats.coin += reward;

    if (CachedData* cached = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache))
        cached->dailyMission.quest = ClampedMillisecs(
            static_cast<int64_t>(static_cast<int32_t>(cached->dailyMission.quest)) +
            completedCount);
    if (PlayData* play = Play()) play->mission.IncrementValue(MissionCategory::Quest, 1);

    // Sound, animation and toast are skipped while the panel is closed; the coins are credited
    // either way.
    if (isPanelOpen()) {
        PlaySE("se/quest-comp");
        questUI->OnItemOrCurrencyChanged();
        questUI->PlayCoinAnim(index, reward);
        if (QuestToastOn())
            ShowToast(MasterText::Format("toast-quest-comp",
                                         {QuestName(master), reward.ToReadableString()}));
    }
    Mode()->OnCurrencyChanged(CurrencyType::Coin);
    if (main && main->useCase) main->useCase->viewPlayerList.OnCoinChanged();
    if (IsAuto(index)) OnStartClick(index);
}

// Has two jobs: it starts an idle quest, or offers to shorten one that is already running.
// Automation calls it too, not just the button, so code that only wants a start must make sure the
// quest is idle.
void UseCase_Quest::OnStartClick(int32_t index) {
    EncryptedQuestData* q = quest();
    if (!q || !questMasters || index < 0 || static_cast<std::size_t>(index) >= q->level.size() ||
        static_cast<std::size_t>(index) >= questMasters->size())
        return;
    if (q->IsLocked(index)) return;
    const QuestMaster& master = (*questMasters)[static_cast<std::size_t>(index)];
    if (IsRunning(index)) {
        // Quests at or below the threshold are not offered for shortening, matching the rule for
        // the badge.
        if (master.requiredMillisecs <= AdsTargetRequireTime) return;
        IAdsPopupUI* popup = Screens::Find<IAdsPopupUI>();
        if (!popup) return;
        popup->Setup([this](int32_t i) { return PlayAdsAsync(i); }, Mode());
        const PlayData* play = Play();
        popup->UpdateUI(
            index, master.icon,
            MasterText::Format("curtail-quest-msg",
                               {QuestName(master), static_cast<int64_t>(CurtailQuestTime / 60000)}),
            play ? static_cast<int32_t>(play->questElapsedMillisec) : -1, AdsCoolTimeMillisecs,
            AdsType::Quest);
        popup->UpdateAdsButtonText(actions::Text("shorten_time"));
        popup->Show();
        return;
    }
    q->questIndex2running[static_cast<std::size_t>(index)] = CryptoBool(true);
    q->questIndex2endTime[static_cast<std::size_t>(index)] = 0;
    // A delta of 0 adds no time; the call is made so that an open panel shows the bar, running
    // state and badge at once.
    UpdateQuestTime(index, 0);
    if (isPanelOpen() && QuestToastOn())
        ShowToast(MasterText::Format(
            "toast-quest",
            {QuestName(master), Utils::GetLeftTimeStrFromMsecs(static_cast<int>(Goal(index)))}));
}

void UseCase_Quest::OnClick(int32_t index) {
    EncryptedQuestData* q = quest();
    if (!q || !Mode() || !questMasters || index < 0 ||
        static_cast<std::size_t>(index) >= questMasters->size() ||
        static_cast<std::size_t>(index) >= q->level.size())
        return;
    const QuestMaster& master = (*questMasters)[static_cast<std::size_t>(index)];
    if (!Mode()->CheckIfCanUnlockQuest(master)) {
        ShowToast(MasterText::Get("toast-ins-depth"));
        return;
    }
    const int32_t level = q->GetLevel(index);
    ConfigData* config = Config();
    const int32_t n = config ? config->CalcLevelUpNum(level) : 1;
    // Pricing begins at the first level to be bought: a quest at level 4 is priced from 5.
    const LevelCost cost = Mode()->CalcQuestCost(master, level + 1, n);
    if (IsEnough(cost.currency, cost.amount))
        LevelUpQuest(index, cost.currency, cost.amount, level, cost.level);
    else
        ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(cost.currency));
}

// Does not check the money or the mode, so the caller must have done both. prevLevel is passed in
// because the stored level is overwritten here.
void UseCase_Quest::LevelUpQuest(int32_t index, CurrencyType currency, const BigInteger& cost,
                                 int32_t prevLevel, int32_t newLevel) {
    EncryptedQuestData* q = quest();
    if (!q) return;
    Utils::Consume(Mode(), currency, cost);
    q->SetLevel(index, newLevel);
    PlaySE("se/lvup");
    if (questUI) {
        questUI->PlayCostEffect(index);
        questUI->UpdateLvAndCost(index, newLevel);
        questUI->OnItemOrCurrencyChanged();
    }
    Mode()->OnCurrencyChanged(currency);
    // OnStartClick ignores a locked quest, so an automatic one raised from level 0 gets its first
    // start here, after the level is stored.
    if (prevLevel == 0 && IsAuto(index)) OnStartClick(index);
}

// Shows the level a click would reach without storing it; OnPointerUp puts the stored level back.
void UseCase_Quest::OnPointerDown(int32_t index) {
    EncryptedQuestData* q = quest();
    if (!q || !Mode() || !questUI || !questMasters) return;
    const QuestMaster& master = (*questMasters)[static_cast<std::size_t>(index)];
    if (!Mode()->CheckIfCanUnlockQuest(master)) return;
    const int32_t level = q->GetLevel(index);
    ConfigData* config = Config();
    const int32_t n = config ? config->CalcLevelUpNum(level) : 1;
    questUI->UpdateLvAndCost(index, Mode()->CalcQuestCost(master, level + 1, n).level);
}

void UseCase_Quest::OnPointerUp(int32_t index) {
    EncryptedQuestData* q = quest();
    if (q && questUI) questUI->UpdateLvAndCost(index, q->GetLevel(index));
}

// The shop table is parallel to the quests, so the item for quest 2 sits at position 2. The
// callback reloads whether or not the purchase was granted, and Reload starts a quest that has
// just become automatic.
void UseCase_Quest::OnAutoClick(int32_t index) {
    MasterManager* master = Mgr::MasterOrNull();
    if (!master || !main || !main->useCase || index < 0 ||
        static_cast<std::size_t>(index) >= master->questAutoShopTable.size())
        return;
    main->useCase->purchase.OnPurchaseClickedWithCallback(
        master->questAutoShopTable[static_cast<std::size_t>(index)],
        [this](bool /*granted*/) { Reload(); });
}

void UseCase_Quest::CheckAutomation(int32_t questId) {
    const EncryptedQuestData* q = quest();
    if (!q || questId < 0 || static_cast<std::size_t>(questId) >= q->level.size()) return;
    // The running test is essential: OnStartClick on a running quest could open the advert popup
    // instead of doing nothing.
    if (IsAuto(questId) && !q->IsLocked(questId) && !IsRunning(questId)) OnStartClick(questId);
}

// CheckAutomation tests the range itself, so a table with more rows than saved levels does no
// harm.
void UseCase_Quest::CheckAllAutomation() {
    if (!questMasters) return;
    for (int32_t i = 0; i < static_cast<int32_t>(questMasters->size()); ++i) CheckAutomation(i);
}

engine::Task<> UseCase_Quest::PlayAdsAsync(int32_t index) {
    if (!main) co_return;
    PlayData* play = Play();
    // Taken before the wait, so WatchMovieAd is told the cool time as it stood when the advert was
    // requested.
    const bool inCoolTime = play && static_cast<int32_t>(play->questElapsedMillisec) >= 0;
    const auto [done, byMagicKey] = co_await main->WatchMovieAd(AdsType::Quest, inCoolTime);
    // Time is credited only when the advert counts as done. The run record is fetched afresh in
    // there, since it may have changed during the wait.
    if (done) CurtailQuestLeftTime(index, byMagicKey);
}

void UseCase_Quest::CurtailQuestLeftTime(int32_t index, bool useMagicKey) {
    EncryptedQuestData* q = quest();
    if (!q || index < 0 || static_cast<std::size_t>(index) >= q->questIndex2endTime.size()) return;
    // Shortens the quest by adding elapsed time and leaves the goal alone. If that passes the
    // goal, the next time update completes the quest and pays; nothing is paid here.
    AddClampedMillisecs(q->questIndex2endTime[static_cast<std::size_t>(index)], CurtailQuestTime);
    // Using a magic key starts no cool time. Otherwise the flag and the record are set together,
    // because OnUpdate counts only while the flag is on.
    if (!useMagicKey) {
        waitForAdsCoolTime = true;
        if (PlayData* play = Play()) play->questElapsedMillisec = 0;
    }
    if (auto* popup = Screens::Find<IAdsPopupUI>()) popup->Hide();
    if (auto* rewardUI = Screens::Find<IRewardGetUI>()) {
        rewardUI->ClearUI();
        // A missing row leaves the pointer null, and the message is then built with an empty name.
        const QuestMaster* master =
            questMasters && static_cast<std::size_t>(index) < questMasters->size()
                ? &(*questMasters)[static_cast<std::size_t>(index)]
                : nullptr;
        rewardUI->SetRewardMsg(MasterText::Format(
            "curtail-quest-reward-msg", {master ? QuestName(*master) : std::string(),
                                         static_cast<int64_t>(CurtailQuestTime / 60000)}));
        rewardUI->Show();
    }
}

void UseCase_Quest::OnItemOrCurrencyChanged() {
    if (questUI) questUI->OnItemOrCurrencyChanged();
}

void UseCase_Quest::UpdateAllLvAndCosts() {
    const EncryptedQuestData* q = quest();
    if (!q || !questUI) return;
    for (int32_t i = 0; i < static_cast<int32_t>(q->level.size()); ++i)
        questUI->UpdateLvAndCost(i, q->GetLevel(i));
}

// Refreshes one row per call and moves on even when that row could not be updated, so a row
// without a saved level cannot block the others. The empty check also protects the modulo.
void UseCase_Quest::UpdateMaxCostIndividually() {
    const EncryptedQuestData* q = quest();
    if (!questMasters || questMasters->empty()) return;
    const int32_t n = static_cast<int32_t>(questMasters->size());
    if (q && questUI && currentRowIndex >= 0 && currentRowIndex < n &&
        static_cast<std::size_t>(currentRowIndex) < q->level.size())
        questUI->UpdateLvAndCost(currentRowIndex, q->GetLevel(currentRowIndex));
    currentRowIndex = (currentRowIndex + 1) % n;
}

// Depends only on the row passed in, not on any quest state, which lets Setup hand it to the list
// as a plain function.
bool UseCase_Quest::IsFound(const QuestMaster& master) {
    return UnlockTypeExtensions::Meets(master.foundType, master.foundValue);
}

bool UseCase_Quest::IsEnough(CurrencyType priceType, const BigInteger& cost) const {
    return Utils::CheckIfIsEnough(Mode(), priceType, cost);
}

}  // namespace solvane
