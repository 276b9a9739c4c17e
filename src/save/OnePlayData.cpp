#include "save/OnePlayData.h"

#include "foundation/Format.h"
#include "save/RecordFields.h"

namespace solvane {

OnePlayData::OnePlayData() {
    enQuest.CopyFrom(quest);
}

bool OnePlayData::Validate() {
    const bool a = chara.Validate();
    const bool b = dungeon.Validate();
    item.Validate();
    const bool c = quest.Validate();
    const bool d = cooking.Validate();
    stats.Validate();
    statistics.CheckValidation();
    enQuest = EncryptedQuestData();
    enQuest.CopyFrom(quest);
    return a && b && c && d;
}

void OnePlayData::OnBeforeSave() {
    // The saved lists were brought to the live copy's length by Validate; a live copy that grew
    // past them (it never should) must not fail the save.
    if (quest.level.size() < enQuest.level.size())
        quest.level.resize(enQuest.level.size(), CryptoInt(0));
    if (quest.questIndex2endTime.size() < enQuest.questIndex2endTime.size())
        quest.questIndex2endTime.resize(enQuest.questIndex2endTime.size(), CryptoInt(0));
    if (quest.questIndex2running.size() < enQuest.questIndex2running.size())
        quest.questIndex2running.resize(enQuest.questIndex2running.size(), false);
    enQuest.CopyTo(quest);
}

void OnePlayData::OnAfterLoad() {
    enQuest.CopyFrom(quest);
}

void OnePlayData::WriteFields(Json& data) const {
    WriteRecord(data, "chara", chara);
    WriteRecord(data, "dungeon", dungeon);
    WriteRecord(data, "item", item);
    WriteRecord(data, "quest", quest);
    WriteRecord(data, "cooking", cooking);
    WriteRecord(data, "stats", stats);
    WriteRecord(data, "statistics", statistics);
}

void OnePlayData::ReadFields(const Json& data) {
    ReadRecord(data, "chara", chara);
    ReadRecord(data, "dungeon", dungeon);
    ReadRecord(data, "item", item);
    ReadRecord(data, "quest", quest);
    ReadRecord(data, "cooking", cooking);
    ReadRecord(data, "stats", stats);
    ReadRecord(data, "statistics", statistics);
}

void OneDefendPlayData::WriteFields(Json& data) const {
    OnePlayData::WriteFields(data);
    WriteField(data, "currentMonsterIndex", currentMonsterIndex);
    WriteField(data, "wave", wave);
    WriteField(data, "totalTime", totalTime);
    WriteField(data, "nextMonsterCreationLeftSecs", nextMonsterCreationLeftSecs);
    WriteField(data, "nextWaveLeftSecs", nextWaveLeftSecs);
    WriteField(data, "totalWaveSecs", totalWaveSecs);
}

void OneDefendPlayData::ReadFields(const Json& data) {
    OnePlayData::ReadFields(data);
    ReadField(data, "currentMonsterIndex", currentMonsterIndex);
    ReadField(data, "wave", wave);
    ReadField(data, "totalTime", totalTime);
    ReadField(data, "nextMonsterCreationLeftSecs", nextMonsterCreationLeftSecs);
    ReadField(data, "nextWaveLeftSecs", nextWaveLeftSecs);
    ReadField(data, "totalWaveSecs", totalWaveSecs);
}

std::string OnePlayDataEvent::Key() const {
    return "event" + ToText(static_cast<int32_t>(eventId));
}

void OnePlayDataEvent::WriteFields(Json& data) const {
    OnePlayData::WriteFields(data);
    WriteField(data, "eventId", eventId);
}

void OnePlayDataEvent::ReadFields(const Json& data) {
    OnePlayData::ReadFields(data);
    ReadField(data, "eventId", eventId);
}

}  // namespace solvane
