#pragma once
// The record of one run: the roster, the position in the dungeon, the run's items, quests and
// cooking, coins and skill state, and the run's statistics. Owned by the current game mode.
//   OnePlayData        "one"     the normal and hard modes
//   OneDefendPlayData  "defend"  the wave defence, with its wave state
//   OnePlayDataEvent   "event<id>" the event modes
#include <string>

#include "foundation/CryptoFloat.h"
#include "foundation/CryptoInt.h"
#include "foundation/EncryptedQuestData.h"
#include "save/CharaData.h"
#include "save/DungeonData.h"
#include "save/RunParts.h"
#include "save/SavableBase.h"
#include "save/StatsData.h"

namespace solvane {

class OnePlayData : public SavableBase {
public:
    OnePlayData();

    std::string Key() const override { return "one"; }
    bool Validate() override;

    CharaData chara;
    DungeonData dungeon;
    ItemData item;
    QuestData quest;
    CookingData cooking;
    StatsData stats;
    OnePlayStatsData statistics;
    // The live quest state play reads and writes; copied into `quest` before every write.
    EncryptedQuestData enQuest;

protected:
    void OnBeforeSave() override;
    void OnAfterLoad() override;

public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
};

class OneDefendPlayData : public OnePlayData {
public:
    std::string Key() const override { return "defend"; }
    bool Validate() override { return OnePlayData::Validate(); }

    CryptoInt currentMonsterIndex = 0;
    CryptoInt wave = 0;
    CryptoFloat totalTime = 0.0f;
    CryptoFloat nextMonsterCreationLeftSecs = 0.0f;
    CryptoFloat nextWaveLeftSecs = 0.0f;
    CryptoFloat totalWaveSecs = 0.0f;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
};

class OnePlayDataEvent : public OnePlayData {
public:
    OnePlayDataEvent() = default;
    explicit OnePlayDataEvent(int id) : eventId(id) {}

    std::string Key() const override;

    CryptoInt eventId = 0;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
};

}  // namespace solvane
