#include "masterdata/GameConfig.h"

#include "engine/Application.h"

namespace solvane {

void GameConfig::Read(FieldReader& doc) {
    doc.Read("development", development);
    // A release build never honours the development switches, whatever its settings say.
    development = development && engine::Application::developmentBuild();
    doc.Read("ReleaseBackendTitleId", ReleaseBackendTitleId);
    doc.Read("DebugBackendTitleId", DebugBackendTitleId);
    doc.Read("attributionApiKey", attributionApiKey);
    doc.Read("cloudFunctionKey", cloudFunctionKey);
    doc.Read("rankingBottomId", rankingBottomId);
    doc.Read("rankingBottomIdForTestServer", rankingBottomIdForTestServer);
}

}  // namespace solvane
