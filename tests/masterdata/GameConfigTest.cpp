/*
 * Checks which backend title id a config gives, that the asset loaded by default has one, and that
 * a field of the wrong type is reported by its name.
 */
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "masterdata/GameConfig.h"

namespace solvane {
namespace {

TEST(GameConfig, PlayTitleIdFollowsDevelopmentAlone) {
    struct Case {
        bool development;
        const char* debugId;
        const char* expected;
    };
    // The release id is set in each case, so the flag decides: with the debug id "dbg", false
    // gives "rel" and true gives "dbg".
    const Case cases[] = {{false, "dbg", "rel"}, {true, "dbg", "dbg"}, {true, "", ""}};
    for (const auto& c : cases) {
        GameConfig config;
        config.development = c.development;
        config.ReleaseBackendTitleId = "rel";
        config.DebugBackendTitleId = c.debugId;
        EXPECT_EQ(config.PlayTitleId(), c.expected);
    }
}

TEST(GameConfig, TheShippedAssetLoads) {
    const auto config = LoadTable<GameConfig>();
    EXPECT_FALSE(config.PlayTitleId().empty());
}

TEST(GameConfig, AWrongTypeIsNamed) {
    engine::Assets::Put("config/BadConfig", engine::Json::parse(R"({"development": "yes"})"));
    try {
        (void)LoadTable<GameConfig>("config/BadConfig");
        ADD_FAILURE();
    } catch (const MasterDataError& e) {
        EXPECT_EQ(e.location(), "field \"development\"");
    }
    // The asset store is static, so the bad config would otherwise stay for later tests.
    engine::Assets::Remove("config/BadConfig");
}

}  // namespace
}  // namespace solvane
