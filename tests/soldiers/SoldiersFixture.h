/*
 * Builds a small, known set of masters before each test, loads it and publishes it through
 * MasterLookup, so the code under test draws from rows the test can predict. Tests pick a soldier
 * by row position through Master and set player-wide totals straight into abilities_. Rows must be
 * in place before Load runs, so a derived fixture adds its own in AddRows, which SetUp calls just
 * ahead of it. Ability ids follow the order in which rows are appended, and the ability tests
 * count on those numbers.
 */
#pragma once
// Unique soldier masters of every drawable rarity, ability rows of each group, names of both
// sexes and a registered ability manager whose player-wide totals a test sets, over fresh save
// records.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "masterdata/StoryTables.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"

namespace solvane::testing_soldiers {

class FakeAbility : public AbilityManager {
public:
    // A type the test has not set reads as 0, so a test starts with no player-wide bonus at all.
    int64_t Get(AbilityType type) const override {
        auto it = totals.find(type);
        return it == totals.end() ? 0 : it->second;
    }
    std::map<AbilityType, int64_t> totals;
};

class SoldiersTest : public RecordTest {
protected:
    // Rows before Load: masters 0..7 (two of each rarity Rare, Legend, Illusion, God).
    void SetUp() override {
        RecordTest::SetUp();
        MasterManager& m = master();
        m.powerUpTable = LoadTable<PowerUpTable>();
        for (std::size_t i = 0; i < m.questTable.rows.size(); ++i)
            m.questTable.rows[i].questId = static_cast<int32_t>(i);  // one auto shop each
        const RarityType rarities[] = {
            RarityType::Rare,     RarityType::Rare,     RarityType::Legend, RarityType::Legend,
            RarityType::Illusion, RarityType::Illusion, RarityType::God,    RarityType::God};
        for (int i = 0; i < 8; ++i) {
            UniquePlayerParamMaster row;
            row.index = i;
            row.key = "u" + std::to_string(i);
            row.rarity = rarities[i];
            row.type = FighterType::Soldier;
            // Even masters are male and odd ones female, which gives each pair of one rarity both
            // sexes.
            row.sexType = i % 2 == 0 ? SexType::Male : SexType::Female;
            row.initialStatusLevels.assign(11, 20.0f);
            row.lifeSpanMin = 30;
            row.lifeSpanMax = 60;
            row.attackSp = 3;
            row.recoverHp = 4;
            row.recoverSp = 5;
            row.resurrectionTime = 10;
            m.uniquePlayerTable.rows.push_back(row);
        }
        int next = 0;
        // Appends a row open to soldiers of the rarities used above; the running counter supplies
        // both key and id, so rows can be told apart by offset. The caller may narrow the returned
        // row, but should finish with the reference before appending again.
        auto ability = [&](UniqueAbilityChooseType group) -> UniqueSoldierAbilityMaster& {
            UniqueSoldierAbilityMaster row;
            row.key = "ua" + std::to_string(next);
            row.rewardId = UniqueSoldierAbilityMaster::ToRewardId(next++);
            row.rewardType = RewardType::UniqueSoldierAbility;
            row.choseGroupType = group;
            row.initialLevel = 1;
            row.maxLevel = 5;
            row.minRarity = RarityType::Trash;
            row.maxRarity = RarityType::God;
            row.targetFighterType = FighterType::Soldier;
            row.evaluation = 1;
            return m.uniqueSoldierAbilityTable.rows.emplace_back(row);
        };
        // Offsets run 0 to 1 required, 2 to 4 attack buffs, 5 to 7 HP buffs, 8 to 27 optional and
        // 28 to 31 the restricted rows. A row inserted in the middle shifts the ids that the
        // ability tests check.
        ability(UniqueAbilityChooseType::Required);
        ability(UniqueAbilityChooseType::Required);
        for (int i = 0; i < 3; ++i) ability(UniqueAbilityChooseType::AttackBuff);
        for (int i = 0; i < 3; ++i) ability(UniqueAbilityChooseType::HpBuff);
        for (int i = 0; i < 20; ++i) ability(UniqueAbilityChooseType::Optional);
        // Optional rows no soldier of the masters above may draw.
        ability(UniqueAbilityChooseType::Optional).targetPlayerIndexes = {99};
        ability(UniqueAbilityChooseType::Optional).targetFighterType = FighterType::Archer;
        ability(UniqueAbilityChooseType::Optional).maxRarity = RarityType::Useful;
        auto& artifact = ability(UniqueAbilityChooseType::Optional);
        artifact.chosenCondType = UniqueAbilityChosenCond::HasArtifact;
        artifact.chosenCondValue = 301000001;
        for (int i = 0; i < 130; ++i) {
            UniqueNameMaster name;
            name.nameIndex = i;
            name.sexType = i % 2 == 0 ? SexType::Male : SexType::Female;
            m.uniqueNameTable.rows.push_back(name);
        }
        AddRows(m);
        m.Load();
        // Published only after Load, so lookups meet finished tables.
        MasterLookup::Set(&m);
        manager().OnGameStart();
        abilities_.Setup(m);
    }
    void TearDown() override {
        // The lookup holds a bare pointer to this fixture's masters, so it is cleared before the
        // base fixture goes away.
        MasterLookup::Set(nullptr);
        RecordTest::TearDown();
    }
    // More rows for one test's fixture.
    virtual void AddRows(MasterManager&) {}

    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    const UniquePlayerParamMaster& Master(int index) {
        return master().uniquePlayerTable.rows[static_cast<std::size_t>(index)];
    }

    FakeAbility abilities_;
};

}  // namespace solvane::testing_soldiers
