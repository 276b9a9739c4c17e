#include "masterdata/GameConfig.h"

namespace solvane {

void GameConfig::Read(FieldReader& doc) {
    doc.Read("development", development);
    doc.Read("ReleaseBackendTitleId", ReleaseBackendTitleId);
    doc.Read("DebugBackendTitleId", DebugBackendTitleId);
    doc.Read("attributionApiKey", attributionApiKey);
}

}  // namespace solvane
