/*
 * Puts soldiers on the lane, steps them each frame and settles the books when their views go back.
 * Ordinary soldiers come from a round robin over the kinds, which builds parameters, rolls a
 * variation and passes them to the shared placement in `PlayerPoolBase::AddPlayer`; the return
 * path later lowers the kind's count. Unique soldiers come from the run's record at a mode's start
 * and get their HP, SP and callbacks after the same placement. `PlayerPool::Create` must run
 * before the timers are used, because it sizes the timer and count vectors.
 */
#include "battle/PlayerPools.h"

#include <algorithm>

#include "battle/BattleLogic.h"
#include "battle/GameTime.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "growth/PlayerParams.h"
#include "growth/PlayerScaledParams.h"
#include "masterdata/MasterTables.h"
#include "masterdata/PlayerParamTable.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane {

namespace {

// A float holds whole numbers exactly up to 16,777,216; larger sums are rounded.
float AbilitySum(int64_t value) {
    return static_cast<float>(value);
}

}  // namespace

// --- PlayerPoolBase -----------------------------------------------------------------------------

template <class T>
void PlayerPoolBase<T>::OnUpdate() {
    // Spreads the attack checks over three frames by list position: the view at index 4 has
    // remainder 1 and is checked on frames 1, 4, 7 and so on.
    const int64_t frame = engine::Time::frameCount() % 3;
    auto step = [&](T& view, std::size_t i) {
        Fighter& fighter = view.fighter();
        fighter.currentAreaIndex = TruncateToInt(view.x() / SolvaneConst::AreaWidth);
        fighter.OnUpdate();
        // The fighter's update can end with its view returned to the pool. Stopping here keeps the
        // attack check and the event from running for a soldier that has left the lane.
        if (!view.isRent()) return;
        if (static_cast<int64_t>(i % 3) == frame) BattleLogic::CheckAttack(fighter);
        onPlayerUpdate.Invoke(view);
    };
    // Indexing with `size()` read again on each turn stays valid if a step adds a view to the
    // list, where an iterator could dangle after a reallocation.
    for (std::size_t i = 0; i < this->elements.size(); ++i)
        if (this->elements[i]->isRent()) step(*this->elements[i], i);
    // Soldiers with a view of their own keep their place in their own list.
    for (std::size_t i = 0; i < this->specialElements.size(); ++i)
        if (this->specialElements[i]->isRent()) step(*this->specialElements[i], i);
}

template <class T>
T& PlayerPoolBase<T>::RentPlayer(IParams& param) {
    // A cast across to the sibling interface; it gives null for parameters without a visual half,
    // and those get a pooled view.
    const auto* visual = dynamic_cast<const IVisualParams*>(&param);
    if (visual && visual->hasTemplateView()) return this->RentSpecial(this->InstantiateElement());
    return this->Rent();
}

template <class T>
CharaData* PlayerPoolBase<T>::Roster() const {
    IGameMode* mode = this->world ? this->world->currentMode : nullptr;
    OnePlayData* one = mode ? mode->one() : nullptr;
    return one ? &one->chara : nullptr;
}

// The parameters come in by reference and the fighter goes on reading them after this call, so the
// caller must keep them alive as long as the view may use them. `PlayerPool` does so through
// `heldParam`.
template <class T>
T& PlayerPoolBase<T>::AddPlayer(IParams& param, float posX, Fighter* summoner, bool isDuplicant) {
    T& view = RentPlayer(param);
    IGameMode* mode = this->world ? this->world->currentMode : nullptr;
    if (posX == 0.0f) {
        OnePlayData* one = mode ? mode->one() : nullptr;
        posX = one ? static_cast<float>(static_cast<int32_t>(one->stats.portalLevel())) : 0.0f;
    }
    const auto* visual = dynamic_cast<const IVisualParams*>(&param);
    const float offsetY =
        visual ? engine::Random::Range(visual->minOffsetY(), visual->maxOffsetY()) : 0.0f;
    view.SetPosition(posX, 0.9f + offsetY, 0.0f);
    Fighter& fighter = view.fighter();
    // The logical x is held at -1 or above for fighter and view alike: a posX of -3 becomes -1.
    const float x = std::max(posX, -1.0f);
    fighter.SetX(x);
    view.SetX(x);
    view.portalX_ = this->world ? this->world->GetPortalX() : 0.0f;
    view.areasCount_ = this->world ? this->world->AreasCount() : 1;
    fighter.SetGameMode(mode);
    fighter.SetParam(param, param.masterStrategy());
    this->SetReturnCallback(view);
    fighter.OnSummon(summoner);
    if (this->world && this->world->characterSequence)
        this->world->characterSequence->InsertNewPlayerView(&fighter);

    const FighterVariationType v = param.variation();
    // Duplicates and soldiers outside the screen test appear without an effect.
    if (!isDuplicant && view.IsOnScreen(10.0f) && this->world && this->world->appearanceEffects) {
        IAppearanceEffects& effects = *this->world->appearanceEffects;
        const bool elite = SharesBit(v, FighterVariationType::Elite);
        // The order matters: the combined Elite and SuperGiant case must come first, or the plain
        // elite branch would take it. SuperGiant alone falls through to the birth effect, while
        // Luminous without Elite uses the elite one.
        if (elite && SharesBit(v, FighterVariationType::SuperGiant))
            effects.PlayGiantEliteAppear(view);
        else if (elite || SharesBit(v, FighterVariationType::Luminous))
            effects.PlayEliteAppear(view);
        else
            effects.PlayBirth(view);
    }
    // Views are reused, so the flag is written on each placement. `PlayerPool::OnReturnInner`
    // reads it later to decide whether the kind's count goes down.
    fighter.isDuplicant = isDuplicant;
    view.OnSetup();
    if (SharesBit(v, FighterVariationType::Luminous)) view.AttachHolyEffect();
    return view;
}

// Without an ability manager each chance passed to the rolls is 0.
template <class T>
FighterVariationType PlayerPoolBase<T>::ChooseVariation(const PlayerParamMaster& master) {
    const AbilityManager* ability = Mgr::AbilityOrNull();
    auto sum = [&](auto... args) { return ability ? AbilitySum(ability->Get(args...)) : 0.0f; };
    FighterVariationType result = FighterVariationType::None;
    const float giant = sum(master.rarity, AbilityType::RareSolderUp) +
                        sum(master.index, AbilityType::PlayerRareSolderUp, false);
    if (Utils::BinaryChoose100A(giant)) {
        result = FighterVariationType::Giant;
    } else {
        // Rolled only after the Giant roll has failed, which keeps the two sizes exclusive and
        // lowers the real chance. If Giant succeeds 20% of the time and this roll 10%, SuperGiant
        // comes up in 0.8 × 0.1 = 8% of cases.
        const float superGiant = sum(master.rarity, AbilityType::SuperRareSolderUp) +
                                 sum(master.index, AbilityType::PlayerSuperRareSolderUp, false);
        if (Utils::BinaryChoose100A(superGiant)) result = FighterVariationType::SuperGiant;
    }
    const PlayerParamMasterBase& row = master;
    auto rowSum = [&](AbilityType type) {
        return ability ? AbilitySum(ability->Get(row, type)) : 0.0f;
    };
    // Elite and Luminous are rolled separately from the size and from each other, so a soldier can
    // carry a size and both flags.
    if (Utils::BinaryChoose100A(rowSum(AbilityType::PlayerEliteUp)))
        result = BitOr(result, FighterVariationType::Elite);
    if (Utils::BinaryChoose100A(rowSum(AbilityType::LuminousSoldierUp)))
        result = BitOr(result, FighterVariationType::Luminous);
    return result;
}

template <class T>
void PlayerPoolBase<T>::UpdateLevelUpHp(bool, int32_t masterIndexOrUniqueId, BigInteger addedHp) {
    for (auto& view : this->elements) {
        if (!view->isRent() || view->fighter().isDead()) continue;
        // The virtual match decides what the id means: a soldier kind by default, a unique id in
        // `UniquePlayerPool`.
        if (!MatchesLevelUp(*view, masterIndexOrUniqueId)) continue;
        Fighter& fighter = view->fighter();
        fighter.AddHpByLevelUp(addedHp);
        view->PlayHpView(fighter.hp, fighter.param ? fighter.param->maxHp() : fighter.hp, 0.16f);
    }
}

// `OnReturnInner` runs before the event, so listeners already see the lowered soldier count.
template <class T>
void PlayerPoolBase<T>::OnViewReturned(T& view) {
    CharaPoolBase<T>::OnViewReturned(view);
    OnReturnInner(view, view.fighter().param);
    if (!onPlayerReturned.Empty()) onPlayerReturned.Invoke(view);
    // The parameters stay with the view until its next soldier: a projectile still flying at
    // the returned fighter reads them.
}

// The template bodies live in this source file, so other files can link only against the
// instantiations named here. A pool over a new view type needs its own line.
template class PlayerPoolBase<PlayerView>;
template class PlayerPoolBase<UniquePlayerView>;

// --- PlayerPool ---------------------------------------------------------------------------------

std::unique_ptr<PlayerView> PlayerPool::InstantiateElement() {
    return std::make_unique<PlayerView>();
}

void PlayerPool::Create(World* ownWorld) {
    const PlayerParamTable* table = MasterTables::playerTable();
    const std::size_t kinds = table ? static_cast<std::size_t>(table->Count()) : 0;
    nextCreationTime.assign(kinds, 0.0f);
    playerCounts.assign(kinds, 0);
    // Starts on the last kind so that the first `OnUpdate` wraps to kind 0: with 5 kinds, (4 + 1)
    // % 5 = 0. With no kinds it is -1, and `OnUpdate` returns before using it.
    currentCreationIndex = static_cast<int32_t>(kinds) - 1;
    prevGameTime = GameTime::time();
    PlayerPoolBase<PlayerView>::Create(ownWorld);
}

// Spreads the first spawns: a kind with a 6 second interval becomes due at a random moment within
// the next 6 seconds. Called before `Create` it does nothing, as the vector is still empty.
void PlayerPool::InitializeCreationTimeRandomly() {
    for (std::size_t i = 0; i < nextCreationTime.size(); ++i)
        nextCreationTime[i] = GameTime::time() +
                              engine::Random::Range(0.0f, GetCreationSecs(static_cast<int32_t>(i)));
}

// Without a run the limit is 0, which stops automatic spawning.
int32_t PlayerPool::AllowedCount(int32_t index) const {
    const CharaData* roster = Roster();
    return roster ? roster->GetPlayerSize(index) : 0;
}

float PlayerPool::GetCreationSecs(int32_t index) const {
    const CharaManager* chara = Mgr::CharaOrNull();
    const float secs = chara ? chara->GetPlayerParam(index).creationSecs() : 0.0f;
    const int32_t allowed = AllowedCount(index);
    // A kind with 12 seconds and 4 allowed soldiers gets one every 3 seconds. Limits of 0 and 1
    // both divide by 1, which avoids a division by zero.
    return secs / static_cast<float>(allowed < 2 ? 1 : allowed);
}

// Makes the timer due, but the spawn still waits for the kind's turn in `OnUpdate` and for room
// under its limit. An index out of range is ignored.
void PlayerPool::SetInstantCreation(int32_t playerIndex) {
    if (playerIndex >= 0 && playerIndex < static_cast<int32_t>(nextCreationTime.size()))
        nextCreationTime[static_cast<std::size_t>(playerIndex)] = 0.0f;
}

void PlayerPool::OnUpdate() {
    PlayerPoolBase<PlayerView>::OnUpdate();
    prevGameTime = GameTime::time();
    const int32_t kinds = static_cast<int32_t>(nextCreationTime.size());
    if (kinds == 0) return;
    // One kind is looked at per frame, so with 30 kinds each gets its turn every 30 frames and at
    // most one timed spawn happens in a frame.
    currentCreationIndex = (currentCreationIndex + 1) % kinds;
    const int32_t kind = currentCreationIndex;
    const PlayerParamTable* table = MasterTables::playerTable();
    if (!table || kind >= table->Count()) return;
    const auto k = static_cast<std::size_t>(kind);
    if (!(*table)[kind].isAutoCreation) return;
    if (!(GameTime::time() > nextCreationTime[k])) return;
    // A full kind leaves its timer untouched. Once a soldier returns, the kind can spawn at its
    // next turn without waiting out another interval.
    if (playerCounts[k] >= AllowedCount(kind)) return;
    AddPlayer(kind, 0.0f, nullptr, FighterVariationType::None, false);
    // Counts from now and not from the missed due time, so a late spawn does not cause a burst to
    // catch up.
    nextCreationTime[k] = GameTime::time() + GetCreationSecs(kind);
}

// Does not test the kind's limit; `OnUpdate` does that for timed spawns, so a direct call can
// exceed it.
PlayerView* PlayerPool::AddPlayer(int32_t index, float posX, Fighter* summoner,
                                  FighterVariationType overrideVariationType, bool isDuplicant) {
    const PlayerParamTable* table = MasterTables::playerTable();
    CharaManager* chara = Mgr::CharaOrNull();
    // Without soldier kinds or their records (no master data yet) nobody is placed.
    if (!table || !chara) return nullptr;
    if (index < 0 || index >= table->Count()) {
        engine::Log::ErrorF("PlayerPool.AddPlayer: no soldier kind {}", index);
        return nullptr;
    }
    const PlayerParamMaster& row = (*table)[index];
    // An override wins, and a unique row keeps the given value even when it is None; just the
    // remaining rows are rolled.
    const FighterVariationType variation =
        overrideVariationType != FighterVariationType::None || row.unique ? overrideVariationType
                                                                          : ChooseVariation(row);
    std::shared_ptr<IParams> param =
        PlayerScaledParams::BuildParams(chara->GetPlayerParam(index), variation);
    // Duplicates leave before the count and the duplicate rolls. That ends the recursion after one
    // level and keeps them from using up the kind's limit.
    if (isDuplicant) {
        PlayerView& duplicate = PlayerPoolBase<PlayerView>::AddPlayer(*param, posX, summoner, true);
        duplicate.heldParam = std::move(param);
        return &duplicate;
    }
    const auto k = static_cast<std::size_t>(index);
    if (k < playerCounts.size()) playerCounts[k] += 1;
    PlayerView& view = PlayerPoolBase<PlayerView>::AddPlayer(*param, posX, summoner, false);
    // The view takes ownership once the fighter has its new parameters, so the previous soldier's
    // set is released only after it has been replaced.
    view.heldParam = std::move(param);
    const AbilityManager* ability = Mgr::AbilityOrNull();
    const PlayerParamMasterBase& base = row;
    // Three separate rolls bring 0 to 3 duplicates. Each gets the caller's override and not the
    // rolled result, so with None it rolls a variation of its own.
    for (AbilityType type : {AbilityType::SoldierPopNumberUp, AbilityType::SoldierPopNumberUp2,
                             AbilityType::SoldierPopNumberUp3}) {
        const float p = ability ? AbilitySum(ability->Get(base, type)) : 0.0f;
        if (Utils::BinaryChoose100A(p))
            AddPlayer(index, posX, summoner, overrideVariationType, true);
    }
    return &view;
}

void PlayerPool::OnReturnInner(PlayerView& view, IParams* param) {
    int32_t kind = -1;
    // Both casts give null for a null `param`, so `kind` stays -1 and nothing is counted.
    if (dynamic_cast<PlayerParams*>(param) || dynamic_cast<PlayerScaledParams*>(param))
        kind = param->masterIndex();
    if (kind < 0 || view.fighter().isDuplicant) return;
    const auto k = static_cast<std::size_t>(kind);
    if (k < playerCounts.size()) playerCounts[k] -= 1;
}

// --- UniquePlayerPool ---------------------------------------------------------------------------

std::unique_ptr<UniquePlayerView> UniquePlayerPool::InstantiateElement() {
    return std::make_unique<UniquePlayerView>();
}

// Unique soldiers are matched by their own id, since the kind number used by the base does not
// tell individuals apart.
bool UniquePlayerPool::MatchesLevelUp(UniquePlayerView& view, int32_t uniqueId) const {
    return view.uFighter() && view.uFighter()->UniqueId() == uniqueId;
}

namespace {

UniqueSoldierIndexData* SoldierIndex() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex) : nullptr;
}

// Gives null when there is no save manager or no record for the id; callers treat that as an
// ordinary case.
UniqueSoldierData* LoadSoldier(int32_t uniqueId) {
    UniqueSoldierIndexData* index = SoldierIndex();
    UniqueSoldierData* data = nullptr;
    if (index && index->TryLoadSoldierData(uniqueId, data)) return data;
    return nullptr;
}

}  // namespace

// A first launch places the soldiers with full SP at fixed spots, while a later start restores
// position, HP and SP from the run's record. Empty slots are skipped.
void UniquePlayerPool::OnGameModeStart(Main* main, bool firstLaunched) {
    CharaData* roster = Roster();
    CharaManager* chara = Mgr::CharaOrNull();
    if (!roster) return;
    IGameMode* mode = world ? world->currentMode : nullptr;
    for (int32_t slot = 0; slot < SolvaneConst::MaxFormingSoldierNum; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (s >= roster->uniquePlayers.size() || !roster->uniquePlayers[s]) continue;
        OnePlayUniqueSoldierData& data = *roster->uniquePlayers[s];
        if (!data.isExist()) continue;
        UniquePlayerParams* param = nullptr;
        if (!chara || !chara->TryGetUniquePlayerParam(slot, param) || !param) {
            data.uniqueId = -1;
            continue;
        }
        UniqueSoldierData* soldier = LoadSoldier(param->uniqueId());
        // A soldier without a saved record counts as alive.
        const bool alive = soldier ? soldier->Alive() : true;
        const float maxSp = param->values().maxSp;
        BigInteger hp;
        float sp = 0;
        float posX = 0;
        if (firstLaunched) {
            hp = alive ? param->maxHp() : BigInteger(0);
            data.currentHp = param->maxHp();
            data.currentSp = maxSp;
            sp = maxSp;
            // Slots stand 0.15 apart: slot 0 at 0.15, slot 3 at 0.60.
            posX = 0.15f * static_cast<float>(slot + 1);
        } else {
            if (alive) {
                const bool immortal = mode && mode->IsImmortal(soldier);
                // A living soldier whose stored HP is 0 starts again with full HP and SP. An
                // immortal one keeps the stored values, even a 0.
                if (immortal || data.currentHp != 0.0) {
                    hp = data.currentHp;
                    sp = data.currentSp;
                } else {
                    hp = param->maxHp();
                    sp = maxSp;
                }
            } else {
                hp = BigInteger(0);
                sp = data.currentSp;
            }
            posX = data.x;
        }
        AddUniquePlayer(main, slot, posX, hp, sp, nullptr);
    }
}

UniquePlayerView* UniquePlayerPool::AddUniquePlayer(Main*, int32_t formingIndex, float posX,
                                                    BigInteger hp, float sp, Fighter* summoner) {
    CharaManager* chara = Mgr::CharaOrNull();
    UniquePlayerParams* param = nullptr;
    if (!chara || !chara->TryGetUniquePlayerParam(formingIndex, param) || !param) {
        engine::Log::ErrorF("指定された編成 index のユニーク兵士は存在しません: {}", formingIndex);
        return nullptr;
    }
    UniquePlayerView& view = AddPlayer(*param, posX, summoner, false);
    Fighter& fighter = view.fighter();
    // Sets the caller's HP after the shared placement, since `AddPlayer` has no parameter for it;
    // the same holds for the SP and slot below.
    fighter.SetHp(hp);
    UniqueSoldierData* soldier = LoadSoldier(param->uniqueId());
    if (IUniquePlayerFighter* unique = view.uFighter()) {
        unique->SetSp(sp);
        unique->SetFormedIndex(formingIndex);
        // The callback holds references to this pool and the view, so both must outlive the
        // fighter's use of it.
        unique->SetOnDeadAnimationEnd([this, &view] { OnDeadAnimationEnd(view); });
    }
    if (soldier)
        fighter.SetFirstTotalWalkDistance(static_cast<float>(static_cast<double>(
            soldier->analyticsData.GetValue(UniqueSoldierRecordType::MoveDistance))));
    // A soldier placed with no HP goes straight into its dead state. The saved entry is changed
    // and written only if it still says alive and the mode does not make the soldier immortal,
    // which avoids a needless save.
    if (hp <= 0.0) {
        if (IUniquePlayerFighter* unique = view.uFighter()) unique->EnterDeadAtPlacement();
        UniqueSoldierIndexData* index = SoldierIndex();
        UniqueSoldierIndexData::Entry entry;
        IGameMode* mode = world ? world->currentMode : nullptr;
        if (index && index->TryGetUniqueSoldierIndexDataIndex(param->uniqueId(), entry) && entry &&
            !(mode && mode->IsImmortal(soldier)) && entry->Alive()) {
            entry->SetAlive(false);
            index->Save(false);
        }
    }
    return &view;
}

void UniquePlayerPool::OnDeadAnimationEnd(UniquePlayerView& view) {
    if (!onPlayerDeadAnimationEnd.Empty()) onPlayerDeadAnimationEnd.Invoke(view);
}

// Tests the rent state first, because an idle view could still answer with the id of its last
// soldier.
UniquePlayerView* UniquePlayerPool::Find(int32_t uniqueId) {
    for (auto& view : elements)
        if (view->isRent() && view->uFighter() && view->uFighter()->UniqueId() == uniqueId)
            return view.get();
    return nullptr;
}

}  // namespace solvane
