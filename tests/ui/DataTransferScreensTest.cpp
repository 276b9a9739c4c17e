// The data transfer's screens: the question's button runs only the latest action, the issued key
// is shown whole but logged masked, and the restore screen hands over what was typed (empty too),
// forgets the id but keeps the key when it closes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "screens/dialogs/DataTransferScreens.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

// Builds the data transfer dialogs under one canvas, looks them up by type and drives them the way
// a player would, by invoking a button's onClick and then reading the texts and the shown state.
// The callbacks write into local vectors, so a test can compare exactly what ran and with which
// values. Setup has to come before the restore button is pressed, because that is when the restore
// callback becomes reachable.
class DataTransferScreensTest : public uitest::UiTest {
protected:
    void SetUp() override {
        BuildDataTransferScreens(MakeCanvas("root")->transform());
        confirm_ = engine::Object::FindObjectOfType<ConfirmDataTransferUI>(true);
        complete_ = engine::Object::FindObjectOfType<CompleteDataTransferUI>(true);
        restore_ = engine::Object::FindObjectOfType<RestoreDataUI>(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test dereferences a
        // dialog that was not found.
        ASSERT_TRUE(confirm_ && complete_ && restore_);
    }
    ConfirmDataTransferUI* confirm_ = nullptr;
    CompleteDataTransferUI* complete_ = nullptr;
    RestoreDataUI* restore_ = nullptr;
};

TEST_F(DataTransferScreensTest, TheQuestionsButtonRunsTheLatestActionAndCloseOnlyCloses) {
    std::vector<std::string> ran;
    confirm_->Setup([&ran] { ran.push_back("first"); });
    // If Setup added a listener instead of replacing the old one, the press below would record
    // "first" as well.
    confirm_->Setup([&ran] { ran.push_back("second"); });
    confirm_->Show();
    confirm_->dataTransferBtn->onClick.Invoke();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_TRUE(confirm_->IsShown()) << "the backup hides it once the key is issued";
    confirm_->closeBtn->onClick.Invoke();
    EXPECT_FALSE(confirm_->IsShown());
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(DataTransferScreensTest, TheIssuedKeyIsShownWholeAndLoggedMasked) {
    engine::LogCapture log;
    complete_->Show("ABCDEFGH12345678", "k3y-s3cr3t");
    EXPECT_TRUE(complete_->IsShown());
    EXPECT_EQ(complete_->idText->text(), "ABCDEFGH12345678");
    EXPECT_EQ(complete_->keyText->text(), "k3y-s3cr3t");
    // The key has ten characters: the first two stay readable and the other eight become
    // asterisks.
    EXPECT_TRUE(log.Contains("TransferCompleteUI: player ABCDEFGH12345678, key k3********"));
    EXPECT_FALSE(log.Contains("s3cr3t"));
    complete_->closeBtn->onClick.Invoke();
    EXPECT_FALSE(complete_->IsShown());
}

TEST_F(DataTransferScreensTest, RestoreHandsOverWhatWasTypedAndReopensWithTheKeyAlone) {
    std::vector<std::pair<std::string, std::string>> asked;
    restore_->OnRestore = [&asked](std::string id, std::string key) {
        asked.emplace_back(std::move(id), std::move(key));
    };
    restore_->Show();
    // OnRestore is already assigned here, so the empty list shows that assigning it is not enough
    // without Setup.
    restore_->OnClickRestore();
    EXPECT_TRUE(asked.empty()) << "not bound before its set-up";

    restore_->Setup();
    restore_->restoreBtn->onClick.Invoke();
    restore_->Type(" PLAYER ", "key-1");
    restore_->restoreBtn->onClick.Invoke();
    // The spaces around PLAYER are expected back, so the id must not be trimmed on its way to the
    // callback.
    const std::vector<std::pair<std::string, std::string>> expected = {{"", ""},
                                                                       {" PLAYER ", "key-1"}};
    EXPECT_EQ(asked, expected) << "as typed, empty fields too";
    EXPECT_EQ(restore_->inpPass->contentType(), engine::InputField::ContentType::Password);

    restore_->Hide();
    restore_->Show();
    EXPECT_EQ(restore_->inpId->text(), "");
    EXPECT_EQ(restore_->inpPass->text(), "key-1");
}

}  // namespace
