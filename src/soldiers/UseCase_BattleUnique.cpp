/*
 * Handles the death and revival of unique soldiers during a battle. Setup subscribes to two
 * BattleLogic events. A death either starts a revival count in the run's slot, for an immortal
 * soldier, or is written to the soldier's own record. The per-second event then advances that
 * count while the fighter lies dead and revives it once the time has passed. Both handlers reach
 * the run data through the world's current mode and do nothing without it. The subscriptions
 * capture a bare this pointer, so they have to be removed before the object goes.
 */
#include "app/usecases/UseCase_BattleUnique.h"

#include <string>

#include "app/Main.h"
#include "app/screens/Screens.h"
#include "app/screens/UniqueSoldierScreens.h"
#include "battle/BattleLogic.h"
#include "battle/UniquePlayerFighter.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "foundation/DateTime.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/AbilityManager.h"
#include "masterdata/types/GameModeType.h"
#include "modes/IGameMode.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "server/ServerManager.h"

namespace solvane {
namespace {

UniqueSoldierIndexData* Index() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex) : nullptr;
}

// Folds a position out of range and an empty slot into one null result, so callers need a single
// check. The run data keeps ownership of what is returned.
OnePlayUniqueSoldierData* Slot(OnePlayData& one, int32_t position) {
    auto& slots = one.chara.uniquePlayers;
    if (position < 0 || static_cast<std::size_t>(position) >= slots.size()) return nullptr;
    auto& slot = slots[static_cast<std::size_t>(position)];
    return slot ? &*slot : nullptr;
}

void ShowReviveTime(UniquePlayerFighter& fighter, bool show, int32_t seconds) {
    if (auto* hp = dynamic_cast<IUniqueHpView*>(fighter.view)) hp->ChangeReviveTime(show, seconds);
}

}  // namespace

UseCase_BattleUnique::~UseCase_BattleUnique() {
    Detach();
}

void UseCase_BattleUnique::Setup(Main* mainRoot) {
    Setup(mainRoot, mainRoot ? mainRoot->world : nullptr);
}

void UseCase_BattleUnique::Setup(Main* mainRoot, World* battleWorld) {
    // A second subscription would run each handler twice, so a dead fighter would gain two seconds
    // per tick. Call Detach first to change the world.
    if (isSetup) return;
    main = mainRoot;
    world = battleWorld;
    deadToken_ = BattleLogic::onFighterDead().Subscribe([this](Fighter& f) { OnFighterDefeat(f); });
    secToken_ =
        BattleLogic::onFighterSecUpdate().Subscribe([this](Fighter& f) { OnFighterSecUpdate(f); });
    isSetup = true;
}

void UseCase_BattleUnique::Detach() {
    if (!isSetup) return;
    BattleLogic::onFighterDead().Unsubscribe(deadToken_);
    BattleLogic::onFighterSecUpdate().Unsubscribe(secToken_);
    isSetup = false;
}

IGameMode* UseCase_BattleUnique::currentMode() const {
    return world ? world->currentMode : nullptr;
}

// The answer is cached in allImmortal, so this has to run again after the ability changes. Without
// an ability manager it becomes false.
void UseCase_BattleUnique::OnReflectUniqueAbility() {
    const AbilityManager* ability = Mgr::AbilityOrNull();
    allImmortal = ability && ability->Get(AbilityType::AvoidBattleDeath) > 0;
}

bool UseCase_BattleUnique::IsImmortal(const IGameMode* mode,
                                      const UniqueSoldierData& soldier) const {
    // Defender mode leaves allImmortal out: a soldier who is not immortal himself dies there even
    // while the ability is active.
    if (mode && mode->type() == GameModeType::Defender) return soldier.IsImmortal();
    return allImmortal || soldier.IsImmortal();
}

void UseCase_BattleUnique::OnFighterSecUpdate(Fighter& fighter) {
    auto* unique = dynamic_cast<UniquePlayerFighter*>(&fighter);
    if (!unique || !fighter.IsPlayer() || fighter.currentState() != CharaViewState::Dead) return;
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    OnePlayUniqueSoldierData* slot = one ? Slot(*one, unique->formedIndex) : nullptr;
    UniqueSoldierIndexData* index = Index();
    UniqueSoldierData* soldier = nullptr;
    if (!slot || !index || !index->TryLoadSoldierData(unique->UniqueId(), soldier)) return;
    if (!IsImmortal(mode, *soldier) || !soldier->Alive()) {
        ShowReviveTime(*unique, false, 0);
        return;
    }
    // With a resurrection time of 10 and a count of 0, the first tick shows 9 and gives a tenth of
    // the maximum SP. The tenth shows 0, and the eleventh revives, because the comparison below is
    // strict.
    const float elapsed = static_cast<float>(slot->elapsedTime) + 1.0f;
    slot->elapsedTime = elapsed;
    const IUniqueFighterParams* params = unique->uParam();
    const float resurrection = params ? params->resurrectionTime() : 0.0f;
    const float maxSp = params ? params->maxSp() : 0.0f;
    ShowReviveTime(*unique, true, static_cast<int32_t>(resurrection - elapsed));
    // A zero time, also used when the parameters are missing, would divide by zero, so it gives
    // full SP instead.
    unique->SetSp(resurrection > 0.0f ? elapsed / resurrection * maxSp : maxSp);
    if (elapsed > resurrection) {
        slot->elapsedTime = -1.0f;
        unique->Revive();
    }
}

void UseCase_BattleUnique::OnFighterDefeat(Fighter& fighter) {
    auto* unique = dynamic_cast<UniquePlayerFighter*>(&fighter);
    if (!unique || !fighter.IsPlayer()) return;
    IGameMode* mode = currentMode();
    OnePlayData* one = mode ? mode->one() : nullptr;
    if (!one) return;
    const int32_t position = one->chara.GetIndexFromUniqueId(unique->UniqueId());
    if (position < 0 || position >= SolvaneConst::MaxFormingSoldierNum) {
        engine::Log::Error("PlayerPool.OnReturn: 不正な index: " + std::to_string(position));
        return;
    }
    UniqueSoldierIndexData* index = Index();
    UniqueSoldierData* soldier = nullptr;
    const bool loaded = index && index->TryLoadSoldierData(unique->UniqueId(), soldier);
    if (loaded && IsImmortal(mode, *soldier)) {
        if (OnePlayUniqueSoldierData* slot = Slot(*one, position)) slot->elapsedTime = 0.0f;
        one->Save(false);
        return;
    }
    // The run is saved even when the soldier's record could not be loaded.
    one->Save(false);
    if (!loaded) return;
    const ServerManager* server = Mgr::ServerOrNull();
    // The device clock stands in until the server time has been fetched. Both fields are set
    // before SaveSoldier so that it sees them.
    soldier->deathAt =
        server && server->hasServerTimeFetched() ? server->serverTimeNow() : DateTime::Now();
    soldier->SetAlive(false);
    index->SaveSoldier(unique->UniqueId(), false);
    if (auto* list = Screens::Find<IPlayerListUI>())
        list->UpdateUniqueSoldierDead(unique->UniqueId());
    SaveManager* save = Mgr::SaveOrNull();
    if (save && save->Get<ConfigData>(SaveRecordSlot::config).focusUniqueSoldierDead)
        if (auto* focus = Screens::Find<IFighterFocus>()) focus->FocusFighter(fighter);
}

}  // namespace solvane
