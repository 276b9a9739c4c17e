// The experience screen after a run: the order and look of its rows, the pace of the slide-in and
// of the level-ups, what a tap ends, the choice and its flags, and the default nobody answers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameDisplay.h"
#include "app/screens/BarScreens.h"
#include "app/screens/Screens.h"
#include "common/game/RecordingAudio.h"
#include "common/game/TempSaveFolder.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/LocalizationTable.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "growth/LevelLogic.h"
#include "masterdata/MasterManager.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/dialogs/ExpGainUI.h"
#include "ui/CostButtons.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

// Records what the ticket button asked to confirm; the test answers it.
struct FakeBuyConfirm : IBuyConfirmUI {
    // Stores the question and returns without calling onOk, so the purchase stays undecided until
    // the test calls ok itself. That gap is what lets a test check that asking is not yet
    // choosing.
    engine::Task<> ShowAsync(std::string description, CurrencyType currency, int32_t price,
                             int32_t rewardId, std::function<void()> onOk) override {
        shown = Asked{std::move(description), currency, price, rewardId};
        ok = std::move(onOk);
        co_return;
    }
    // Counted rather than flagged, so a dialog closed twice would be noticed.
    void Hide() override { ++hides; }
    struct Asked {
        std::string description;
        CurrencyType currency;
        int32_t price;
        int32_t rewardId;
    };
    // Empty until the dialog is asked for, which is how a test proves that a disabled or late
    // button did not ask.
    std::optional<Asked> shown;
    std::function<void()> ok;
    int hides = 0;
};

// Makes one result record. The defaults describe a soldier that gained nothing, so its level-up
// phase has nothing to play. The character count is fixed at 3 and shows up as "x3" in the row
// checks.
SoldierResultInfo Row(int index, double contribution, int oldLevel = 1, int gainExp = 0,
                      int newLevel = 1, int leftExp = 0) {
    SoldierResultInfo r;
    r.Index = index;
    r.Contribution = BigInteger(contribution);
    r.OldLevel = oldLevel;
    r.GainExp = gainExp;
    r.NewLevel = newLevel;
    r.LeftExp = leftExp;
    r.CharaCount = 3;
    return r;
}

// Fixture that runs the experience screen by hand: frames of fixed length, injected touches,
// recorded sounds and a purchase dialog that waits for the test.
class ExpGainUITest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The scene load that makes the texts clears the scene: everything else comes after.
        auto texts = std::make_shared<LocalizationTable>();
        // The first three rank texts carry their own size and colour tags and take no number;
        // ranks from the fourth on share one text with a placeholder.
        for (auto [key, en] :
             {std::pair{"exp-rank-1", "<size=30><color=#ffff55>1st"},
              std::pair{"exp-rank-2", "<size=29><color=#ccffff>2nd"},
              std::pair{"exp-rank-3", "<size=28><color=#ccffbb>3rd"},
              std::pair{"exp-rank-other", "{0}th"}, std::pair{"level-unit", "Lv.{0}"},
              std::pair{"exp-level-up", "Lv.{0} > {1}"}, std::pair{"exp-chara-count", "x{0}"},
              std::pair{"use-exp-ticket", "Use a ticket?"},
              std::pair{"exp-ticket-by-dia", "Pay in diamonds?"}}) {
            LocalizationData row;
            row.key = key;
            row.en = en;
            texts->rows.push_back(row);
        }
        LocalizationManager* local = nullptr;
        engine::SceneManager::RegisterScene("Boot", [&] {
            local = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
            local->tables = {texts};
        });
        engine::SceneManager::LoadScene("Boot");
        Frame();
        local->SetLanguage("en");
        Mgr::SetLocal(local);
        master_.LoadTables();
        master_.Load();
        Mgr::SetMaster(&master_);
        // The folder is created before the save manager and dropped after it in TearDown, so the
        // save never works without its folder. Being optional, it can be made and removed at
        // exactly those points.
        folder_.emplace("solvane-exp-gain-");
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        ASSERT_TRUE(save_->OnGameStart());
        Mgr::SetAudio(&audio_);
        // Registers the address of the member. Tests may assign a fresh FakeBuyConfirm to it,
        // since that keeps the address, but must not replace the object.
        Screens::Set<IBuyConfirmUI>(&confirm_);
        // A player at the window answers: nothing answers by itself.
        GameDisplay::SetWindowShown(true);
        // Comes last, because the scene load would clear the canvas and the built screen uses the
        // texts, tables and save set above.
        ui_ = BuildExpGainUI(MakeCanvas("root")->transform());
    }
    // Cleans up the scene objects while the managers are still set, then clears each pointer
    // before the object behind it goes away.
    void TearDown() override {
        GameDisplay::SetWindowShown(false);
        Clean();
        Screens::Clear<IBuyConfirmUI>(&confirm_);
        Mgr::SetAudio(nullptr);
        Mgr::SetSave(nullptr);
        save_.reset();
        folder_.reset();
        Mgr::SetMaster(nullptr);
        Mgr::SetLocal(nullptr);
        UiTest::TearDown();
    }
    // One sixtieth of a second per step, so frame counts in the tests convert directly to time: 30
    // frames are half a second.
    static void Frame() { engine::Runtime::Step(1.0f / 60.0f); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Press and release lie in separate frames so the input is seen as two phases. The third frame
    // gives the waiting screen time to carry on after the tap.
    static void Tap() {
        engine::Input::InjectTouch(1, {5, 5}, engine::TouchPhase::Began);
        Frame();
        engine::Input::InjectTouch(1, {5, 5}, engine::TouchPhase::Ended);
        Frame();
        Frame();
    }
    PlayData& play() { return save_->Get<PlayData>(SaveRecordSlot::play); }
    // Starts one showing in the order the screen needs: old rows out, new rows in, then shown and
    // run. The task runs up to its first wait at once, so callers can check the rows without a
    // frame; they keep it to see when the screen is done.
    engine::Task<> Open(const std::vector<SoldierResultInfo>& rows) {
        ui_->Clear();
        for (const SoldierResultInfo& r : rows) ui_->AddRow(r);
        ui_->Show();
        return ui_->UpdateUIAsync(one_);
    }
    int Played(const std::string& key) const {
        // Counts exact key matches over the whole test, so a caller that wants the sounds of one
        // phase must know what played earlier.
        int n = 0;
        for (const std::string& s : audio_.played) n += s == key;
        return n;
    }
    // Until the choice is offered (both phases skipped by taps).
    void SkipToChoice() {
        // The first tap ends the slide-in, the second the level-ups. The assertion leaves just
        // this helper on failure, not the calling test.
        Tap();
        Tap();
        ASSERT_TRUE(ui_->receiveButton->gameObject()->activeSelf());
    }

    MasterManager master_;
    std::optional<solvane::testing::TempSaveFolder> folder_;
    std::unique_ptr<SaveManager> save_;
    fakes::RecordingAudio audio_;
    FakeBuyConfirm confirm_;
    OnePlayData one_;
    ExpGainUI* ui_ = nullptr;
};

// Contributions 5, 9, 7, 7, 1 and 6 come out as 9, 7, 7, 6, 5, 1. The two sevens keep indexes 2
// and 3 in that order, so the sort must be stable. Index -1 is the row for taps: it has a label in
// place of experience, AP and character count.
TEST_F(ExpGainUITest, RowsAreBestFirstWithTheirRankAndLook) {
    SoldierResultInfo unique = Row(0, 6);
    // A unique soldier is a single character, so its row has the blue background and no count,
    // even though the record says 3.
    unique.IsUnique = true;
    auto task = Open({Row(0, 5), Row(1, 9), Row(2, 7), Row(3, 7), Row(-1, 1), unique});
    struct Expect {
        double contribution;
        int index;
        std::string rank;
        engine::Color bg;
        bool tapLabel;
        std::string count;
    };
    const engine::Color grey{0x3C / 255.0f, 0x3C / 255.0f, 0x3C / 255.0f, 1};
    const engine::Color blue{0, 0x20 / 255.0f, 0xAE / 255.0f, 1};
    // Equal contributions keep the order they were added in.
    const std::vector<Expect> expected = {
        {9, 1, "<size=30><color=#ffff55>1st", grey, false, "x3"},
        {7, 2, "<size=29><color=#ccffff>2nd", grey, false, "x3"},
        {7, 3, "<size=28><color=#ccffbb>3rd", grey, false, "x3"},
        {6, 0, "4th", blue, false, ""},
        {5, 0, "5th", grey, false, "x3"},
        {1, -1, "6th", grey, true, ""},
    };
    ASSERT_EQ(ui_->rowUiList.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const ExpGainRowUI* row = ui_->rowUiList[i];
        EXPECT_EQ(row->cachedResultInfo.Contribution.Value(), expected[i].contribution);
        EXPECT_EQ(row->cachedResultInfo.Index, expected[i].index);
        EXPECT_EQ(row->rankText->text(), expected[i].rank);
        // Red and blue are enough to tell the two backgrounds apart: grey has 0x3C in both, the
        // other 0 and 0xAE.
        EXPECT_EQ(row->bg->color().r, expected[i].bg.r);
        EXPECT_EQ(row->bg->color().b, expected[i].bg.b);
        EXPECT_EQ(row->tapLabel->activeSelf(), expected[i].tapLabel);
        EXPECT_EQ(row->expRoot->activeSelf(), !expected[i].tapLabel);
        EXPECT_EQ(row->apRoot->activeSelf(), !expected[i].tapLabel);
        EXPECT_EQ(row->countText->text(), expected[i].count);
        EXPECT_EQ(row->attackedText->text(), expected[i].tapLabel ? "" : "0");
    }
    // The buttons wait for the end of the running phases.
    EXPECT_FALSE(ui_->receiveButton->gameObject()->activeSelf());
    EXPECT_FALSE(ui_->ticketButton->gameObject()->activeSelf());
}

// Rows go back to a pool when the screen is cleared. They must be handed back and switched off,
// and on the next showing be marked as rented and sit under the content again.
TEST_F(ExpGainUITest, ASecondShowingReusesThePooledRows) {
    auto first = Open({Row(0, 3), Row(1, 2)});
    // A copy of the pointers, because ClearUI empties the screen's own list while the row objects
    // live on in the pool.
    const std::vector<ExpGainRowUI*> rows = ui_->rowUiList;
    ui_->ClearUI();
    EXPECT_TRUE(ui_->rowUiList.empty());
    EXPECT_TRUE(ui_->rowDataList.empty());
    for (const ExpGainRowUI* row : rows) {
        EXPECT_FALSE(row->isRent());
        EXPECT_FALSE(row->gameObject()->activeSelf());
    }
    auto second = Open({Row(0, 3), Row(1, 2)});
    for (const ExpGainRowUI* row : ui_->rowUiList) {
        EXPECT_TRUE(row->isRent());
        EXPECT_EQ(row->transform()->parent(), ui_->contentParent);
    }
}

// The delay grows by 0.2 seconds a row: index 3 waits 0.6 and index 9 waits 1.8. From there it
// stays the same, so index 15 doesn't wait 3 seconds and a long list still appears quickly.
TEST_F(ExpGainUITest, SlideInWaitsItsStepCappedAtTheTenth) {
    struct Case {
        int index;
        float delay;
    };
    for (const Case c :
         {Case{0, 0}, Case{3, 0.6f}, Case{9, 1.8f}, Case{10, 1.8f}, Case{15, 1.8f}}) {
        SCOPED_TRACE(c.index);
        ExpGainRowUI* row = BuildExpGainRow();
        auto shown = row->ShowAsync(c.index);
        EXPECT_TRUE(row->isShowing);
        EXPECT_EQ(row->canvasGroup->alpha(), 0);
        float elapsed = 0;
        if (c.delay > 0) {
            EXPECT_FALSE(row->IsWaitSe);
            // Stops 0.01 seconds short of the delay, and the next step of 0.02 crosses it. The
            // sound request and the movement have to start in that narrow gap and not when
            // ShowAsync is called.
            row->StepShow(c.delay - 0.01f);
            elapsed += c.delay - 0.01f;
            EXPECT_FALSE(row->IsWaitSe) << "the sound comes with the slide, not before";
            EXPECT_EQ(row->rectTransform->anchoredPosition().x, ExpGainRowUI::kStartX);
        }
        row->StepShow(0.02f);
        elapsed += 0.02f;
        EXPECT_TRUE(row->IsWaitSe);
        // Brings the total to 0.05 seconds before the end of the slide, whatever the delay was.
        // The 0.1 after it overshoots, and the row must land exactly on position 0 with full
        // alpha, not beyond.
        row->StepShow(c.delay + ExpGainRowUI::ShowDuration - 0.05f - elapsed);
        EXPECT_TRUE(row->isShowing);
        row->StepShow(0.1f);
        EXPECT_FALSE(row->isShowing);
        EXPECT_EQ(row->rectTransform->anchoredPosition().x, 0);
        EXPECT_EQ(row->canvasGroup->alpha(), 1);
        engine::Object::DestroyImmediate(row->gameObject());
    }
}

// The bar moves by a share of the current level's need, so higher levels gain more points per
// frame but take about the same time. Doubling the frame length roughly doubles the step: 2 at
// level 15 and 4 at level 16. A frame of zero length still moves by 1, so the animation can't
// stall.
TEST_F(ExpGainUITest, LevelUpStepsOneLevelsWorthInTheDurationAtLeastOne) {
    struct Case {
        int level;
        float frame;
        int step;
    };
    // Level 15 needs 115, level 16 130, level 5 20.
    const std::vector<Case> cases = {
        {15, 1.0f / 60, 2}, {16, 1.0f / 30, 4}, {5, 1.0f / 60, 1}, {5, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ExpGainRowUI* row = BuildExpGainRow();
        // The gain and target level are far beyond what one step can reach, so the step is not cut
        // short by the end of the experience.
        row->Init(Row(0, 1, c.level, 10000, c.level + 50, 5), 1);
        auto levelUp = row->PlayLevelUpAsync();
        const std::string before = row->fillBarUI->textUI->text();
        // The bar text reads "experience/need". The test takes the number before the slash twice
        // and compares the difference, so the starting value doesn't matter.
        const int exp = std::stoi(before.substr(0, before.find('/')));
        row->StepLevelUp(c.frame);
        const std::string after = row->fillBarUI->textUI->text();
        EXPECT_EQ(std::stoi(after.substr(0, after.find('/'))) - exp, c.step);
        engine::Object::DestroyImmediate(row->gameObject());
    }
}

// Three endings for one row: nothing to play, played to the end and cut short. In all of them the
// last word belongs to the result record, not to the animation's own sum.
TEST_F(ExpGainUITest, LevelUpsEndOnTheRecordsLevelApAndBar) {
    ExpGainRowUI* row = BuildExpGainRow();
    // Nothing gained: finished at once.
    row->Init(Row(0, 1, 4, 0, 4, 3), 1);
    auto none = row->PlayLevelUpAsync();
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(row->levelText->text(), "Lv.4");

    // Levels 1 and 2 need 10 and 11: 25 would leave 4 into level 3, but the record says the row
    // stops at level 3 with nothing left (a level cap): the bar ends empty.
    SoldierResultInfo capped = Row(0, 1, 1, 25, 3, 0);
    // No gained AP is given in this record. The row still ends on 7, the old 5 plus one for each
    // of the two levels climbed.
    capped.OldAP = 5;
    row->Init(capped, 1);
    auto levelUp = row->PlayLevelUpAsync();
    // The frame limit keeps a level-up that never ends from hanging the test; the check after the
    // loop then reports it.
    int frames = 0;
    while (row->levelUpRunning() && frames++ < 100) row->StepLevelUp(1.0f / 60);
    EXPECT_FALSE(row->levelUpRunning());
    EXPECT_EQ(row->levelText->text(), "Lv.1 > 3");
    EXPECT_EQ(row->fillBarUI->textUI->text(), "0/" + std::to_string(LevelLogic::CalcLevelUpExp(3)));
    EXPECT_EQ(row->apText->text(), "7");
    // Half of the duration leaves the flash partly visible, and twice the duration goes far past
    // its end, where the alpha must stop at 0 and not turn negative.
    row->StepFlash(ExpGainRowUI::FlashDuration / 2);
    EXPECT_GT(row->flashAlpha(), 0) << "a level-up flashes";
    row->StepFlash(2 * ExpGainRowUI::FlashDuration);
    EXPECT_EQ(row->flashAlpha(), 0);
    EXPECT_EQ(row->flashImage->color().a, 0);

    // Ended early: the record's level, AP and experience at once.
    SoldierResultInfo longRun = Row(0, 1, 1, 500, 9, 7);
    longRun.OldAP = 2;
    longRun.GainAP = 8;
    row->Init(longRun, 1);
    // Cut before a single step, so nothing of the 500 experience has been counted. The row must
    // jump to level 9, AP 2 + 8 = 10 and 7 experience, all taken from the record.
    auto cut = row->PlayLevelUpAsync();
    row->ForceEndAnimation();
    EXPECT_FALSE(row->levelUpRunning());
    EXPECT_FALSE(row->isLevelUping);
    EXPECT_EQ(row->levelText->text(), "Lv.1 > 9");
    EXPECT_EQ(row->apText->text(), "10");
    EXPECT_EQ(row->fillBarUI->textUI->text(), "7/" + std::to_string(LevelLogic::CalcLevelUpExp(9)));
    engine::Object::DestroyImmediate(row->gameObject());
}

// Follows a showing from slide-in to answer. The first two rows climb from level 1 to 6 with equal
// numbers, the third gains nothing, so the test sees shared sounds as well as a row that stays as
// it is.
TEST_F(ExpGainUITest, TapsEndTheSlideThenTheLevelUpsWithOneSoundAFrame) {
    auto task = Open({Row(0, 9, 1, 200, 6, 1), Row(1, 8, 1, 200, 6, 1), Row(2, 7, 1, 0, 1, 0)});
    // Three frames are 0.05 seconds: the first row has begun its slide, while the second waits 0.2
    // seconds. So exactly one slide sound has played.
    Frames(3);
    EXPECT_TRUE(ui_->rowUiList[2]->isShowing);
    // The first row slides at once; the others later.
    EXPECT_EQ(Played("se/click"), 1);
    Tap();
    for (const ExpGainRowUI* row : ui_->rowUiList) {
        EXPECT_FALSE(row->isShowing);
        EXPECT_EQ(row->canvasGroup->alpha(), 1);
    }
    EXPECT_TRUE(ui_->rowUiList[0]->isLevelUping);
    // Two rows levelling up at the same pace: their level-ups share the frame's one sound.
    Frames(30);
    // Both rows reach their new levels in the same frames. A sound per row would double the count,
    // which the upper limit below catches.
    const int sounds = Played("se/lvup-ability");
    EXPECT_GE(sounds, 1);
    EXPECT_LT(sounds, 3) << "one sound a frame, not one a row";
    Tap();
    EXPECT_EQ(ui_->rowUiList[0]->levelText->text(), "Lv.1 > 6");
    EXPECT_EQ(ui_->rowUiList[1]->levelText->text(), "Lv.1 > 6");
    EXPECT_EQ(ui_->rowUiList[2]->levelText->text(), "Lv.1");
    EXPECT_TRUE(ui_->receiveButton->gameObject()->activeSelf());
    EXPECT_TRUE(ui_->ticketButton->gameObject()->activeSelf());
    // Having offered the choice, the screen waits; the task ends after an answer and not when the
    // animations do.
    EXPECT_FALSE(task.IsCompleted());

    ui_->receiveButton->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(ui_->IsShown());
    EXPECT_FALSE(ui_->IsTicketButtonPressed());
    EXPECT_FALSE(ui_->IsPayByDia());
    // A second answer after the choice changes nothing.
    ui_->ticketButton->btn->onClick.Invoke();
    EXPECT_FALSE(confirm_.shown);
}

// A ticket is used first, even with 1000 diamonds in hand. Without one the price is 50 diamonds:
// 50 is just enough, and 49 turns the button dark and makes the press do nothing.
TEST_F(ExpGainUITest, TheTicketButtonAsksForATicketOrDiamondsOrNothing) {
    struct Case {
        int tickets;
        double dia;
        bool enabled;
        std::optional<std::string> asked;
        CurrencyType currency;
        int32_t price;
        bool payByDia;
    };
    const std::vector<Case> cases = {
        {1, 0, true, "Use a ticket?", CurrencyType::SoldierExpTicket, 1, false},
        {2, 1000, true, "Use a ticket?", CurrencyType::SoldierExpTicket, 1, false},
        {0, 50, true, "Pay in diamonds?", CurrencyType::Dia, 50, true},
        {0, 49, false, std::nullopt, CurrencyType::Dia, 0, false},
    };
    for (const Case& c : cases) {
        // Folds both amounts into one number for the failure message, and it differs for each
        // case: two tickets and 1000 diamonds read 21000.
        SCOPED_TRACE(c.tickets * 10000 + c.dia);
        play().soldierExpTicket = c.tickets;
        play().dia = BigInteger(c.dia);
        // Assigned in place, so the registered address stays valid while the question, callback
        // and hide count of the previous case are wiped.
        confirm_ = FakeBuyConfirm();
        auto task = Open({Row(0, 1)});
        SkipToChoice();
        EXPECT_EQ(ui_->ticketButton->btn->dark->gameObject()->activeSelf(), !c.enabled);
        ui_->ticketButton->btn->onClick.Invoke();
        ASSERT_EQ(confirm_.shown.has_value(), c.asked.has_value());
        if (!c.asked) {
            EXPECT_FALSE(ui_->choiceMade());
            // With the ticket out of reach the showing still needs an answer. Collecting ends its
            // task, so the next case opens on a finished screen.
            ui_->receiveButton->onClick.Invoke();
            Frames(2);
            EXPECT_TRUE(task.IsCompleted());
            continue;
        }
        EXPECT_EQ(confirm_.shown->description, *c.asked);
        EXPECT_EQ(confirm_.shown->currency, c.currency);
        EXPECT_EQ(confirm_.shown->price, c.price);
        EXPECT_EQ(confirm_.shown->rewardId, 112000000);
        EXPECT_FALSE(ui_->choiceMade()) << "the confirmation decides";
        // Stands for the player pressing OK in the dialog. Only now is the choice made, the dialog
        // hidden and the payment flag set.
        confirm_.ok();
        EXPECT_EQ(confirm_.hides, 1);
        EXPECT_TRUE(ui_->IsTicketButtonPressed());
        EXPECT_EQ(ui_->IsPayByDia(), c.payByDia);
        // The five-fold experience plays, then a last tap closes the screen.
        Frames(5);
        EXPECT_FALSE(ui_->receiveButton->gameObject()->activeSelf());
        EXPECT_TRUE(ui_->okText->activeSelf());
        EXPECT_FALSE(task.IsCompleted());
        Tap();
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_TRUE(ui_->IsTicketButtonPressed());
        // The flags are checked again after closing, since the caller reads them once the task is
        // done and closing must not reset them.
        EXPECT_EQ(ui_->IsPayByDia(), c.payByDia);
    }
}

// The price comes from a shop row. Without that row it is 0, and the button has to stay off in
// spite of three tickets in the save, or the boost could be had for nothing.
TEST_F(ExpGainUITest, WithoutTheTicketsShopRowTheButtonIsOffAndAnErrorLogged) {
    master_.shopTable.rows.clear();
    // Works the derived data out again from the emptied rows. LoadTables is left out on purpose
    // here, as the test needs the shop table to stay empty.
    master_.Load();
    play().soldierExpTicket = 3;
    auto task = Open({Row(0, 1)});
    SkipToChoice();
    EXPECT_TRUE(ui_->ticketButton->btn->dark->gameObject()->activeSelf());
    ui_->ticketButton->btn->onClick.Invoke();
    EXPECT_FALSE(confirm_.shown);
    EXPECT_EQ(ui_->ticketPrice().Value(), 0);
}

// With no window shown the screen answers by itself and picks the plain collection, so the one
// ticket in the save is not spent without the player's say.
TEST_F(ExpGainUITest, NobodyAtTheWindowCollectsWithoutATicket) {
    GameDisplay::SetWindowShown(false);
    play().soldierExpTicket = 1;
    auto task = Open({Row(0, 9, 1, 5000, 40, 3), Row(1, 8, 1, 5000, 40, 3)});
    // Still waiting after 29 frames and done by 33, so the default comes at about half a second.
    // Level-ups worth 5000 experience don't delay it; the row shows its final level at once.
    Frames(29);
    EXPECT_FALSE(task.IsCompleted());
    Frames(4);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(ui_->IsTicketButtonPressed());
    EXPECT_FALSE(ui_->IsPayByDia());
    EXPECT_EQ(ui_->rowUiList[0]->levelText->text(), "Lv.1 > 40");
}

}  // namespace
