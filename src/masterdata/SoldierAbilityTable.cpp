/*
 * Reads soldier abilities, builds the texts that present them and decides whether a buff reaches a
 * soldier kind. The thousands digits of a reward id carry the player index, and lookups rely on
 * this: SoldierAbilityTable::Find turns the id into a position in playerIndex2abilities and
 * searches just that kind's lists. OnLoaded therefore has to run after Read and before any lookup,
 * since it rejects rows stored under another index. Some descriptions also draw on the player
 * table, which may be absent.
 */
#include "masterdata/SoldierAbilityTable.h"

#include <algorithm>
#include <optional>

#include "growth/ISoldierData.h"
#include "masterdata/MasterTables.h"
#include "masterdata/MasterText.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/types/EnumFlags.h"

namespace solvane {
namespace {

bool Holds(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The kind an ability belongs to, when the player table is loaded and has it.
const PlayerParamMaster* KindAt(int32_t playerIndex) {
    const PlayerParamTable* table = MasterTables::playerTable();
    return table ? table->At(playerIndex) : nullptr;
}

}  // namespace

void SoldierAbilityMaster::Read(FieldReader& r) {
    EquipMaster::Read(r);
    r.Read("acquireType", acquireType);
    r.Read("foundCondType", foundCondType);
    r.Read("foundCondValue", foundCondValue);
    r.Read("hiddenCondType", hiddenCondType);
    r.Read("hiddenCondValue", hiddenCondValue);
    r.Read("isTargetPlayer", isTargetPlayer);
    r.Read("bufType", bufType);
    r.Read("targetPlayerIndexes", targetPlayerIndexes);
    r.Read("targetFighterType", targetFighterType);
    r.Read("excludeCategory", excludeCategory);
    r.Read("targetCategory", targetCategory);
    r.Read("abilityLevel", abilityLevel);
    r.Read("maxLevel", maxLevel);
    r.Read("baseCostExp", baseCostExp);
    r.Read("baseKey", baseKey);
    r.Read("weight", weight);
    r.Read("excludePlayerIndexes", excludePlayerIndexes);
}

std::string SoldierAbilityMaster::name() const {
    // An override is returned as it stands, without star or grade text.
    if (overrideName) return *overrideName;
    // The comparison needs RarityType's values to ascend with rarity.
    std::string text =
        static_cast<int32_t>(rarityType) < static_cast<int32_t>(RarityType::Illusion) ? "☆" : "★";
    text += MasterText::Get(nameKey());
    if (abilityLevel >= 1) text += MasterText::Get("sab_" + std::to_string(abilityLevel));
    return text;
}

RewardMetaType SoldierAbilityMaster::rewardMetaType() const {
    // Tested before the buff type, so an elite-up ability that also carries a buff still yields
    // Question.
    if (abilityType == AbilityType::PlayerEliteUp) return RewardMetaType::Question;
    if (bufType != AbilityBufType::None) return RewardMetaType::Buff;
    return RewardMetaType::None;
}

std::string SoldierAbilityMaster::GetDesc(int32_t newLevel) const {
    // The qualified call fetches the base class's plain effect text; an unqualified one would
    // dispatch back here and never end.
    return GetDescCommon(EquipMaster::GetDesc(newLevel));
}

std::string SoldierAbilityMaster::GetLevelUpDesc(int32_t oldLevel, int32_t newLevel) const {
    return GetDescCommon(EquipMaster::GetLevelUpDesc(oldLevel, newLevel));
}

std::string SoldierAbilityMaster::GetDescCommon(const std::string& effect) const {
    const std::string k = AbilityBufTypeExtensions::LocalizeKey(bufType);
    switch (bufType) {
        case AbilityBufType::BufKind:
        case AbilityBufType::BufLowRank:
            return MasterText::Format(k, {effect});
        case AbilityBufType::BufType: {
            // The kind comes from this ability's own reward id, not from the target lists: id
            // 302005012 gives 302005 - 302000 = 5. Without a player row the label of
            // FighterType::None is used.
            const PlayerParamMaster* kind = KindAt(PlayerIndex());
            const FighterType type = kind ? kind->type : FighterType::None;
            const std::string t = MasterText::Format(FighterExtensions::ToLocalKey(type), {});
            return MasterText::Format(k, {t, effect});
        }
        case AbilityBufType::BufSize: {
            const PlayerParamMaster* kind = KindAt(PlayerIndex());
            // A missing player row leaves the name slot empty, but the effect text is still passed
            // on.
            return MasterText::Format(
                k, {kind ? MasterText::Get(kind->nameKey()) : std::string(), effect});
        }
        default:
            return effect;
    }
}

bool SoldierAbilityMaster::IsTargetPlayer(const PlayerParamMaster& kind) const {
    // A kind listed in both excludePlayerIndexes and targetPlayerIndexes is refused. Neither
    // bufType nor isTargetPlayer is consulted.
    if (SharesBit(excludeCategory, kind.category) || Holds(excludePlayerIndexes, kind.index))
        return false;
    return SharesBit(targetCategory, kind.category) || Holds(targetPlayerIndexes, kind.index) ||
           SharesBit(targetFighterType, kind.type);
}

void SoldierAbilityMaster::SetFound(ISoldierData& soldier) const {
    soldier.SetFound(rewardId);
}
void SoldierAbilityMaster::SetHidden(ISoldierData& soldier, bool hidden) const {
    soldier.SetHidden(rewardId, hidden);
}

const SoldierAbilityMaster* EachSoldierAbilityTable::Find(int32_t rewardId) const {
    // The result points into the vector, so a later Add or AddRandomAbility can leave it dangling.
    for (const auto& r : rows)
        if (r.rewardId == rewardId) return &r;
    for (const auto& r : randomRows)
        if (r.rewardId == rewardId) return &r;
    return nullptr;
}

void SoldierAbilityTable::Read(FieldReader& doc) {
    MasterTable::Read(doc);
    doc.Read("playerIndex2abilities", playerIndex2abilities);
}

void SoldierAbilityTable::OnLoaded() {
    // The first misplaced row throws and ends the check. A row left under the wrong index would be
    // missed by Find, which picks the table from the id alone: 302005012 is accepted in
    // playerIndex2abilities[5] and refused in [6].
    auto check = [](const SoldierAbilityMaster& row, const std::string& where, int32_t playerIndex,
                    std::optional<AbilityAcquireType> acquire) {
        if (row.PlayerIndex() != playerIndex)
            throw MasterDataError(std::string(AssetKey), where + " (key \"" + row.key + "\")",
                                  "reward id " + std::to_string(row.rewardId) +
                                      " belongs to player index " +
                                      std::to_string(row.PlayerIndex()) + ", expected " +
                                      std::to_string(playerIndex));
        if (acquire && row.acquireType != *acquire)
            throw MasterDataError(std::string(AssetKey), where + " (key \"" + row.key + "\")",
                                  "an ability acquired by " + EnumName(row.acquireType) +
                                      " in the list of " + EnumName(*acquire) + " abilities");
    };
    // General rows must decode to 999, as 302999001 does; nullopt leaves their acquire type
    // unchecked.
    for (std::size_t i = 0; i < rows.size(); ++i)
        check(rows[i], "row " + std::to_string(i), SoldierAbilityMaster::GeneralPlayerIndex,
              std::nullopt);
    for (std::size_t p = 0; p < playerIndex2abilities.size(); ++p) {
        const auto& each = playerIndex2abilities[p];
        const std::string at = "playerIndex2abilities[" + std::to_string(p) + "]";
        for (std::size_t i = 0; i < each.rows.size(); ++i)
            check(each.rows[i], at + ".rows[" + std::to_string(i) + "]", static_cast<int32_t>(p),
                  AbilityAcquireType::Ap);
        for (std::size_t i = 0; i < each.randomRows.size(); ++i)
            check(each.randomRows[i], at + ".randomRows[" + std::to_string(i) + "]",
                  static_cast<int32_t>(p), AbilityAcquireType::Random);
    }
}

const EachSoldierAbilityTable* SoldierAbilityTable::GetEachTable(int32_t playerIndex) const {
    // The sign is tested before the cast to size_t, where a negative index would turn into a huge
    // one.
    if (playerIndex < 0 || playerIndex >= static_cast<int32_t>(playerIndex2abilities.size()))
        return nullptr;
    return &playerIndex2abilities[static_cast<std::size_t>(playerIndex)];
}

const SoldierAbilityMaster* SoldierAbilityTable::Find(int32_t rewardId) const {
    // General ids decode to 999, which has no table unless the list is that long, so they need
    // FindGeneral. The decoding ignores the millions part, but the full id is compared afterwards,
    // so 404005012 does not match a row with id 302005012.
    const EachSoldierAbilityTable* each =
        GetEachTable(SoldierAbilityMaster::ToPlayerIndex(rewardId));
    return each ? each->Find(rewardId) : nullptr;
}

}  // namespace solvane
