/*
 * Picks the price of a recruit draw, spends and announces the advert charge, and totals what a bar
 * level-up pays. The overloads without a record fetch it through PlayerBar and forward, so the
 * arithmetic sits in the overloads that take one. Pricing, spending and the notice all work from
 * adsRecruitCoolMsecs and the same goal, and only UseAdsRecruitCoolTime changes the counter here.
 * Rewards are merely returned: nothing is granted or marked as unlocked.
 */
#include "soldiers/BarLogic.h"

#include <algorithm>

#include "app/DefineManager.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/BarLevelTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UnlockFormingTable.h"
#include "platform/VendorManagers.h"
#include "save/BarData.h"
#include "save/SaveManager.h"
#include "server/ServerManager.h"

namespace solvane {

namespace {

BarData& PlayerBar() {
    return Mgr::Save().Get<BarData>(SaveRecordSlot::bar);
}

}  // namespace

RecruitPriceType BarLogic::CheckRecruitPrice(bool isTutorial) {
    // Returns before the bar record is fetched, so a tutorial draw does not depend on the save.
    if (isTutorial) return RecruitPriceType::TutorialDraw;
    return CheckRecruitPrice(PlayerBar(), false);
}

RecruitPriceType BarLogic::CheckRecruitPrice(const BarData& bar, bool isTutorial) {
    if (isTutorial) return RecruitPriceType::TutorialDraw;
    return CanAdsRecruit(bar) ? RecruitPriceType::AdsDraw : RecruitPriceType::Dia;
}

bool BarLogic::CanAdsRecruit() {
    return CanAdsRecruit(PlayerBar());
}

bool BarLogic::CanAdsRecruit(const BarData& bar) {
    return bar.adsRecruitCoolMsecs >= GoalAdsRecruitCoolMsecs;
}

bool BarLogic::IsSatisfiedAdsRecruitCoolTime() {
    return IsSatisfiedAdsRecruitCoolTime(PlayerBar());
}

bool BarLogic::IsSatisfiedAdsRecruitCoolTime(const BarData& bar) {
    return bar.adsRecruitCoolMsecs > GoalAdsRecruitCoolMsecs;
}

void BarLogic::UseAdsRecruitCoolTime() {
    UseAdsRecruitCoolTime(PlayerBar());
}

void BarLogic::UseAdsRecruitCoolTime(BarData& bar) {
    // Subtracts without testing, so CanAdsRecruit must have held first. From the cap, 43200000 -
    // 28800000 leaves 14400000, half of the next charge.
    bar.adsRecruitCoolMsecs = bar.adsRecruitCoolMsecs - GoalAdsRecruitCoolMsecs;
}

void BarLogic::SetAdsRecruitNotification() {
    SetAdsRecruitNotification(PlayerBar());
}

void BarLogic::SetAdsRecruitNotification(const BarData& bar) {
    if (!bar.IsEnabledAdsRecruit()) return;
    const ServerManager* server = Mgr::ServerOrNull();
    if (server == nullptr || !server->hasServerTimeFetched()) return;
    const std::int32_t left = GoalAdsRecruitCoolMsecs - bar.adsRecruitCoolMsecs;
    if (left < 1) return;
    NotificationManager* notification = Mgr::NotificationOrNull();
    if (notification == nullptr) return;
    // The shared id ties the new notice to the old one; cancelling first keeps a single notice
    // pending however often this runs.
    notification->Cancel(DefineManager::FreeRecruitNotificationId);
    NotificationManager::Scheduled scheduled;
    scheduled.id = DefineManager::FreeRecruitNotificationId;
    // Without a localization manager the notice is still scheduled, with title and text left as
    // constructed.
    if (const LocalizationManager* local = Mgr::LocalOrNull()) {
        scheduled.title = local->Get("notif-free-recruit-header");
        scheduled.text = local->Get("notif-free-recruit-body");
    }
    // Milliseconds to seconds: a counter of 27000000 leaves 1800000, so the notice fires in 1800
    // seconds.
    scheduled.fireInSeconds = static_cast<double>(left) / 1000.0;
    notification->Schedule(std::move(scheduled));
}

BarLogic::Rewards BarLogic::CalcBarLevelRewards(std::int32_t oldLevel, std::int32_t newLevel) {
    return CalcBarLevelRewards(Mgr::Master(), PlayerBar(), oldLevel, newLevel);
}

BarLogic::Rewards BarLogic::CalcBarLevelRewards(const MasterManager& master, const BarData& bar,
                                                std::int32_t oldLevel, std::int32_t newLevel) {
    Rewards rewards;
    // No climb pays nothing, not even for party slots that are still locked.
    if (newLevel <= oldLevel) return rewards;
    // The old level was already reached, so going from 3 to 5 pays rows 4 and 5.
    for (std::int32_t level = oldLevel + 1; level <= newLevel; ++level) {
        const BarLevelMaster* row = master.barLevelTable.Find(level);
        if (row == nullptr) {
            engine::Log::ErrorF("BarLogic: no bar level row for level {}", level);
            continue;
        }
        // The two arrays are parallel; a short one ends the pairs.
        const std::size_t count = std::min(row->rewardId.size(), row->rewardValue.size());
        for (std::size_t i = 0; i < count; ++i) {
            // Taken by reference so that an id repeated within a row or across levels adds up in
            // one entry.
            CryptoInt& amount = rewards[CryptoInt(row->rewardId[i])];
            amount = amount + row->rewardValue[i];
        }
    }
    for (int i = 0; i < master.unlockFormingTable.Count(); ++i) {
        const UnlockFormingMaster& slot = master.unlockFormingTable[i];
        if (slot.unlockType != LockFormingType::LockedByBarLevel) continue;
        if (slot.unlockValue > newLevel) continue;
        const std::int32_t index = slot.Index();
        // The index is checked before the subscript; a slot outside the bar's list counts as still
        // locked and is included.
        const bool unlocked = index >= 0 &&
                              static_cast<std::size_t>(index) < bar.isUnlockForming.size() &&
                              bar.isUnlockForming[static_cast<std::size_t>(index)];
        if (unlocked) continue;
        CryptoInt& amount = rewards[CryptoInt(slot.rewardId)];
        amount = amount + 1;
    }
    return rewards;
}

}  // namespace solvane
