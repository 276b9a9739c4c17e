/*
 * Holds a run's parts together for validating, loading and saving, and keeps two forms of the
 * quest state in step. The live copy is filled from the saved form on construction, validation and
 * load, and goes back into it before a save. The two derived records add their own fields to the
 * same set.
 */
#include "save/OnePlayData.h"

#include "foundation/Format.h"
#include "save/RecordFields.h"

namespace solvane {

OnePlayData::OnePlayData() {
    enQuest.CopyFrom(quest);
}

bool OnePlayData::Validate() {
    // Results are gathered first and combined at the end, so a part that returns false does not
    // keep the later ones from being validated.
    const bool a = chara.Validate();
    const bool b = dungeon.Validate();
    item.Validate();
    const bool c = quest.Validate();
    const bool d = cooking.Validate();
    stats.Validate();
    statistics.CheckValidation();
    // Rebuilt from the quest just validated; live changes not yet copied back into it are dropped.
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
    // Has to follow the resizing: with 4 saved levels and 6 live ones, the saved list is 6 long by
    // now.
    enQuest.CopyTo(quest);
}

void OnePlayData::OnAfterLoad() {
    // Play works on the live copy, which would otherwise still hold the state from before the
    // load.
    enQuest.CopyFrom(quest);
}

template <class V>
void OnePlayData::Fields(V& v) {
    v.Record("chara", chara);
    v.Record("dungeon", dungeon);
    v.Record("item", item);
    v.Record("quest", quest);
    v.Record("cooking", cooking);
    v.Record("stats", stats);
    v.Record("statistics", statistics);
}

void OnePlayData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void OnePlayData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

template <class V>
void OneDefendPlayData::Fields(V& v) {
    // The base fields pass through the same visitor, so they stand beside the wave fields and not
    // in a nested record.
    OnePlayData::Fields(v);
    v("currentMonsterIndex", currentMonsterIndex);
    v("wave", wave);
    v("totalTime", totalTime);
    v("nextMonsterCreationLeftSecs", nextMonsterCreationLeftSecs);
    v("nextWaveLeftSecs", nextWaveLeftSecs);
    v("totalWaveSecs", totalWaveSecs);
}

// The body matches the base one but is needed: Fields is a template and cannot be virtual, so the
// type of *this decides which fields are written.
void OneDefendPlayData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void OneDefendPlayData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

std::string OnePlayDataEvent::Key() const {
    // Id 3 gives "event3". The key follows eventId, which ReadFields can replace.
    return "event" + ToText(static_cast<int32_t>(eventId));
}

template <class V>
void OnePlayDataEvent::Fields(V& v) {
    OnePlayData::Fields(v);
    v("eventId", eventId);
}

void OnePlayDataEvent::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void OnePlayDataEvent::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
