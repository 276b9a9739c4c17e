// The app version check, the server date watch and the option screens' settings.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "actions/ActionsFixture.h"
#include "app/screens/ActionScreens.h"
#include "app/usecases/UseCase_CheckAppVersion.h"
#include "app/usecases/UseCase_CheckChangeDate.h"
#include "app/usecases/UseCase_GameOption.h"
#include "app/usecases/UseCase_Option.h"
#include "common/game/NullScreens.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "foundation/Utils.h"
#include "save/ConfigData.h"
#include "server/ScriptedServerManager.h"

namespace solvane::testing_actions {
namespace {

TEST(AppVersionTest, PartsCompareAsNumbersAndAMissingPartIsLower) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"1.2.0", "1.10.0", -1},  // numeric, not text, order
        {"1.2", "1.2.0", -1},     // a missing build is older
        {"1.2.0", "1.2.0", 0},   {"2.0", "1.99.99.99", 1}, {"1.2.3.4", "1.2.3", 1},
    };
    for (const Case& c : cases) {
        const auto a = AppVersion::Parse(c.a);
        const auto b = AppVersion::Parse(c.b);
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_EQ(a->CompareTo(*b), c.order) << c.a << " vs " << c.b;
    }
    // Parse gives an empty result for each of these. One part is too few and five are too many,
    // while the table above shows two to four accepted. Signs, trailing spaces and empty parts are
    // refused, and so is 99999999999, which does not fit in 32 bits.
    for (const char* bad : {"1.x", "1", "", "1..2", "1.2.3.4.5", "-1.2", "1.2 ", "99999999999.1"})
        EXPECT_FALSE(AppVersion::Parse(bad)) << '"' << bad << '"';
}

class VersionTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        Mgr::SetServer(&server_);
        check_.main = &main_;
    }
    void TearDown() override {
        // The server is a member of this fixture, so it is unregistered before the members are
        // destroyed.
        Mgr::SetServer(nullptr);
        ActionsTest::TearDown();
    }
    // Sets what the server will answer, starts the check without awaiting it and runs three frames
    // for it to finish. The state of check_ carries over from one call to the next within a test.
    void Check(std::string version, bool required) {
        server_.titleVersion = VersionTitleData{std::move(version), required};
        check_.CheckAppVersionAsync().Forget();
        for (int i = 0; i < 3; ++i) Frame();
    }
    ScriptedServerManager server_;
    UseCase_CheckAppVersion check_;
};

// The blocking case has to come last: its lock stays on the check and the world, so a later case
// would start out blocked.
TEST_F(VersionTest, OnlyARequiredNewerVersionBlocksTheGameForGood) {
    const std::string installed = engine::Application::version();
    EXPECT_TRUE(check_.CheckAppVersion(installed));
    Check("99.0.0", false);
    EXPECT_FALSE(check_.isBlocked());
    EXPECT_FALSE(world->IsStopped());
    Check(installed, true);
    EXPECT_FALSE(check_.isBlocked()) << "the same version asks for nothing";

    Check("99.0.0", true);
    EXPECT_TRUE(check_.isBlocked());
    EXPECT_TRUE(world->IsStopped());
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(world->IsStopped()) << "the lock is never released";
    EXPECT_TRUE(check_.isChecking()) << "the login stays behind the popup";
}

TEST_F(VersionTest, AVersionThatDoesNotParseIsLoggedAndAsksForNothing) {
    // The capture has to exist before the check runs, or the line it logs would be missed.
    engine::LogCapture log;
    Check("1.x", true);
    EXPECT_FALSE(check_.isBlocked());
    EXPECT_FALSE(check_.isChecking());
    // The result is false although nothing was blocked above, so false alone does not mean that an
    // update is demanded.
    EXPECT_FALSE(check_.CheckAppVersion("1.x"));
    bool logged = false;
    for (const auto& line : log.Lines())
        logged = logged || line.text.find("1.x") != std::string::npos;
    EXPECT_TRUE(logged);

    // The scripted 1001 makes the title data request fail, and the stored version is emptied so
    // that "1.x" cannot be served again.
    server_.Script(ScriptedServerManager::Op::TitleDataVersion, {1001});
    server_.titleVersion.reset();
    check_.CheckAppVersionAsync().Forget();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(check_.isBlocked()) << "a failed request only logs";
}

TEST_F(VersionTest, TheDateEventFiresOnceAfterMidnightOnlyOnceTheServerTimeIsKnown) {
    UseCase_CheckChangeDate date;
    int changes = 0;
    date.onChangedDate.Subscribe([&changes] { ++changes; });
    // Each call moves time on by slightly over a second and then updates the watch by hand. From
    // 23:59:57, three calls add 3.03 s and so land just past midnight.
    auto second = [&] {
        engine::Runtime::Step(1.01f);
        date.OnUpdate();
    };
    second();
    EXPECT_FALSE(date.prevUpdateDate) << "no server time yet: nothing is checked";
    server_.SetServerTimeNow(DateTime(2026, 1, 5, 23, 59, 57));
    second();  // 23:59:58
    EXPECT_EQ(changes, 0) << "the first check only remembers the day";
    second();  // 23:59:59
    EXPECT_EQ(changes, 0);
    second();  // 00:00:00 of the next day
    EXPECT_EQ(changes, 1) << "past midnight";
    // The remembered day has moved on with the event, so another check on the same new day stays
    // silent.
    second();
    EXPECT_EQ(changes, 1);
}

TEST_F(VersionTest, VolumesGoToTheMixerInDecibels) {
    Mgr::SetMixser(&engine::AudioMixer::main());
    UseCase_GameOption options;
    options.Setup(&main_);
    struct Case {
        float volume;
        float db;
    };
    // The level is 20 * log10(volume): 0.5 gives -6.0206 dB. Zero has no finite logarithm, so it
    // maps to the floor of -80 dB.
    for (const Case c : {Case{0.0f, -80.0f}, Case{0.5f, -6.0206f}, Case{1.0f, 0.0f}}) {
        options.OnChangeVolumeBgm(c.volume);
        options.OnChangeVolumeSe(c.volume);
        // Both start at 1, which matches no expected level, so a value left unwritten would fail.
        float bgm = 1, se = 1;
        ASSERT_TRUE(engine::AudioMixer::main().GetFloat("BGM", bgm));
        ASSERT_TRUE(engine::AudioMixer::main().GetFloat("SE", se));
        EXPECT_NEAR(bgm, c.db, 0.001f) << c.volume;
        EXPECT_NEAR(se, c.db, 0.001f) << c.volume;
    }
    ConfigData& config = save_->Get<ConfigData>(SaveRecordSlot::config);
    // The save keeps the linear slider value, here the last one of the loop, not the decibels.
    EXPECT_FLOAT_EQ(config.volumeBgm, 1.0f);
    options.OnChangeCameraScroll(true);
    EXPECT_FALSE(config.offCameraScroll) << "the toggle on stores the inverted setting";
    options.OnChangeCameraScroll(false);
    EXPECT_TRUE(config.offCameraScroll);
    // The fixture's TearDown does not clear the mixer, so the test does it itself.
    Mgr::SetMixser(nullptr);
}

TEST_F(VersionTest, TheLanguageInUseStillSavesAndTheBadgeNeedsANewsOrAGift) {
    UseCase_Option option;
    option.Setup(nullptr);  // no scene to reload here
    ConfigData& config = save_->Get<ConfigData>(SaveRecordSlot::config);
    config.lang = "ja";
    option.OnLangValueChange(0);
    // A new manager has to read the language back from disk, which proves that picking the current
    // language still saved. The config reference above belongs to the old manager and must not be
    // used from here on.
    save_ = std::make_unique<SaveManager>();
    Mgr::SetSave(save_.get());
    ASSERT_FALSE(save_->OnGameStart());
    EXPECT_EQ(save_->Get<ConfigData>(SaveRecordSlot::config).lang, "ja");
    option.OnLangValueChange(7);
    EXPECT_EQ(save_->Get<ConfigData>(SaveRecordSlot::config).lang, "en")
        << "an entry that is not Japanese or Korean is English";

    // The starting values are the opposite of what is expected first: the badge is on and the
    // counts are -1, so only a real call can satisfy the checks.
    struct Screen : fakes::NullOptionScreenUIParts {
        bool IsShown() const override { return shown; }
        void Show() override { shown = true; }
        void UpdateBadges(int gifts, int news) override { counts = {gifts, news}; }
        void SetConfigButtonBadge(bool on) override { badge = on; }
        bool shown = false;
        bool badge = true;
        std::pair<int, int> counts{-1, -1};
    } screen;
    // Declared after the screen, so the registration ends before the screen is destroyed.
    engine::ScopedService<OptionScreenUI> slot(&screen);
    option.OnBadgeNumberChanged();
    EXPECT_FALSE(screen.badge);
    option.badgedGiftNumber = 1;
    option.OnBadgeNumberChanged();
    EXPECT_TRUE(screen.badge);
    option.OnClickConfigBtn();
    EXPECT_TRUE(screen.shown);
    EXPECT_EQ(screen.counts, (std::pair<int, int>{1, 0}));
}

}  // namespace
}  // namespace solvane::testing_actions
