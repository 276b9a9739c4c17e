// The analytics keys and lines, the crash reports, attribution, game services and the review
// dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../engine/TaskTestSupport.h"
#include "engine/ScreenCapture.h"
#include "engine/Service.h"
#include "platform/AnalyticsManager.h"
#include "platform/AppReviewer.h"
#include "platform/CrashReportManager.h"
#include "platform/VendorManagers.h"

namespace {

using platform::AnalyticsManager;

class ServicesTest : public engine::testing::TaskTest {
protected:
    void SetUp() override {
        // The base set-up runs before the folder is made, and the teardown calls the base first
        // and removes the folder last.
        TaskTest::SetUp();
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("solvane-services-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        TaskTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    static int Sent(const AnalyticsManager& a, const std::string& key) {
        int n = 0;
        // The comparison adds 1 or 0, so only entries of kind "key" with this exact name count;
        // log lines and events do not.
        for (const auto& e : a.entries()) n += e.kind == "key" && e.name == key;
        return n;
    }
    std::filesystem::path folder_;
};

TEST_F(ServicesTest, KeysAreSentOncePerChangeAndOnlyOnceSetUp) {
    // A value is compared with the one sent last, not with all earlier ones: "12", "12" sends one
    // entry, while "12", "13", "12" sends three because the return to "12" is a change again.
    const struct {
        std::vector<std::string> values;
        int sent;
    } cases[] = {{{"12", "12"}, 1}, {{"12", "13", "12"}, 3}, {{"7"}, 1}};
    for (const auto& c : cases) {
        // A new manager for each case, so that the last value of one case cannot make the first
        // value of the next look unchanged.
        AnalyticsManager a;
        a.Setup();
        for (const std::string& v : c.values) a.SetCrashReportKey("Depth", v);
        EXPECT_EQ(Sent(a, "Depth"), c.sent) << c.values.size();
    }
    // Before the service is ready a key is lost; set again afterwards it is sent.
    AnalyticsManager late;
    // The early value must not be remembered as sent. If it were, the same "12" after the set-up
    // would count as unchanged and the later count would stay at 0 instead of 1.
    late.SetCrashReportKey("Depth", "12");
    late.AddCrashReportLog("too early");
    late.Setup();
    EXPECT_EQ(Sent(late, "Depth"), 0);
    late.SetCrashReportKey("Depth", "12");
    EXPECT_EQ(Sent(late, "Depth"), 1);
    EXPECT_EQ(Sent(late, "AppBootTime"), 1) << "the set-up stamps its own key";
    late.AddCrashReportLog("hello");
    ASSERT_EQ(late.entries().back().kind, "log");
    EXPECT_EQ(late.entries().back().value, "Tarvo: hello");
    // The whole list is searched, with the prefix the manager puts before each line, to show that
    // an early line is dropped rather than held back until the set-up.
    for (const auto& e : late.entries()) EXPECT_NE(e.value, "Tarvo: too early");
}

TEST_F(ServicesTest, AnUnwritableFolderFailsTheDependencyCheck) {
    std::ofstream(folder_ / "blocker") << "a file where the folder should be";
    AnalyticsManager a;
    // The parent of this path is a regular file, so the folder cannot be created whatever rights
    // the user running the tests has.
    a.file = folder_ / "blocker" / "analytics.jsonl";
    a.Setup();
    EXPECT_EQ(a.state(), AnalyticsManager::State::Failed);
    a.SetCrashReportKey("Depth", "1");
    EXPECT_EQ(Sent(a, "Depth"), 0) << "keys are dropped after a failed set-up";
    a.LogFirstAdsViewed();
    EXPECT_EQ(a.entries().back().name, "first_ads_viewed") << "events are handed on anyway";
    // A later set-up tries again.
    a.file = folder_ / "analytics.jsonl";
    // The Failed state is not final: the same object becomes ready once its path can be written.
    a.Setup();
    EXPECT_TRUE(a.IsSetupCompleted());
}

TEST_F(ServicesTest, ACrashReportHoldsKeysLastLinesAndTheBackendPlayer) {
    AnalyticsManager a;
    a.Setup();
    a.SetCrashReportKey("Depth", "12");
    for (int i = 0; i < 60; ++i) a.AddCrashReportLog("line " + std::to_string(i));
    platform::CrashReportManager crash;
    crash.folder = folder_ / "crash-reports";
    // The reporter is given a plain pointer to the manager. The manager is declared first and so
    // is destroyed last, which keeps the pointer valid for the reporter's whole life.
    crash.analytics = &a;
    crash.Setup();
    crash.SetAttribute(platform::CrashReportManager::kBackendPlayerIdKey, "P1");
    const std::filesystem::path first = crash.WriteReport("task", "boom");
    // Written before the first report is read, so the checks on "task" and "boom" also show that a
    // later report does not overwrite an earlier one.
    const std::filesystem::path second = crash.WriteReport("fatal", "again");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second) << "one file per report";
    std::ifstream in(first);
    const nlohmann::json report = nlohmann::json::parse(in);
    EXPECT_EQ(report["kind"], "task");
    EXPECT_EQ(report["message"], "boom");
    EXPECT_EQ(report["attributes"]["backendPlayerId"], "P1");
    EXPECT_EQ(report["keys"]["Depth"], "12");
    ASSERT_EQ(report["lines"].size(), platform::CrashReportManager::kReportLines);
    EXPECT_EQ(report["lines"].back(), "Tarvo: line 59");
    EXPECT_EQ(crash.screenshotWidth, 720);
}

// Stands in for the window: writes a file and records the height it was allowed.
class FakeCapture final : public engine::IScreenCaptureBackend {
public:
    bool Capture(const std::filesystem::path& file, int maxHeight, std::string& error) override {
        // The height is recorded before the failure branch, so failed attempts are counted in
        // heights as well.
        heights.push_back(maxHeight);
        if (fail) {
            error = "screenshot: the frame cannot be read";
            return false;
        }
        std::ofstream(file) << "png";
        return true;
    }
    std::vector<int> heights;
    bool fail = false;
};

TEST_F(ServicesTest, ACrashReportNamesItsScreenshotWithAWindowAndSaysWhyNotWithout) {
    // No analytics manager is connected in this test; a report is written without one.
    platform::CrashReportManager crash;
    crash.folder = folder_ / "crash-reports";
    crash.Setup();
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    };
    // Headless: no picture, and the report says so.
    const nlohmann::json headless = read(crash.WriteReport("task", "boom"));
    EXPECT_TRUE(headless["screenshot"].is_null());
    EXPECT_EQ(headless["screenshotMissing"], "no window: a headless run takes no screenshot");

    FakeCapture window;
    // The backend is the address of a local object, so it must be taken back before the test ends.
    // That happens ahead of the first ASSERT, which would leave the function at once on failure.
    engine::ScreenCapture::SetBackend(&window);
    const std::filesystem::path withWindow = crash.WriteReport("fatal", "again");
    window.fail = true;
    const std::filesystem::path failed = crash.WriteReport("fatal", "once more");
    engine::ScreenCapture::SetBackend(nullptr);

    const nlohmann::json shot = read(withWindow);
    ASSERT_TRUE(shot["screenshot"].is_string());
    // The report's screenshot entry is resolved against the report's own folder, so the two files
    // are expected side by side.
    const std::filesystem::path picture =
        withWindow.parent_path() / shot["screenshot"].get<std::string>();
    EXPECT_EQ(picture.extension(), ".png");
    EXPECT_EQ(picture.stem(), withWindow.stem()) << "the picture is named after its report";
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_FALSE(shot.contains("screenshotMissing"));
    EXPECT_EQ(window.heights, (std::vector<int>{720, 720})) << "at most 720 pixels high";
    // A capture that fails leaves the report written, with the window's reason.
    const nlohmann::json none = read(failed);
    EXPECT_TRUE(none["screenshot"].is_null());
    EXPECT_EQ(none["screenshotMissing"], "screenshot: the frame cannot be read");
}

TEST_F(ServicesTest, AttributionCarriesRevenueAndTheSandboxOfDevelopmentBuilds) {
    AnalyticsManager a;
    platform::AttributionManager attribution;
    attribution.analytics = &a;
    // Both objects call Connect(false); only this flag differs, so the sandbox of a development
    // build comes from the flag and not from the argument.
    attribution.developmentBuild = true;
    attribution.Connect(false);
    EXPECT_TRUE(attribution.sandbox);
    attribution.TrackPurchase(120, "JPY", "T1");
    // The details of an event are stored as JSON text in the entry's value and have to be parsed
    // before single fields can be compared.
    const nlohmann::json details = nlohmann::json::parse(a.entries().back().value);
    EXPECT_EQ(a.entries().back().name, platform::AttributionManager::EventToken_iap_purchase);
    EXPECT_EQ(details["revenue"], 120.0);
    EXPECT_EQ(details["currency"], "JPY");
    EXPECT_EQ(details["transactionId"], "T1");
    // Ad revenue is passed in millionths of the currency unit, so 1500000 becomes 1.5, while the
    // purchase above passes 120 and is recorded as 120.
    attribution.TrackAdsRevenue(1500000, "USD");
    EXPECT_EQ(nlohmann::json::parse(a.entries().back().value)["revenue"], 1.5);

    platform::AttributionManager release;
    release.Connect(false);
    EXPECT_FALSE(release.sandbox);
}

TEST_F(ServicesTest, TheReviewFlowAnswersFalseWithoutTheServiceAndGameServicesSucceed) {
    // A device without the review service: false, the caller opens the store page.
    EXPECT_FALSE(platform::AppReviewer::Succeeds()) << "no review service by default";
    auto without = platform::AppReviewer::RequestReviewIfCan();
    // The task has to be complete when the call returns, as nothing here runs the task loop; the
    // ASSERT stops the test before a result is taken from an unfinished task.
    ASSERT_TRUE(without.IsCompleted());
    EXPECT_FALSE(without.GetResult());

    platform::AppReviewer::SetSucceeds(true);
    auto with = platform::AppReviewer::RequestReviewIfCan();
    ASSERT_TRUE(with.IsCompleted());
    EXPECT_TRUE(with.GetResult());
    // The setting is static and outlives this test, so it is put back to the default that the
    // first check relies on.
    platform::AppReviewer::SetSucceeds(false);

    platform::GameServicesManager services;
    auto login = services.LoginGameServicesAsync();
    ASSERT_TRUE(login.IsCompleted());
    // A login result of 0 means success, and it is reached with no set-up call before it.
    EXPECT_EQ(login.GetResult(), 0);
}

}  // namespace
