// The option screens: the volume texts, the language list's silent choice, the rows shown by
// progress, and the save that runs once however the play options close.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/usecases/UseCase_Option.h"
#include "common/game/TempSaveFolder.h"
#include "engine/Runtime.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/dialogs/OptionScreens.h"
#include "ui/HudRoot.h"
#include "ui/HudScene.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

// Checks the option screens through a SaveManager working in a temporary folder. A test writes to
// the saved settings, the play record or the ability stub, calls UpdateUI or Show, and reads back
// the texts, rows and dropdown of the OptionScreens object that SetUp built. Nothing is pushed to
// the screens by the write itself, so the refresh has to follow it. The ability stub answers 0 for
// a type it was not given. The last test works on the HUD header instead, where the use case
// passes its counts on to the badge.
struct OptionAbilities : AbilityManager {
    int64_t Get(AbilityType type) const override {
        auto it = values.find(type);
        return it == values.end() ? 0 : it->second;
    }
    std::map<AbilityType, int64_t> values;
};

class OptionScreensTest : public uitest::UiTest {
protected:
    // The temporary folder comes first, so the save manager starts and works inside its lifetime.
    // The save and the abilities are registered with Mgr before the screens are built, because
    // those screens read them.
    void SetUp() override {
        MakeEventSystem();
        folder_.emplace("solvane-options-");
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        ASSERT_TRUE(save_->OnGameStart());
        Mgr::SetAbility(&abilities_);
        screens_ = BuildOptionScreens(MakeCanvas("root")->transform(), nullptr);
    }
    // Mgr holds plain pointers, so both are cleared before the save manager is destroyed. The
    // folder goes last, after its user.
    void TearDown() override {
        Mgr::SetAbility(nullptr);
        Mgr::SetSave(nullptr);
        save_.reset();
        folder_.reset();
    }
    // Returns the live record, so a test that writes through it changes what the screens read on
    // their next refresh.
    ConfigData& config() { return save_->Get<ConfigData>(SaveRecordSlot::config); }

    std::optional<solvane::testing::TempSaveFolder> folder_;
    std::unique_ptr<SaveManager> save_;
    OptionAbilities abilities_;
    OptionScreens* screens_ = nullptr;
};

TEST_F(OptionScreensTest, VolumeTextsRoundTheSinglePrecisionPercentHalvesToEven) {
    struct Case {
        float vol;
        const char* shown;
    };
    // The first three rows sit on halves. 0.125 gives 12.5, which goes to the even 12. 0.255f is
    // slightly below 0.255, but its product with 100 in single precision is 25.5, which goes to
    // 26; in double precision it would stay under the half and give 25. 0.005f gives 0.5, which
    // goes to 0.
    const Case cases[] = {{0.125f, "12%"}, {0.255f, "26%"}, {0.005f, "0%"},
                          {1.0f, "100%"},  {0.0f, "0%"},    {0.5f, "50%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vol);
        EXPECT_EQ(GameOptionUI::VolumeText(c.vol), c.shown);
        // The same volume goes to both labels, so the static text function and the two labels must
        // agree.
        screens_->UpdateVolumeTexts(c.vol, c.vol);
        EXPECT_EQ(screens_->gameOption->bgmVolumeText->text(), c.shown);
        EXPECT_EQ(screens_->gameOption->seVolumeText->text(), c.shown);
    }
}

TEST_F(OptionScreensTest, TheLanguageListIsChosenSilentlyAndAnUnknownCodeKeepsTheChoice) {
    OptionUI* option = screens_->option;
    int heard = 0;
    // Counts change events. Refreshing from the saved code must not look like a choice by the
    // player, so the count has to stay 0 through all six rows.
    option->langDrop->onValueChanged().AddListener([&](int) { ++heard; });
    struct Case {
        const char* lang;
        int value;
    };
    // In order: "fr" after "ko" stays on Korean.
    const Case cases[] = {{"ja", 0}, {"en", 1}, {"ko", 2}, {"fr", 2}, {"", 2}, {"ja", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        config().lang = c.lang;
        option->UpdateUI();
        // Still three after repeated refreshes, so UpdateUI must not append the languages again.
        EXPECT_EQ(option->langDrop->options().size(), 3u);
        EXPECT_EQ(option->langDrop->value(), c.value);
    }
    EXPECT_EQ(heard, 0);
}

TEST_F(OptionScreensTest, ProgressRowsShowByAbilitiesAndFlags) {
    GameOptionUI* game = screens_->gameOption;
    struct Case {
        int64_t timeAttack, hardTimeAttack;
        bool shown;
    };
    // The four rows fit one rule: the row shows when the sum of the two abilities is not zero. 1
    // and -1 cancel out and hide it, while 0 and -1 give -1 and show it, so neither a test for
    // above zero nor one for either value being set would pass.
    const Case cases[] = {{1, -1, false}, {1, 0, true}, {0, -1, true}, {0, 0, false}};
    for (const Case& c : cases) {
        abilities_.values[AbilityType::TimeAttack] = c.timeAttack;
        abilities_.values[AbilityType::HardTimeAttack] = c.hardTimeAttack;
        game->UpdateUI();
        EXPECT_EQ(game->timeAttackObj->activeSelf(), c.shown)
            << c.timeAttack << " + " << c.hardTimeAttack;
    }
    PlayData& play = save_->Get<PlayData>(SaveRecordSlot::play);
    game->UpdateUI();
    EXPECT_FALSE(game->secretBossObj->activeSelf());
    EXPECT_FALSE(game->showUniqueSoldierResultObj->activeSelf());
    // Both flags are set before the one refresh, so this part proves the rows appear with the
    // pair, not which flag opens which row.
    play.flag.SetOn(FlagType::UnlockSecretBoss);
    play.flag.SetOn(FlagType::UnlockMenuBar);
    game->UpdateUI();
    EXPECT_TRUE(game->secretBossObj->activeSelf());
    EXPECT_TRUE(game->showUniqueSoldierResultObj->activeSelf());
    EXPECT_TRUE(game->focusUniqueSoldierDeadObj->activeSelf());
    EXPECT_TRUE(game->enabledAutoUniqueFormingObj->activeSelf());
}

TEST_F(OptionScreensTest, ThePlayOptionsSaveOnceOnEveryCloseAndSlidersFollowTheSettings) {
    GameOptionUI* game = screens_->gameOption;
    int saves = 0;
    std::vector<float> bgmHeard;
    // The third callback is the save being counted. The first records the music volumes the screen
    // reports.
    game->Setup([&](float v) { bgmHeard.push_back(v); }, [](float) {}, [&] { ++saves; }, [] {});
    // Set after Setup and before Show, so the slider can only have picked it up while opening.
    config().volumeBgm = 0.25f;
    game->Show();
    EXPECT_FLOAT_EQ(game->bgmSlider->value(), 0.25f);
    // Opening reports the volume exactly once, unlike the language list, which stays silent.
    EXPECT_EQ(bgmHeard, (std::vector<float>{0.25f}));
    EXPECT_EQ(game->bgmVolumeText->text(), "25%");
    game->closeBtn->onClick.Invoke();
    // A few frames let the close run to its end before the saves are counted.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(saves, 1);
    // Closed by the option flow (a language change) it saves too.
    game->Show();
    screens_->HideGameOption();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(saves, 2);
    screens_->HideGameOption();  // already closed: nothing more
    Frame();
    EXPECT_EQ(saves, 2);
}

// The HUD header's option button carries a badge while any news or gift waits; the count going
// back to nothing takes it away again.
TEST_F(OptionScreensTest, TheHeaderOptionBadgeShowsWhileNewsOrGiftsWait) {
    HudRoot* hud = BuildRootUI(nullptr);
    ASSERT_NE(hud->upperBtns(), nullptr);
    HeaderBtn* config = hud->upperBtns()->config;
    ASSERT_NE(config, nullptr);
    // No count has been reported yet, so the badge has to start hidden.
    hud->upperBtns()->Setup();
    EXPECT_FALSE(config->badge->activeSelf());
    UseCase_Option option;
    struct Case {
        int news, gifts;
        bool shown;
    };
    // The rows with nothing waiting come after rows that lit the badge, so they prove it is
    // switched off again and not merely never switched on.
    for (const Case& c : {Case{0, 1, true}, Case{0, 0, false}, Case{1, 0, true}, Case{2, 3, true},
                          Case{0, 0, false}}) {
        option.badgedNewsNumber = c.news;
        option.badgedGiftNumber = c.gifts;
        // Writing the two numbers does nothing alone; this call carries them to the header, which
        // the use case finds without being handed it.
        option.OnBadgeNumberChanged();
        EXPECT_EQ(config->badge->activeSelf(), c.shown) << c.news << " news, " << c.gifts;
    }
}

}  // namespace
