// The record classes of the save manager, one line each. A slot without a line keeps its file
// through a stand-in until its class is registered here.
#include "save/BarData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierRecruitingData.h"
#include "save/UserData.h"
#include "save/VersionData.h"

namespace solvane {

void SaveManager::RegisterRecordClasses() {
    RegisterRecordClass<PlayData>(SaveRecordSlot::play);
    RegisterRecordClass<UserData>(SaveRecordSlot::user);
    RegisterRecordClass<VersionData>(SaveRecordSlot::version);
    RegisterRecordClass<UniqueSoldierRecruitingData>(SaveRecordSlot::uniqueSoldierRecruiting);
    RegisterRecordClass<BarData>(SaveRecordSlot::bar);
}

}  // namespace solvane
