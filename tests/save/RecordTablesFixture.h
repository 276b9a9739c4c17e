#pragma once
// A small master data set for the record tests, registered as the master manager, on top of a
// fresh save folder.
#include <gtest/gtest.h>

#include "SaveTestFixture.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"

class RecordTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        using namespace solvane;
        // Soldier kinds: 0 owned from the start, 1 drawable, 2 owned from the start but neither
        // drawable nor unique, 3 the unique hero kind.
        for (int i = 0; i < 4; ++i) {
            PlayerParamMaster row;
            row.index = i;
            row.key = "kind" + std::to_string(i);
            row.firstUnlocked = i == 0 || i == 2;
            row.canDraw = i == 0 || i == 1;
            row.unique = i == 3;
            row.rarity = i == 1 ? RarityType::Rare : RarityType::Legend;
            master_.playerTable.rows.push_back(row);
        }
        for (int i = 0; i < 4; ++i) {
            SkillMaster skill;
            skill.index = i;
            skill.coolTime = 1000 * (i + 1);
            master_.skillTable.rows.push_back(skill);
        }
        master_.questTable.rows.resize(3);
        master_.powerUpTable.rows.resize(7);
        master_.cookingTable.rows.resize(2);
        master_.mainGoalTable.rows.resize(5);
        for (int i = 0; i < 3; ++i) {
            GameEventMaster event;
            event.eventId = i;
            master_.gameEventTable.rows.push_back(event);
        }
        Mgr::SetMaster(&master_);
    }
    void TearDown() override {
        solvane::Mgr::SetMaster(nullptr);
        SaveTest::TearDown();
    }

    solvane::MasterManager& master() { return master_; }

private:
    solvane::MasterManager master_;
};
