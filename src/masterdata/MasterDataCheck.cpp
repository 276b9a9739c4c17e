#include "masterdata/MasterDataCheck.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <unordered_set>
#include <utility>

#include "foundation/RewardLogic.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/StoryTables.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UnlockFormingTable.h"
#include "masterdata/types/AttrType.h"

namespace solvane {
namespace {

class Checker {
public:
    explicit Checker(const MasterManager& m) : m_(m) {}

    void Reward(std::string_view table, std::size_t row, int32_t rewardId) {
        if (rewardId == 0 || m_.FindRewardById(rewardId)) return;
        // The shop-only kinds (automatic quests aside) are granted by code, not by a row.
        const RewardType type = RewardLogic::GetRewardType(rewardId);
        if (RewardLogic::IsShopReward(type) && type != RewardType::QuestAuto) return;
        faults.push_back(std::string(table) + ": row " + std::to_string(row) + " gives reward " +
                         std::to_string(rewardId) + ", which no reward row has");
    }

    void Ability(const EquipMaster& row) {
        if (m_.abilityTypeMasterTable.Get(row.abilityType)) return;
        if (!reported_.insert(ToInt(row.abilityType)).second) return;
        faults.push_back("ability type " + std::to_string(ToInt(row.abilityType)) + " (used by \"" +
                         row.key + "\") has no row in the ability-type table");
    }

    std::vector<std::string> faults;

private:
    const MasterManager& m_;
    std::set<int32_t> reported_;
};

template <class Table, class F>
void EachRow(const Table& table, F&& f) {
    for (std::size_t i = 0; i < table.rows.size(); ++i) f(i, table.rows[i]);
}

// Recruiting draws a rarity again while its pool is empty and a name again until it has the
// master's sex: data without a Rare or a Legend master, or without a general name of a sex the
// masters use, would only end at the draws' bound.
void CheckRecruitDraws(const MasterManager& m, std::vector<std::string>& faults) {
    const auto& masters = m.uniquePlayerTable.rows;
    if (masters.empty()) return;
    for (RarityType rarity : {RarityType::Rare, RarityType::Legend})
        if (std::none_of(masters.begin(), masters.end(),
                         [&](const auto& u) { return u.rarity == rarity; }))
            faults.push_back("UniquePlayerParamTable: no " + EnumName(rarity) +
                             " master, which every recruitment may draw");
    const auto& names = m.uniqueNameTable;
    std::set<int32_t> reported;
    for (const auto& u : masters) {
        if (u.sexType == SexType::None || !reported.insert(ToInt(u.sexType)).second) continue;
        bool found = false;
        for (std::size_t i = static_cast<std::size_t>(std::max(names.GeneralNameStartIndex, 0));
             i < names.rows.size() && !found; ++i)
            found = names.rows[i].sexType == u.sexType;
        if (!found)
            faults.push_back("UniqueNameTable: no general name of sex " + EnumName(u.sexType) +
                             " (used by \"" + u.key + "\")");
    }
}

// A monster flies through its flight type; its own attribute is what it is made of. The attribute
// matrix has fliers all but ignore physical hits, so a flight value in the own-attribute column
// leaves a monster that the starting hero, alone on the lane, can hardly scratch: it blocks the
// lane while the crowd behind it grows.
void CheckMonsterAttributes(const MasterManager& m, std::vector<std::string>& faults) {
    for (const auto& row : m.monsterTable.rows)
        if (AttrTypeExtensions::IsFlight(row.attr))
            faults.push_back("MonsterParamTable: \"" + row.key + "\" has the flight attribute " +
                             EnumName(row.attr) +
                             " as its own attribute (flight belongs in flightType)");
}

// What a chest opening relies on: a multiple-draw chest ends its run only with a retention below
// 1; the material chests open through the material flow and the secret-boss chests through the
// multiple draw; an other reward weighs only when it is an artifact; a rarity a chest can draw
// needs an artifact on the chest's route or an alternative chest; an alternative chain must end;
// the multiple draw falls back on the reward 301,009,999.
void CheckChests(const MasterManager& m, std::vector<std::string>& faults) {
    constexpr int32_t kFallbackRewardId = 301009999;
    const auto& rows = m.chestSampleTable.rows;
    bool anyMultiple = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChestSampleMaster& row = rows[i];
        const std::string at =
            "ChestSampleTable: \"" + row.key + "\" (kind " + std::to_string(ToInt(row.type)) + ")";
        anyMultiple = anyMultiple || row.isMultiple;
        if (row.isMultiple && row.defaultRetentionRate >= 1.0f)
            faults.push_back(at + " has a retention rate of 1 or more; its run would never end");
        if (row.groupType == ChestGroupType::Material && row.isMultiple)
            faults.push_back(at + " is a material chest marked as a multiple-draw chest");
        if (row.groupType == ChestGroupType::AFSecret && !row.isMultiple)
            faults.push_back(at + " is a secret-boss chest not marked as a multiple-draw chest");
        for (int32_t id : row.otherIds) {
            if (id == -1) continue;
            if (!dynamic_cast<const ArtifactMaster*>(m.FindRewardById(id)))
                faults.push_back(at + " names " + std::to_string(id) +
                                 " among its other rewards, which is no artifact (it weighs 0)");
        }
        if (row.artifactWeight > 0) {
            for (std::size_t r = 0; r < row.ARW.size(); ++r) {
                if (row.ARW[r] <= 0) continue;
                const auto rarity = static_cast<RarityType>(r);
                if (row.GetAlternativeType(rarity) != ChestSampleType::None) continue;
                const bool onRoute = std::any_of(
                    m.chestArtifacts.begin(), m.chestArtifacts.end(), [&](const ArtifactMaster* a) {
                        return a && a->rarityType == rarity && a->weight > 0 &&
                               (static_cast<uint32_t>(a->routeType) &
                                static_cast<uint32_t>(row.routeType)) != 0;
                    });
                if (!onRoute)
                    faults.push_back(at + " draws " + EnumName(rarity) +
                                     " artifacts, but none is on its route and it has no "
                                     "alternative for the rarity");
            }
        }
        // Follows the alternatives from this row; coming back to a row already passed is a loop.
        std::set<int32_t> passed = {ToInt(row.type)};
        ChestSampleType next = row.alternativeType;
        while (next != ChestSampleType::None) {
            const int32_t kind = ToInt(next);
            if (kind < 0 || static_cast<std::size_t>(kind) >= rows.size()) {
                faults.push_back(at + " leads to the alternative kind " + std::to_string(kind) +
                                 ", which has no row");
                break;
            }
            if (!passed.insert(kind).second) {
                faults.push_back(at + ": its alternatives loop back to kind " +
                                 std::to_string(kind));
                break;
            }
            next = rows[static_cast<std::size_t>(kind)].alternativeType;
        }
    }
    if (anyMultiple && !m.FindRewardById(kFallbackRewardId))
        faults.push_back("ArtifactTable: no row " + std::to_string(kFallbackRewardId) +
                         ", the reward a multiple-draw chest falls back on");
}

}  // namespace

namespace {

// A unit whose ability table has random rows opens an ability screen with a draw row and a reset
// row: both need the unit's item.
void CheckAbilityServices(const MasterManager& m, std::vector<std::string>& faults) {
    for (const PlayerParamMaster& unit : m.playerTable.rows) {
        const EachSoldierAbilityTable* each = m.soldierAbilityTable.GetEachTable(unit.index);
        if (!each || each->randomRows.empty()) continue;
        const std::string who = "unit " + std::to_string(unit.index) + " (\"" + unit.key + "\")";
        const bool hasDraw = std::any_of(
            m.randomAbilityTable.rows.begin(), m.randomAbilityTable.rows.end(),
            [&](const RandomAbilityMaster& row) { return row.PlayerIndex() == unit.index; });
        if (!hasDraw)
            faults.push_back("RandomAbilityTable: " + who +
                             " has random abilities but no draw item");
        if (!m.resetAbilityTable.Find(unit.index))
            faults.push_back("ResetAbilityTable: " + who +
                             " has random abilities but no reset item");
    }
}

// The party screen reads one unlock row per place; a locked place without its row could never be
// opened or told apart from a pack place.
void CheckFormingPlaces(const MasterManager& m, std::vector<std::string>& faults) {
    const auto rows = m.unlockFormingTable.rows.size();
    if (rows > 0 && rows < static_cast<std::size_t>(SolvaneConst::MaxFormingSoldierNum))
        faults.push_back("UnlockFormingTable: " + std::to_string(rows) + " rows for the " +
                         std::to_string(SolvaneConst::MaxFormingSoldierNum) + " party places");
}

// The body-part collection and the part-count conditions read the 31 artifacts by id: a part
// without its row could never be held or shown.
void CheckDeadParts(const MasterManager& m, std::vector<std::string>& faults) {
    if (m.artifactTable.rows.empty()) return;
    std::unordered_set<int32_t> ids;
    for (const auto& row : m.artifactTable.rows) ids.insert(row.rewardId);
    for (int32_t id = SolvaneConst::DeadPartStartId; id <= SolvaneConst::DeadPartEndId; ++id)
        if (!ids.count(id))
            faults.push_back("ArtifactTable: the body part " + std::to_string(id) + " has no row");
}

}  // namespace

std::vector<std::string> MasterDataCheck::CheckReferences(const MasterManager& m) {
    Checker c(m);
    // The entries the game looks up by a fixed id must be there, each designer row must keep its
    // id (a generated entry with the same id hides it), and every limited-pack candidate must be
    // a designer row of its own pack size.
    for (const auto& [shopId, what] : std::initializer_list<std::pair<int32_t, const char*>>{
             {SolvaneConst::shopIdAdsDia, "the ad diamonds"},
             {SolvaneConst::shopIdBuyCoin, "the coin pack"},
             {SolvaneConst::shopIdAdsRoulette, "the ad roulette"},
             {SolvaneConst::shopIdSkillRecovery, "the skill recovery"},
             {SolvaneConst::shopIdMagicKey, "the magic key"},
             {SolvaneConst::shopIdKeyEpic, "the epic chest key"},
             {SolvaneConst::shopIdSoldierExpTicket, "the soldier experience ticket"},
             {SolvaneConst::shopIdSecretBossTicket, "the secret boss ticket"},
             {SolvaneConst::shopIdImmortalPotion, "the bar's immortal potion"},
             {SolvaneConst::shopIdUniqueSoldierPack, "the unique soldier pack"}})
        if (!m.shopTable.rows.empty() && !m.shopTable.Find(shopId))
            c.faults.push_back("ShopTable: no row for shop id " + std::to_string(shopId) + " (" +
                               what + ")");
    const auto isDesignerRow = [&m](const ShopMaster* shop) {
        const auto& rows = m.shopTable.rows;
        return !rows.empty() && shop >= rows.data() && shop < rows.data() + rows.size();
    };
    EachRow(m.shopTable, [&](std::size_t i, const ShopMaster& s) {
        const ShopMaster* found = m.GetShopMaster(s.shopId);
        if (found && !isDesignerRow(found))
            c.faults.push_back("ShopTable: row " + std::to_string(i) + " has shop id " +
                               std::to_string(s.shopId) + ", which a generated entry also has");
    });
    EachRow(m.limitedPackSampleTable, [&](std::size_t i, const LimitedPackSampleMaster& r) {
        const ShopMaster* shop = m.shopTable.Find(r.shopId);
        const std::string at = "LimitedPackSampleTable: row " + std::to_string(i) + " (shop id " +
                               std::to_string(r.shopId) + ")";
        if (!shop)
            c.faults.push_back(at + " has no row in the shop table");
        else if (shop->limitedPackType != r.limitedPackType)
            c.faults.push_back(at + " is not a limited pack of that size in the shop table");
        else if (!isDesignerRow(m.GetShopMaster(r.shopId)))
            c.faults.push_back(at + " clashes with a generated entry's id");
    });
    EachRow(m.shopTable, [&](std::size_t i, const ShopMaster& s) {
        if (!s.isPack) c.Reward("ShopTable", i, s.rewardId);
        for (const auto& content : s.packContents) c.Reward("ShopTable", i, content.rewardId);
    });
    EachRow(m.loginBonus,
            [&](std::size_t i, const auto& r) { c.Reward("LoginBonusTable", i, r.rewardId); });
    EachRow(m.dailyMissions,
            [&](std::size_t i, const auto& r) { c.Reward("DailyMissionTable", i, r.rewardId); });
    // The daily progress reads mission ids 0 to 5 as taps, quests, cookings, ads, minutes played
    // and missions received, and the panel shows the rows in table order.
    if (!m.dailyMissions.rows.empty()) {
        const auto& rows = m.dailyMissions.rows;
        bool inOrder = rows.size() == 6;
        for (std::size_t i = 0; inOrder && i < rows.size(); ++i)
            inOrder = rows[i].missionId == static_cast<int32_t>(i);
        if (!inOrder)
            c.faults.push_back("DailyMissionTable: " + std::to_string(rows.size()) +
                               " rows; the daily missions are six rows with ids 0 to 5 in order");
    }
    EachRow(m.normalMissions,
            [&](std::size_t i, const auto& r) { c.Reward("NormalMissionTable", i, r.rewardId); });
    EachRow(m.timeAttackRewardTable, [&](std::size_t i, const auto& r) {
        c.Reward("TimeAttackRewardTable", i, r.rewardId);
    });
    EachRow(m.timeAttackRewardTable_hard, [&](std::size_t i, const auto& r) {
        c.Reward("TimeAttackRewardTable_hard", i, r.rewardId);
    });
    EachRow(m.epicSampleTable,
            [&](std::size_t i, const auto& r) { c.Reward("EpicSampleTable", i, r.rewardId); });
    EachRow(m.adsTreasureTable,
            [&](std::size_t i, const auto& r) { c.Reward("AdsTreasureTable", i, r.rewardId); });
    EachRow(m.rouletteSampleTable,
            [&](std::size_t i, const auto& r) { c.Reward("RouletteSampleTable", i, r.rewardId); });
    EachRow(m.barLevelTable, [&](std::size_t i, const auto& r) {
        for (int32_t id : r.rewardId) c.Reward("BarLevelTable", i, id);
    });
    EachRow(m.cookingTable, [&](std::size_t i, const auto& r) {
        c.Reward("CookingTable", i, r.rewardId);
        for (int32_t id : r.costIds)
            if (id >= 0) c.Reward("CookingTable", i, id);  // -1: an empty slot
    });
    for (const EquipMaster* e : m.allEquipments) c.Ability(*e);
    CheckRecruitDraws(m, c.faults);
    CheckMonsterAttributes(m, c.faults);
    CheckChests(m, c.faults);
    CheckAbilityServices(m, c.faults);
    CheckFormingPlaces(m, c.faults);
    CheckDeadParts(m, c.faults);
    return std::move(c.faults);
}

std::vector<std::string> MasterDataCheck::TextKeys(const MasterManager& m) {
    std::vector<std::string> keys;
    std::unordered_set<std::string> seen;
    auto add = [&](std::string key) {
        if (!key.empty() && seen.insert(key).second) keys.push_back(std::move(key));
    };
    for (const RewardBase* r : m.Debug_GetAllRewards()) {
        if (r->overrideName) continue;  // generated rows carry their texts
        add(r->nameKey());
        add(r->descKey());
    }
    for (const auto& p : m.playerTable.rows) add(p.nameKey());
    for (const auto& p : m.uniquePlayerTable.rows) add(p.nameKey());
    for (const auto& s : m.skillTable.rows) {
        add(s.nameKey());
        add(s.descKey());
    }
    for (const auto& q : m.questTable.rows) {
        add(q.nameKey());
        add(q.descKey());
    }
    for (const auto& e : m.gameEventTable.rows) add(e.nameKey());
    for (const char* key : {"shop-name-charaunlock", "shop-desc-charaunlock", "shop-name-charalock",
                            "shop-desc-charalock", "shop-name-questauto", "shop-desc-questauto",
                            "shop-name-SecretBossDefinition", "shop-desc-SecretBossDefinition"})
        add(key);
    return keys;
}

}  // namespace solvane
