// The test survey form's address: the player id and five lifetime statistics under the form's
// keys, each escaped and closed by "&", and the settings the address and keys come from.
#include <gtest/gtest.h>

#include <string>

#include "actions/AlphaTest.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/types/PlayStatsCategory.h"
#include "save/PlayData.h"

namespace solvane {
namespace {

const AlphaTest::Keys kKeys = {"field1=", "field2=", "field3=", "field4=", "field5=", "field6="};

TEST(SurveyForm, CarriesThePlayerAndTheStatisticsEachClosedByAnAmpersand) {
    using C = PlayStatsCategory;
    const struct {
        const char* userId;
        double maxDepth, playSeconds, ads, money, rebirths;
        const char* query;
    } cases[] = {
        {"ABC123", 12.9, 5400, 3, 120.99, 2,
         "field1=ABC123&field2=12&field3=1.50&field4=3&field5=120&field6=2&"},
        // A fresh record: everything 0, the hours still with two decimals.
        {"", 0, 0, 0, 0, 0, "field1=&field2=0&field3=0.00&field4=0&field5=0&field6=0&"},
        // Values that are not address-safe are escaped, not spliced in.
        {"a b&c=d", 1e30, 59, 0, 0, 0,
         "field1=a%20b%26c%3Dd&field2=9223372036854775807&field3=0.02&field4=0&field5=0&"
         "field6=0&"},
    };
    for (const auto& c : cases) {
        PlayStatsData stats;
        stats.UpdateMaxValue(C::MaxDepth, c.maxDepth);
        stats.IncreaseValue(C::PlayTime, c.playSeconds);
        stats.IncreaseValue(C::WatchAds, c.ads);
        stats.IncreaseValue(C::TotalRealMoney, c.money);
        stats.IncreaseValue(C::Rebirth, c.rebirths);
        EXPECT_EQ(AlphaTest::BuildFormURL("https://forms.example.com/s", kKeys, c.userId, stats),
                  std::string("https://forms.example.com/s?") + c.query)
            << c.userId;
    }
}

TEST(SurveyForm, TheShippedSettingsGiveAnHttpsAddressAndSixKeys) {
    const auto settings = AlphaTest::FormSettings();
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->first.rfind("https://", 0), 0u) << settings->first;
    for (const std::string& key : settings->second) EXPECT_FALSE(key.empty());

    // Settings of the wrong form open nothing: one error each.
    const char* broken[] = {
        R"({"SurveyFormKeys": ["a", "b", "c", "d", "e", "f"]})",
        R"({"SurveyFormURL": "https://f.example", "SurveyFormKeys": ["a", "b"]})",
        R"({"SurveyFormURL": "https://f.example", "SurveyFormKeys": [1, 2, 3, 4, 5, 6]})",
        R"([1])",
    };
    for (const char* doc : broken) {
        engine::Assets::Put(std::string(SolvaneConst::LinksAssetKey), engine::Json::parse(doc));
        engine::LogCapture log;
        EXPECT_FALSE(AlphaTest::FormSettings().has_value()) << doc;
        EXPECT_EQ(log.Errors(), 1) << doc;
    }
    engine::Assets::Remove(SolvaneConst::LinksAssetKey);
}

}  // namespace
}  // namespace solvane
