/*
 * Counts defeats on the page of each monster and saves the pages as a map of records keyed by
 * monster index.
 */
#include "save/BookData.h"

#include "save/RecordFields.h"

namespace solvane {

template <class V>
void MonsterPage::Fields(V& v) {
    v("defeatSize", defeatSize);
    v("found", found);
}

void MonsterPage::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void MonsterPage::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

void BookData::IncreaseMonsterDefeat(int monsterIndex, int added) {
    MonsterPage& page = Page(monsterIndex);
    page.defeatSize = page.defeatSize + added;
    // A defeat also marks the monster as found, so callers need no separate SetMonsterFound. This
    // holds even when the added count is 0.
    page.found = true;
}

template <class V>
void BookData::Fields(V& v) {
    v.RecordMap("monsterIndex2page", monsterIndex2page_);
}

void BookData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void BookData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
