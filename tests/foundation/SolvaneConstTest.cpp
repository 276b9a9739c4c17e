/*
 * Checks the shared constants, the screen sizes per quality mode and the page addresses read from
 * a settings asset. The address tests replace that asset in the process-wide store and call
 * ReloadLinks so the next read sees the change. Each of them must remove its asset and reload at
 * the end, or later tests would read its settings.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"

using solvane::GraphicsQualityMode;
using solvane::SolvaneConst;

TEST(SolvaneConst, GraphicsQualitySizes) {
    using Size = std::pair<int, int>;
    EXPECT_EQ(SolvaneConst::GetGraphicsQualitySettingOrDefault(GraphicsQualityMode::Low),
              Size(540, 960));
    EXPECT_EQ(SolvaneConst::GetGraphicsQualitySettingOrDefault(GraphicsQualityMode::Middle),
              Size(720, 1280));
    EXPECT_EQ(SolvaneConst::GetGraphicsQualitySettingOrDefault(GraphicsQualityMode::High),
              Size(1080, 1920));
    // Numbers outside the three modes fall back to the Middle size.
    for (int outside : {-1, 3, 100})
        EXPECT_EQ(SolvaneConst::GetGraphicsQualitySettingOrDefault(
                      static_cast<GraphicsQualityMode>(outside)),
                  Size(720, 1280))
            << outside;
}

TEST(SolvaneConst, PageAddressesComeFromTheSettings) {
    // The shipped settings: every page is an https address.
    SolvaneConst::ReloadLinks();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    for (const std::string* url :
         {&SolvaneConst::AndroidStoreURL(), &SolvaneConst::iOSStoreURL(),
          &SolvaneConst::DiscordURL(), &SolvaneConst::TwitterURL(), &SolvaneConst::TwitterURL_en(),
          &SolvaneConst::PrivacyPolicyURL_ja(), &SolvaneConst::PrivacyPolicyURL_en()})
        EXPECT_EQ(url->rfind("https://", 0), 0u) << *url;

    engine::Assets::Put(
        std::string(SolvaneConst::LinksAssetKey),
        engine::Json::parse(R"({"AndroidStoreURL": "https://a.example/x", "DiscordURL": 3})"));
    // The addresses are kept between reads; without the reload the earlier ones would still be
    // returned.
    SolvaneConst::ReloadLinks();
    {
        // The capture starts after ReloadLinks and still sees every error, so the settings are
        // read at the first getter call. That one read checks all seven settings: one is good, and
        // six errors are logged although fewer getters are called here.
        engine::LogCapture log;
        EXPECT_EQ(SolvaneConst::AndroidStoreURL(), "https://a.example/x");
        // A wrong type and five missing settings: empty addresses, one error each.
        EXPECT_EQ(SolvaneConst::DiscordURL(), "");
        EXPECT_EQ(SolvaneConst::TwitterURL_en(), "");
        EXPECT_EQ(SolvaneConst::PrivacyPolicyURL_ja(), "");
        EXPECT_EQ(log.Errors(), 6);
    }

    // Valid JSON, but not an object: it is reported once as a whole, not once per setting.
    engine::Assets::Put(std::string(SolvaneConst::LinksAssetKey), engine::Json::parse("[1]"));
    SolvaneConst::ReloadLinks();
    {
        engine::LogCapture log;
        EXPECT_EQ(SolvaneConst::iOSStoreURL(), "");
        EXPECT_EQ(log.Errors(), 1);
    }
    engine::Assets::Remove(SolvaneConst::LinksAssetKey);
    SolvaneConst::ReloadLinks();
}

TEST(SolvaneConst, CountsFollowTheirEnumerations) {
    EXPECT_EQ(SolvaneConst::ChestTypeNumber, 80);
    EXPECT_EQ(SolvaneConst::RarityNumber, 6);
    EXPECT_EQ(SolvaneConst::SkillLength, 4);
}

TEST(SolvaneConst, StorePageOpensOnlyAsHttps) {
    ::setenv("SOLVANE_TEST", "1", 1);  // never hand a page to a real browser from a test
    const struct {
        const char* url;
        bool opened;
    } cases[] = {{"https://store.example/app", true},
                 {"http://store.example/app", false},
                 {"file:///etc/passwd", false}};
    for (const auto& c : cases) {
        // The two privacy addresses are left out; the check below counts warnings only, so it
        // isn't disturbed by errors.
        engine::Assets::Put(std::string(SolvaneConst::LinksAssetKey),
                            engine::Json{{"AndroidStoreURL", c.url},
                                         {"iOSStoreURL", ""},
                                         {"DiscordURL", ""},
                                         {"TwitterURL", ""},
                                         {"TwitterURL_en", ""}});
        SolvaneConst::ReloadLinks();
        // A new capture per case makes the warning count start at zero.
        engine::LogCapture log;
        solvane::Utils::OpenStoreUrl();
        // The log line stands in for the browser: it must appear for https only, and a refused
        // address leaves one warning in its place.
        EXPECT_EQ(log.Contains(std::string("OpenURL: ") + c.url), c.opened) << c.url;
        EXPECT_EQ(log.Warnings(), c.opened ? 0 : 1) << c.url;
    }
    engine::Assets::Remove(SolvaneConst::LinksAssetKey);
    SolvaneConst::ReloadLinks();
}
