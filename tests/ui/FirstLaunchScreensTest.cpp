// The first launch's questions: the art style's notice only until a style was ever chosen, its
// two buttons, the privacy notice's text and link; and who answers them: a player at a window, a
// script that names their buttons, or, where nobody can, the screen itself at once.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameDisplay.h"
#include "common/game/TempSaveFolder.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "save/ConfigData.h"
#include "save/SaveManager.h"
#include "screens/dialogs/FirstLaunchScreens.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

// Drives the art style and privacy screens through Setup, Show, their buttons and Hide, against a
// save in a temporary folder. Each test first decides who could answer, by the window flag and a
// ScriptButtons service, because Show itself closes a screen nobody can answer. The style picked
// travels through the Setup callback into chosen_, and IsShown tells whether the screen waited.
class FirstLaunchScreensTest : public uitest::UiTest {
protected:
    void SetUp() override {
        folder_.emplace("solvane-first-launch-");
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        ASSERT_TRUE(save_->OnGameStart());
        screens_ = BuildFirstLaunchScreens(MakeCanvas("root")->transform());
        ASSERT_TRUE(screens_.selectArtStyle && screens_.privacyPolicy);
        // Hiding is this callback's work: a set-up whose callback does not hide leaves the screen
        // open after a press.
        screens_.selectArtStyle->Setup([this](int style) {
            chosen_.push_back(style);
            screens_.selectArtStyle->Hide();
        });
    }
    // The window flag is static, so it is put back for the next test. Mgr lets go of the save
    // manager before that is destroyed, and the folder goes last.
    void TearDown() override {
        GameDisplay::SetWindowShown(false);
        Mgr::SetSave(nullptr);
        save_.reset();
        folder_.reset();
    }
    ConfigData& config() { return save_->Get<ConfigData>(SaveRecordSlot::config); }
    void Settle() {
        for (int i = 0; i < 3; ++i) Frame();
    }

    std::optional<solvane::testing::TempSaveFolder> folder_;
    std::unique_ptr<SaveManager> save_;
    FirstLaunchScreens screens_;
    std::vector<int> chosen_;
};

TEST_F(FirstLaunchScreensTest, TheNoticeShowsOnlyWhileNoStyleWasEverChosen) {
    GameDisplay::SetWindowShown(true);
    SelectArtStyleUI* ui = screens_.selectArtStyle;
    // Style 0 is a real choice, so the notice must depend on -1 and not on a style being non-zero.
    for (const auto& [style, notice] :
         {std::pair{-1, true}, std::pair{0, false}, std::pair{1, false}}) {
        config().elieArtStyle = style;
        ui->Show();
        EXPECT_EQ(ui->attentionTextObj->activeSelf(), notice) << style;
        ui->Hide();
        Settle();
    }
    EXPECT_TRUE(chosen_.empty());
}

TEST_F(FirstLaunchScreensTest, EachButtonReportsItsStyleToTheLatestSetUpOnly) {
    GameDisplay::SetWindowShown(true);
    SelectArtStyleUI* ui = screens_.selectArtStyle;
    ui->Show();
    // The dot button reports 1 and the normal one 0.
    ui->dotBtn->onClick.Invoke();
    EXPECT_EQ(chosen_, (std::vector<int>{1}));
    EXPECT_FALSE(ui->IsShown());
    Settle();

    std::vector<int> second;
    // This callback does not hide the screen, so both buttons can be pressed in one showing and
    // give 0, then 1.
    ui->Setup([&second](int style) { second.push_back(style); });
    ui->Show();
    ui->normalBtn->onClick.Invoke();
    ui->dotBtn->onClick.Invoke();
    EXPECT_EQ(second, (std::vector<int>{0, 1}));
    EXPECT_EQ(chosen_, (std::vector<int>{1})) << "the first set-up's listener was replaced";
    // The previews of a showing go with it (none here: no story characters are loaded).
    ui->Hide();
    Settle();
    EXPECT_EQ(ui->elieNormal, nullptr);
    EXPECT_EQ(ui->elieDot, nullptr);
}

// Who answers: (window shown, script playing, names the script presses) → answered at once.
struct Answerer {
    const char* what;
    bool window;
    bool script;
    std::vector<std::string> named;
    bool answeredAtOnce;
};

TEST_F(FirstLaunchScreensTest, OnlyWhereNobodyCanAnswerDoTheyAnswerThemselvesAtOnce) {
    // A playing script outweighs the window: the fourth case has a window, yet answers itself
    // because the script names neither button. Naming some other button, as the third does, is not
    // enough either.
    const std::vector<Answerer> cases = {
        {"headless, no script", false, false, {}, true},
        {"a player at the window", true, false, {}, false},
        {"a script that never presses them", false, true, {"option_close"}, true},
        {"a window script that never presses them", true, true, {}, true},
        {"a script that picks the style and agrees",
         false,
         true,
         {"art_style_dot", "privacy_ok"},
         false},
    };
    for (const Answerer& c : cases) {
        SCOPED_TRACE(c.what);
        GameDisplay::SetWindowShown(c.window);
        ScriptButtons buttons;
        buttons.SetNamed(c.named);
        // Declared after buttons, so it is destroyed first at the end of each pass and the service
        // never outlives the object it points to.
        std::optional<engine::ScopedService<ScriptButtons>> playing;
        if (c.script) playing.emplace(&buttons);
        chosen_.clear();

        screens_.selectArtStyle->Show();
        EXPECT_EQ(!screens_.selectArtStyle->IsShown(), c.answeredAtOnce);
        // A screen that answers itself reports style 0, while a waiting one reports nothing until
        // pressed.
        EXPECT_EQ(chosen_, c.answeredAtOnce ? std::vector<int>{0} : std::vector<int>{});
        screens_.privacyPolicy->Show();
        EXPECT_EQ(!screens_.privacyPolicy->IsShown(), c.answeredAtOnce);
        if (c.script && !c.answeredAtOnce) {
            EXPECT_TRUE(buttons.Press("art_style_dot"));
            EXPECT_EQ(chosen_, (std::vector<int>{1}));
            EXPECT_TRUE(buttons.Press("privacy_ok"));
            EXPECT_FALSE(screens_.privacyPolicy->IsShown());
        }
        // The waiting cases are still open here, so both screens are hidden before the next case
        // changes who can answer.
        screens_.selectArtStyle->Hide();
        screens_.privacyPolicy->Hide();
        Settle();
        EXPECT_TRUE(buttons.Offered().empty()) << "withdrawn once hidden";
    }
}

TEST_F(FirstLaunchScreensTest, ThePrivacyNoticeFollowsTheLanguageAndItsOkClosesIt) {
    GameDisplay::SetWindowShown(true);
    PrivacyPolicyUI* ui = screens_.privacyPolicy;
    ui->Setup();
    ui->Setup();  // a second set-up keeps one localized text
    auto* localized = ui->msg->gameObject()->GetComponent<LocalizedText>();
    ASSERT_NE(localized, nullptr);
    EXPECT_EQ(localized->key, "privacy-policy-android");
    // GetComponent would find one text even if there were two, so the count is what proves the
    // second Setup added none.
    EXPECT_EQ(ui->msg->gameObject()->GetComponents<LocalizedText>().size(), 1u);
    ui->Show();
    ASSERT_TRUE(ui->IsShown());
    ui->okBtn->onClick.Invoke();
    EXPECT_FALSE(ui->IsShown());
}

}  // namespace
