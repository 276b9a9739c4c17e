// The timed potions.
#include "app/usecases/UseCase_UsePotion.h"

#include <cstddef>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "growth/CharaManager.h"
#include "growth/PlayerParams.h"
#include "items/RewardManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/RewardTables.h"
#include "modes/IGameMode.h"
#include "save/ConsumeData.h"
#include "save/OnePlayData.h"

namespace solvane {

namespace {

// Counts down the time left on each potion and switches its effect on and off. The time lives in
// the saved ConsumeData, while index2status only tells whether the effect is applied now. OnUpdate
// drives UpdateTime for each potion while the mode allows them; a newly added potion arrives
// through the RewardManager event instead and also raises the health of fighters on the lane.
// Enable and Denable are the two places that change the bonuses, the status and the widget
// together.
ConsumeData* Consume() {
    return SavedRecordOrNull<ConsumeData>(SaveRecordSlot::consume);
}

const std::vector<PotionMaster>* PotionRows() {
    MasterManager* master = Mgr::MasterOrNull();
    return master ? &master->potionTable.rows : nullptr;
}

// Zero without master data, which makes the health loops below do nothing.
std::size_t SoldierKinds() {
    MasterManager* master = Mgr::MasterOrNull();
    return master ? master->playerTable.rows.size() : 0;
}

}  // namespace

UseCase_UsePotion::~UseCase_UsePotion() {
    if (!isEventSubscribed) return;
    // Only the manager subscribed to, and only while it is still registered (alive).
    RewardManager* reward = Mgr::RewardOrNull();
    if (reward && reward == subscribedTo_) reward->onPotionAdded.Unsubscribe(potionToken_);
    isEventSubscribed = false;
}

// The world's mode once there is one: during a mode change the stored one may already be gone
// while frames still run, until the new mode is set up here.
IGameMode* UseCase_UsePotion::Mode() const {
    if (world && world->currentMode) return world->currentMode;
    return currentMode;
}

void UseCase_UsePotion::Setup(Main* mainRoot) {
    main = mainRoot;
    world = main ? main->world : nullptr;
    const auto* potions = PotionRows();
    // All potions start as not in use, even those with time left; UpdateTime enables them on the
    // next allowed frame.
    index2status.assign(potions ? potions->size() : 0, PotionStatus::None);
    prevHps.assign(SoldierKinds(), BigInteger(0));
    // A repeated Setup must not subscribe again, or each added potion would be handled twice.
    // Without a manager the flag stays false, so a later Setup can still subscribe.
    if (isEventSubscribed) return;
    if (RewardManager* reward = Mgr::RewardOrNull()) {
        potionToken_ = reward->onPotionAdded.Subscribe(
            [this](const PotionMaster& potion) { OnPotionAdded(potion); });
        subscribedTo_ = reward;
        isEventSubscribed = true;
    }
}

StatsData* UseCase_UsePotion::stats() const {
    OnePlayData* one = Mode() ? Mode()->one() : nullptr;
    return one ? &one->stats : nullptr;
}

void UseCase_UsePotion::SetupNewMode(IGameMode* mode) {
    currentMode = mode;
    if (Mode() && Mode()->CanUsePotion()) return;
    // Only the effects end here. The time left is untouched, so the potions resume in a mode that
    // allows them.
    for (int32_t i = 0; i < static_cast<int32_t>(index2status.size()); ++i) Denable(i);
}

void UseCase_UsePotion::OnPotionAdded(const PotionMaster& potion) {
    CharaManager* chara = Mgr::CharaOrNull();
    const std::size_t kinds = chara ? std::min(prevHps.size(), SoldierKinds()) : 0;
    // The maximum health has to be read before Enable changes the bonus. If it goes from 1000 to
    // 1200, the fighters are given the difference of 200.
    for (std::size_t i = 0; i < kinds; ++i)
        prevHps[i] = chara->GetPlayerParam(static_cast<int32_t>(i)).maxHp();
    Enable(potion.index);
    // Fighters on the lane gain what the bonus added (nothing when it was already on).
    for (std::size_t j = 0; j < kinds; ++j) {
        const auto kind = static_cast<int32_t>(j);
        chara->UpdateCharaMaxHp(kind, chara->GetPlayerParam(kind).maxHp() - prevHps[j]);
    }
}

void UseCase_UsePotion::Enable(int32_t index) {
    const auto* potions = PotionRows();
    if (!potions || index < 0 || static_cast<std::size_t>(index) >= index2status.size()) return;
    const PotionMaster& potion = (*potions)[static_cast<std::size_t>(index)];
    // Only the first potion writes bonuses into CharaManager; the others are marked by their
    // status alone.
    if (index == 0)
        if (CharaManager* chara = Mgr::CharaOrNull()) {
            chara->potionAtkUp = potion.value0;
            chara->potionHpUp = potion.value1;
        }
    index2status[static_cast<std::size_t>(index)] = PotionStatus::InUse;
    if (main && main->useCase) main->useCase->viewPlayerList.Reload();
    const ConsumeData* consume = Consume();
    if (auto* widget = Screens::Find<IItemLeftTimeUI>();
        widget && consume && static_cast<std::size_t>(index) < consume->potionLeftMillisecs.size())
        widget->ShowPotion(index, static_cast<int32_t>(consume->potionLeftMillisecs[index]));
}

void UseCase_UsePotion::Denable(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= index2status.size()) return;
    // Zero is the resting bonus, and Denable can be repeated on a potion that is already off.
    if (index == 0)
        if (CharaManager* chara = Mgr::CharaOrNull()) {
            chara->potionAtkUp = 0;
            chara->potionHpUp = 0;
        }
    index2status[static_cast<std::size_t>(index)] = PotionStatus::None;
    if (auto* widget = Screens::Find<IItemLeftTimeUI>()) widget->HidePotion(index);
    if (main && main->useCase) main->useCase->viewPlayerList.Reload();
}

void UseCase_UsePotion::UpdateTime(int32_t i) {
    ConsumeData* consume = Consume();
    const auto at = static_cast<std::size_t>(i);
    if (!consume || at >= consume->potionLeftMillisecs.size() || at >= index2status.size()) return;
    CryptoInt& leftTime = consume->potionLeftMillisecs[at];
    const int64_t left = static_cast<int32_t>(leftTime);
    if (left > 0) {
        const int64_t next = left - ScaledDeltaMillisecs();
        // With 10 ms left and a step of 16 the result is -6, which is stored as 0. The record is
        // saved at this point only; the ordinary countdown stays in memory.
        if (next < 1) {
            leftTime = 0;
            consume->Save(false);
            Denable(i);
            if (main && main->useCase) main->useCase->viewPlayerList.Reload();
        } else {
            leftTime = static_cast<int32_t>(next);
            if (index2status[at] == PotionStatus::InUse) {
                if (auto* widget = Screens::Find<IItemLeftTimeUI>()) widget->ShowPotion(i, next);
            } else {
                // A potion that still had time at start-up becomes active here.
                Enable(i);
            }
        }
        return;
    }
    // No time is left but the effect is still on, as when the saved value was emptied elsewhere,
    // so it is ended here.
    if (index2status[at] == PotionStatus::InUse) Denable(i);
}

void UseCase_UsePotion::OnUpdate() {
    const bool allowed = Mode() && Mode()->CanUsePotion();
    for (int32_t i = 0; i < static_cast<int32_t>(index2status.size()); ++i) {
        // While potions are not allowed UpdateTime is not called, so the time left stands still.
        if (allowed)
            UpdateTime(i);
        else if (index2status[static_cast<std::size_t>(i)] == PotionStatus::InUse)
            Denable(i);
    }
}

}  // namespace solvane
