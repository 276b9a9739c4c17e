// The record classes of the save manager, one line each. A slot without a line keeps its file
// through a stand-in until its class is registered here.
#include "save/AnalyticsData.h"
#include "save/BarData.h"
#include "save/BookData.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/ConsumeData.h"
#include "save/DebugData.h"
#include "save/LastUnforcusData.h"
#include "save/LimitedBossData.h"
#include "save/LimitedEventData.h"
#include "save/PaymentData.h"
#include "save/PlayData.h"
#include "save/RecordHelpers.h"
#include "save/SaveManager.h"
#include "save/SeasonalMissionData.h"
#include "save/SeasonalShopData.h"
#include "save/UniqueSoldierIndexData.h"
#include "save/UniqueSoldierRecruitingData.h"
#include "save/UserData.h"
#include "save/VersionData.h"

namespace solvane {

// Fills the manager's factory table: each call stores, under the slot's number, a function that
// makes a new record of the given class. No record is created here, and because the table is
// indexed by slot, the order of these lines has no effect on the order of creation. A second line
// for the same slot would replace the first.
void SaveManager::RegisterRecordClasses() {
    RegisterRecordClass<PlayData>(SaveRecordSlot::play);
    RegisterRecordClass<UserData>(SaveRecordSlot::user);
    RegisterRecordClass<VersionData>(SaveRecordSlot::version);
    RegisterRecordClass<AnalyticsData>(SaveRecordSlot::analytics);
    RegisterRecordClass<BookData>(SaveRecordSlot::book);
    // The debug slot has number 17, the last index of the 18-entry table; a slot added after it
    // needs kSaveRecordSlotCount raised too, since the index is not checked.
    RegisterRecordClass<DebugData>(SaveRecordSlot::debug);
    RegisterRecordClass<LastUnforcusData>(SaveRecordSlot::last);
    // The compiler accepts any record class for any slot; a mismatch shows only at run time, when
    // Get throws std::logic_error.
    RegisterRecordClass<LimitedEventData>(SaveRecordSlot::limited);
    RegisterRecordClass<PaymentData>(SaveRecordSlot::payment);
    RegisterRecordClass<SeasonalMissionData>(SaveRecordSlot::seasonalMission);
    RegisterRecordClass<SeasonalShopData>(SaveRecordSlot::seasonalShopData);
    RegisterRecordClass<CachedData>(SaveRecordSlot::cache);
    RegisterRecordClass<ConfigData>(SaveRecordSlot::config);
    RegisterRecordClass<ConsumeData>(SaveRecordSlot::consume);
    RegisterRecordClass<LimitedBossData>(SaveRecordSlot::limitedBoss);
    RegisterRecordClass<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    RegisterRecordClass<UniqueSoldierRecruitingData>(SaveRecordSlot::uniqueSoldierRecruiting);
    RegisterRecordClass<BarData>(SaveRecordSlot::bar);
    // Receives neither this manager nor a slot, and runs again whenever this method does.
    RecordHelpers::Register();
}

}  // namespace solvane
