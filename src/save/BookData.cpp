#include "save/BookData.h"

#include "save/RecordMapFields.h"

namespace solvane {

void MonsterPage::WriteFields(Json& data) const {
    WriteField(data, "defeatSize", defeatSize);
    WriteField(data, "found", found);
}

void MonsterPage::ReadFields(const Json& data) {
    ReadField(data, "defeatSize", defeatSize);
    ReadField(data, "found", found);
}

void BookData::IncreaseMonsterDefeat(int monsterIndex, int added) {
    MonsterPage& page = Page(monsterIndex);
    page.defeatSize = page.defeatSize + added;
    page.found = true;
}

void BookData::WriteFields(Json& data) const {
    WriteRecordMap(data, "monsterIndex2page", monsterIndex2page);
}

void BookData::ReadFields(const Json& data) {
    ReadRecordMap(data, "monsterIndex2page", monsterIndex2page);
}

}  // namespace solvane
