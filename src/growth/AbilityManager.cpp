/*
 * Sums the player's abilities over four accumulators and passes the sums on, either plain or
 * adjusted by the running game mode. Setup builds the accumulators empty; the Update calls then
 * fill them from the mode's run record, and until that happens the sums are 0. Queries go through
 * the accumulator list, and the in-mode variants hand the result to one of the mode's Affect
 * functions, so they need SetCurrentMode first. The coin, quest time and tap attack formulas at
 * the end chain these queries as percentage factors.
 */
#include "growth/AbilityManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "foundation/EncryptedQuestData.h"
#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "growth/CharaManager.h"
#include "growth/IPlayerParams.h"
#include "growth/PlayerParams.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane {
namespace {

std::vector<const EquipMaster*> AsEquip(const std::vector<const ArtifactMaster*>& rows) {
    return {rows.begin(), rows.end()};
}

// The pointers refer to the elements of `rows` itself, so the vector must outlive the result and
// must not reallocate while it is in use.
std::vector<const EquipMaster*> AsEquip(const std::vector<EquipMaster>& rows) {
    std::vector<const EquipMaster*> out;
    out.reserve(rows.size());
    for (const EquipMaster& row : rows) out.push_back(&row);
    return out;
}

// Turns a missing run record into an exception, so the rebuilds below can use the record without
// checking it.
OnePlayData& RunOf(const IGameMode& mode) {
    OnePlayData* one = mode.one();
    if (!one) throw std::logic_error("the game mode has no run record");
    return *one;
}

// (100 - reduction) x base as a float, divided by 100 and truncated; never negative.
int32_t Reduce(int32_t reduction, int64_t base) {
    // A reduction above 100 counts as 100 and gives 0. Widening to 64 bits first keeps the product
    // from overflowing 32 bits: reduction 30 on 60000 gives 4200000, then 42000.
    const int64_t product = std::max<int64_t>(0, 100 - int64_t{reduction}) * base;
    return TruncateToInt(static_cast<double>(static_cast<float>(product) / 100.0f));
}

}  // namespace

void AbilityManager::Setup(const MasterManager& master) {
    artifact = std::make_unique<AbilityAccumulator>(AsEquip(master.allArtifacts));
    cooking = std::make_unique<AbilityAccumulator>(AsEquip(master.equipTable.rows));
    soldierAbility = std::make_unique<SoldierAbilityAccumulator>(master.soldierAbilityTable);
    uniqueSoldierAbility =
        std::make_unique<UniqueSoldierAbilityAccumulator>(master.uniqueSoldierAbilityTable);
    // Starting a fresh list drops the raw pointers to accumulators of an earlier Setup, which the
    // assignments above have just destroyed.
    accums = AbilityAccumulatorList();
    accums.AddAccumulator(artifact.get());
    accums.AddAccumulator(cooking.get());
    accums.AddAccumulator(soldierAbility.get());
    accums.AddAccumulator(uniqueSoldierAbility.get());
    // Passes on a mode that was set before Setup, when there were no accumulators yet to receive
    // it.
    soldierAbility->SetGameMode(currentMode_);
    uniqueSoldierAbility->SetGameMode(currentMode_);
    Mgr::SetAbility(this);
}

AbilityManager::~AbilityManager() {
    engine::Service<AbilityManager>::Clear(this);
}

void AbilityManager::Setup() {
    Setup(Mgr::Master());
}

// May be called before or after Setup. It changes the mode but rebuilds no totals.
void AbilityManager::SetCurrentMode(IGameMode* gameMode) {
    currentMode_ = gameMode;
    if (soldierAbility) soldierAbility->SetGameMode(gameMode);
    if (uniqueSoldierAbility) uniqueSoldierAbility->SetGameMode(gameMode);
}

// A mode without a run record throws here, before any of the totals has been touched.
void AbilityManager::UpdateAllEquipCache(IGameMode& mode) {
    const ItemData* item = &RunOf(mode).item;
    UpdateArtifactCache(item);
    UpdateCookingCache(item);
    UpdateSoldierAbilityCache(mode);
    UpdateUniqueSoldierAbilityCache(mode);
}

void AbilityManager::UpdateArtifactCache(const ItemData* item) {
    if (artifact) artifact->UpdateEquipCache(item);
}

void AbilityManager::UpdateCookingCache(const ItemData* item) {
    if (cooking) cooking->UpdateEquipCache(item);
}

// The argument supplies just the roster; the mode the accumulator holds is the one given through
// SetCurrentMode.
void AbilityManager::UpdateSoldierAbilityCache(IGameMode& mode) {
    if (soldierAbility) soldierAbility->UpdateFinalValue(RunOf(mode).chara);
}

// The mode decides which unique soldiers count, through the list it returns here.
void AbilityManager::UpdateUniqueSoldierAbilityCache(IGameMode& mode) {
    if (uniqueSoldierAbility)
        uniqueSoldierAbility->UpdateFinalValue(RunOf(mode).chara, mode.GetAbilityUniqueSoldier());
}

void AbilityManager::LogQuestTime(int32_t questId) const {
    engine::Log::Info("quest " + std::to_string(questId) + ": " +
                      std::to_string(GetQuestRequiredMsecs(questId)) + " ms");
}

// --- plain sums ---

int64_t AbilityManager::GetUnique(int32_t uniqueId, AbilityType type) const {
    // Reads the one accumulator directly instead of the list, so the other sources add nothing; 0
    // before Setup.
    return uniqueSoldierAbility ? uniqueSoldierAbility->GetUnique(uniqueId, type) : 0;
}

int64_t AbilityManager::Get(const PlayerParamMasterBase& playerMaster, AbilityType type) const {
    return Get(playerMaster.type, type) +
           Get(playerMaster.index, type, playerMaster.uniqueSoldier());
}

// Keeps the two halves apart because the in-mode queries adjust them separately. The runtime type
// of the record decides whether the second half is looked up by unique id or by master index.
void AbilityManager::Parts(const IPlayerParams& param, AbilityType type, int64_t& typePart,
                           int64_t& ownPart) const {
    typePart = Get(param.type(), type);
    if (const auto* unique = dynamic_cast<const UniquePlayerParams*>(&param))
        ownPart = Get(unique->uniqueId(), type, true);
    else
        ownPart = Get(param.masterIndex(), type, false);
}

int64_t AbilityManager::Get(const IPlayerParams& param, AbilityType type) const {
    int64_t typePart = 0, ownPart = 0;
    Parts(param, type, typePart, ownPart);
    return typePart + ownPart;
}

int64_t AbilityManager::GetEventAbility(int32_t eventId, AbilityType type) const {
    return eventId == -1 ? Get(type) : accums.GetEventAbility(eventId, type);
}

// Applies two reductions one after the other, so they compound. If the mode leaves the values
// unchanged, 60000 ms with an own reduction of 20 becomes 48000, and a general total of 80, capped
// to 50, makes that 24000.
int64_t AbilityManager::GetQuestRequiredMsecs(int32_t questId) const {
    const QuestMaster* quest = MasterManager::Current().questTable.Get(questId);
    if (!quest) throw std::out_of_range("no quest row with id " + std::to_string(questId));
    const IGameMode& mode = Mode();
    const int32_t r1 =
        mode.AffectQuestTime(static_cast<int32_t>(accums.GetQuestRequiredMsecs(questId)), questId);
    const int32_t t1 = Reduce(r1, quest->requiredMillisecs);
    // The cap of 50 is applied before the mode's adjustment, so it limits the ability total and
    // not what the mode returns.
    const float general =
        std::min(static_cast<float>(Get(AbilityType::QuestTimeReduceUnique)), 50.0f);
    const int32_t r2 = mode.AffectQuestTime(TruncateToInt(static_cast<double>(general)), questId);
    const int32_t t2 = Reduce(r2, t1);
    // A reduction of 100 or more brings the time to 0; the floor keeps it at 1 ms.
    return std::max(t2, 1);
}

// --- adjusted by the mode ---

const IGameMode& AbilityManager::Mode() const {
    if (!currentMode_) throw std::logic_error("AbilityManager: no game mode is set");
    return *currentMode_;
}

// The mode adjusts the finished sum once, not the share of each source.
int64_t AbilityManager::GetInMode(AbilityType type) const {
    return Mode().AffectAbilityValue(Get(type));
}

int64_t AbilityManager::GetInModeCoin(AbilityType type) const {
    return Mode().AffectCoinUp(Get(type));
}

int32_t AbilityManager::GetInModeSkill(int32_t index) const {
    return Mode().AffectSkillUp(accums.GetSkillUp(index));
}

// The mode receives the skill index along with the sum, unlike in the skill-up query above.
int32_t AbilityManager::GetInModeSkillCoolTime(int32_t index) const {
    return Mode().AffectSkillCoolTime(accums.GetSkillCoolTime(index), index);
}

int32_t AbilityManager::GetInModeSkillFxTime(int32_t index) const {
    return Mode().AffectSkillFxTime(accums.GetSkillFxTime(index), index);
}

int64_t AbilityManager::GetInMode(FighterType fType, AbilityType type) const {
    return Mode().AffectAbilityValue(Get(fType, type));
}

int64_t AbilityManager::GetInMode(int32_t playerIndex, AbilityType type, bool unique) const {
    return Mode().AffectAbilityValue(Get(playerIndex, type, unique));
}

int64_t AbilityManager::GetInMode(RarityType rarityType, AbilityType type) const {
    return Mode().AffectAbilityValue(Get(rarityType, type));
}

// Adjusting the halves separately can differ from adjusting their sum when the adjustment rounds:
// halving with truncation turns 5 and 5 into 2 + 2 = 4, not 5.
int64_t AbilityManager::GetInMode(const IPlayerParams& param, AbilityType type) const {
    const IGameMode& mode = Mode();
    int64_t typePart = 0, ownPart = 0;
    Parts(param, type, typePart, ownPart);
    return mode.AffectAbilityValue(typePart) + mode.AffectAbilityValue(ownPart);
}

int64_t AbilityManager::GetInModeWalk(FighterType fType, AbilityType type) const {
    return Mode().AffectWalkUp(Get(fType, type));
}

int64_t AbilityManager::GetInModeWalk(const IPlayerParams& param, AbilityType type) const {
    const IGameMode& mode = Mode();
    int64_t typePart = 0, ownPart = 0;
    Parts(param, type, typePart, ownPart);
    return mode.AffectWalkUp(typePart) + mode.AffectWalkUp(ownPart);
}

// Uses the plain sums, without the mode's adjustment. Other rarities get 0, which means no rise.
float AbilityManager::GetSoliderWeightUp(RarityType rarity) const {
    switch (rarity) {
        case RarityType::Legend:
            return static_cast<float>(Get(AbilityType::LegendSolderUp));
        case RarityType::Illusion:
            return static_cast<float>(Get(AbilityType::IllusionSolderUp));
        case RarityType::God:
            return static_cast<float>(Get(AbilityType::GodSolderUp));
        default:
            return 0.0f;
    }
}

// --- formulas ---

BigInteger AbilityManager::ApplyPercent(const BigInteger& value, int64_t x) {
    // A total of 25 gives the factor 125, so 200 becomes 250; a total of 0 leaves the value as it
    // is.
    const float factor = static_cast<float>(x) + 100.0f;
    return value * factor / 100;
}

BigInteger AbilityManager::ApplyPercent(const BigInteger& value, int64_t x, int64_t y) {
    // Totals of 20 and 30 give one factor of 1.5, where two chained calls would give 1.2 x 1.3 =
    // 1.56. Which overload a formula uses therefore changes its result.
    const float factor = (static_cast<float>(x) + static_cast<float>(y)) + 100.0f;
    return value * factor / 100;
}

BigInteger AbilityManager::CalcCoin(int32_t areaIndex) const {
    return ApplyCoinUp(Mode().CalcCoin(areaIndex));
}

// Totals in the same call add up, and separate calls multiply. With CoinUp 50, DefeatCoinUp 50,
// CoinUp2p 10 and the rest 0, 100 coins become 200 and then 220.
BigInteger AbilityManager::ApplyCoinUp(const BigInteger& value) const {
    BigInteger v = value;
    v = ApplyPercent(v, GetInModeCoin(AbilityType::CoinUp),
                     GetInModeCoin(AbilityType::DefeatCoinUp));
    v = ApplyPercent(v, GetInModeCoin(AbilityType::CoinUp2p),
                     GetInModeCoin(AbilityType::DefeatCoinUp2p));
    v = ApplyPercent(v, GetInModeCoin(AbilityType::DefeatCoinUpUnique));
    v = ApplyPercent(v, GetInModeCoin(AbilityType::DefeatCoinUpSecret));
    return v;
}

// Here CoinUp and QuestCoinUp are separate factors, while ApplyCoinUp adds CoinUp to DefeatCoinUp:
// 50 and 50 give 2.25 here and 2 there. The 2p pair is added in both.
BigInteger AbilityManager::GetQuestCoin(const BigInteger& value) const {
    BigInteger v = value;
    v = ApplyPercent(v, GetInModeCoin(AbilityType::CoinUp));
    v = ApplyPercent(v, GetInModeCoin(AbilityType::QuestCoinUp));
    v = ApplyPercent(v, GetInModeCoin(AbilityType::CoinUp2p),
                     GetInModeCoin(AbilityType::QuestCoinUp2p));
    v = ApplyPercent(v, GetInModeCoin(AbilityType::QuestCoinUpUnique));
    v = ApplyPercent(v, GetInModeCoin(AbilityType::QuestCoinUpSecret));
    return v;
}

// The mode works out the reward for the level first; the bonuses are applied to that amount.
BigInteger AbilityManager::CalcCoinReward(const QuestMaster& master, int32_t level) const {
    return GetQuestCoin(Mode().CalcQuestReward(master.rewardBase, master.rewardUp, level));
}

BigInteger AbilityManager::CalcCoinReward(const EncryptedQuestData& quest,
                                          const QuestMaster& master) const {
    return CalcCoinReward(master, quest.GetLevel(master.questId));
}

BigInteger AbilityManager::CalcTapAtk(int32_t level) const {
    const IGameMode& mode = Mode();
    const PowerUpMaster& tap = MasterManager::Current().powerUpTable.TapMaster();
    OnePlayData* one = mode.one();
    // The level stays 0 when there is no run record or its level list has no entry for the tap
    // row.
    if (level == -1) {
        level = 0;
        if (one && tap.index >= 0 &&
            static_cast<std::size_t>(tap.index) < one->stats.powerUpLevels.size())
            level = one->stats.powerUpLevels[static_cast<std::size_t>(tap.index)];
    }
    BigInteger v = mode.CalcPowerUpValue(tap.value, tap.valueUp, level, tap.type);
    // These five totals are separate factors, so they multiply: 10 in two of them gives 1.21, not
    // 1.2.
    v = ApplyPercent(v, GetInMode(AbilityType::TapAtkUp));
    v = ApplyPercent(v, GetInMode(AbilityType::TapAtkUp2));
    v = ApplyPercent(v, GetInMode(AbilityType::TapAtkUpBuf));
    v = ApplyPercent(v, GetInMode(AbilityType::TapAtkUpSecret));
    v = ApplyPercent(v, GetInMode(AbilityType::TapAtkUpUnique));
    // The mode-adjusted total decides whether the soldiers' share is added at all; the size of the
    // share comes from the plain total below.
    if (GetInMode(AbilityType::TapAtkUpSolder) >= 1 && one) {
        const CharaManager* chara = Mgr::CharaOrNull();
        BigInteger sum(0);
        const auto& levels = one->chara.playerLevels;
        // Both lists are indexed by soldier kind, and the loop stops at the shorter one. Kinds at
        // level 0 are skipped. The attack values come from CharaManager's cache, so they are as
        // current as its last update.
        if (chara)
            for (std::size_t i = 0; i < levels.size() && i < chara->cachedParams.size(); ++i)
                if (levels[i] != 0) sum += chara->cachedParams[i]->values().atk1;
        // A total of 5 adds 0.05 of the summed attack, so a sum of 10000 adds 500. It is added
        // after the factors above, which therefore do not multiply it.
        const float rate = static_cast<float>(Get(AbilityType::TapAtkUpSolder)) / 100.0f;
        v += sum * rate;
    }
    return v;
}

}  // namespace solvane
