#pragma once
// The settings asset of a build (data/config/GameConfig.json), reached as Mgr::Config().
#include <string>
#include <string_view>

#include "masterdata/MasterTable.h"

namespace solvane {

class GameConfig : public MasterAsset {
public:
    static constexpr std::string_view AssetKey = "config/GameConfig";

    bool development = false;
    std::string ReleaseBackendTitleId;
    std::string DebugBackendTitleId;
    std::string attributionApiKey;
    // The constant the client appends to the names of its key and score functions (10 letters
    // and digits; the backend's functions carry the same names).
    std::string cloudFunctionKey;
    // The marker accounts that stand last on every time-attack board, of the release and the
    // development backends (the backend's board list names the same).
    std::string rankingBottomId;
    std::string rankingBottomIdForTestServer;

    // The backend title id this build logs in with: follows `development` alone.
    const std::string& PlayTitleId() const {
        return development ? DebugBackendTitleId : ReleaseBackendTitleId;
    }

    void Read(FieldReader& doc) override;
};

}  // namespace solvane
