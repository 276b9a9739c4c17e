// The recommendation popup and the daily pack button: a card per offered entry, the header of
// the reason (or the general one), the dated cards' time left and the popup closing itself once
// nothing is on offer, an offer nobody can answer never shown, the button's icon and press.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameDisplay.h"
#include "app/UIManager.h"
#include "app/usecases/UseCase_RecommendItem.h"
#include "common/game/TempSaveFolder.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/CryptoInt.h"
#include "foundation/LocalizationTable.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ShopTable.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/dialogs/RecommendItemUI.h"
#include "screens/menu/ShopRows.h"
#include "server/ScriptedServerManager.h"
#include "server/TitleData.h"
#include "ui/MyButton.h"
#include "ui/RecommendDailyPackBtn.h"

namespace {

using namespace solvane;

// Wednesday noon; the next week starts on Sunday 2026-06-07 00:00.
const DateTime kNow(2026, 6, 3, 12, 0, 0);
// Three and a half days after kNow, which the cards show as 3 whole days.
const DateTime kNextSunday(2026, 6, 7, 0, 0, 0);

// Sets up what the popup depends on: English texts from a small table, master data, a save, a
// server clock fixed at kNow and a window marked as shown. The two dialog entries and the offer it
// passes by pointer are members, so they outlive the cards that refer to them.
class RecommendItemTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The scene load that makes the texts clears the scene: everything else comes after.
        // No header of Unique's own.
        auto texts = std::make_shared<LocalizationTable>();
        // The recommend keys end in the name of a RecommendType, and the header key for Unique is
        // missing on purpose to test the fallback. The two day keys differ for one day and for
        // several.
        for (auto [key, en] : {std::pair{"recommend-header-None", "For you"},
                               std::pair{"recommend-header-Discount", "On sale"},
                               std::pair{"recommend-None", "Picked for you."},
                               std::pair{"recommend-Discount", "Only a short time."},
                               std::pair{"recommend-Unique", "Unique soldiers."},
                               std::pair{"limited-pack-day", "{0} day left"},
                               std::pair{"limited-pack-days", "{0} days left"}}) {
            LocalizationData row;
            row.key = key;
            row.en = en;
            texts->rows.push_back(row);
        }
        LocalizationManager* local = nullptr;
        // The manager is created by the scene's own callback, so the pointer stays null until the
        // load has run and is used only after the frame that follows.
        engine::SceneManager::RegisterScene("Boot", [&] {
            local = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
            local->tables = {texts};
        });
        engine::SceneManager::LoadScene("Boot");
        Frame();
        local->SetLanguage("en");
        Mgr::SetLocal(local);
        master_.LoadTables();
        Mgr::SetMaster(&master_);
        master_.Load();
        folder_.emplace("solvane-recommend-item-");
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        ASSERT_TRUE(save_->OnGameStart());
        Mgr::SetUI(&ui_);
        Mgr::SetServer(&server_);
        // A fixed clock makes the days left the same on every run.
        server_.SetServerTimeNow(kNow);
        canvas_ = MakeCanvas("root");
        // The row creator is built before the popup, so it is there when Setup asks for cards.
        BuildShopRowUICreator(canvas_->transform());
        popup_ = BuildRecommendItemUI(canvas_->transform());
        // Without a window the popup would refuse to show; the test about unanswered offers
        // switches this off again.
        GameDisplay::SetWindowShown(true);
        Frame();

        // Three kinds of entry: this pack takes its end from the date in the play record, the next
        // one from the offer below, and the plain one has no end.
        limited_.shopId = 8001;
        limited_.isPack = true;
        limited_.limitedPackType = LimitedPackType::Small;
        backendDated_.shopId = 41;
        backendDated_.isPack = true;
        plain_.shopId = 3001;  // not a pack: it gets a card all the same
        offer_.shopId = 41;
        offer_.startDate = "2026-06-01T00:00:00";
        // One and a half days after kNow, shown as 1 day. It is earlier than the end of the week,
        // so the two dated cards run out at different times.
        offer_.endDate = "2026-06-05T00:00:00";
    }
    void TearDown() override {
        // The window flag is global and is put back before the screens go. The services are then
        // cleared from Mgr before the save they point to is destroyed.
        GameDisplay::SetWindowShown(false);
        Clean();
        Mgr::SetServer(nullptr);
        Mgr::SetUI(nullptr);
        Mgr::SetSave(nullptr);
        save_.reset();
        Mgr::SetMaster(nullptr);
        Mgr::SetLocal(nullptr);
        UiTest::TearDown();
    }
    PlayData& play() { return save_->Get<PlayData>(SaveRecordSlot::play); }
    // The three kinds of card, shown and waited on.
    engine::Task<bool> ShowThree() {
        // The cards keep the addresses passed here, not copies, as the comparison with master() in
        // the first test shows. The second card is the only one with an offer.
        popup_->Setup({RecommendedData(&limited_, 1000, RecommendBadgeType::Popular, nullptr),
                       RecommendedData(&backendDated_, 1000, RecommendBadgeType::Sale, &offer_),
                       RecommendedData(&plain_, 1000, RecommendBadgeType::None, nullptr)},
                      nullptr);
        popup_->UpdateRecommendType(RecommendType::None);
        // The task is taken before the frame runs. It is still pending when the popup opened, and
        // already complete when nobody can answer.
        auto shown = popup_->ShowAsync();
        Frame();
        return shown;
    }
    // Tells whether the card's time-left line is switched on, whatever its text is.
    bool Limited(int i) const {
        return popup_->rows[static_cast<std::size_t>(i)]->limitedTxt->gameObject()->activeSelf();
    }
    bool Shown(int i) const { return popup_->rows[static_cast<std::size_t>(i)]->IsShown(); }

    MasterManager master_;
    UIManager ui_;
    ScriptedServerManager server_;
    std::optional<solvane::testing::TempSaveFolder> folder_;
    std::unique_ptr<SaveManager> save_;
    engine::Canvas* canvas_ = nullptr;
    RecommendItemUI* popup_ = nullptr;
    ShopMaster limited_, backendDated_, plain_;
    OneServerShopData offer_;
};

TEST_F(RecommendItemTest, EachEntryGetsACardAndANewSetupReplacesThem) {
    auto shown = ShowThree();
    ASSERT_EQ(popup_->rows.size(), 3u);
    for (ShopCardRowUI* card : popup_->rows) ASSERT_NE(card, nullptr);
    EXPECT_EQ(popup_->rows[2]->master(), &plain_);
    // Called while the popup is open, so it must replace the cards in place without ending the
    // wait.
    popup_->Setup({RecommendedData(&plain_, 1000, RecommendBadgeType::None, nullptr)}, nullptr);
    // The old cards may leave the content only at the end of a frame, so the child count is read
    // after one.
    Frame();
    ASSERT_EQ(popup_->rows.size(), 1u);
    EXPECT_EQ(popup_->content->childCount(), 1) << "the earlier cards are gone";
    // Closing ends the wait; its result says whether the offer was shown to somebody, not whether
    // anything was bought.
    popup_->Hide();
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(shown.GetResult()) << "seen by the player at the window";
}

TEST_F(RecommendItemTest, TheHeaderIsTheReasonsOrTheGeneralOne) {
    struct Case {
        RecommendType type;
        const char* header;
        const char* body;
    };
    const Case cases[] = {
        {RecommendType::None, "For you", "Picked for you."},
        {RecommendType::Discount, "On sale", "Only a short time."},
        {RecommendType::Unique, "For you", "Unique soldiers."},  // no header of its own
    };
    for (const Case& c : cases) {
        // Works on the popup without showing it. For Unique the header falls back to the one for
        // None, while the body still uses its own text.
        popup_->UpdateRecommendType(c.type);
        EXPECT_EQ(popup_->headerTextUI->text(), c.header) << EnumName(c.type);
        EXPECT_EQ(popup_->recommendTextUI->text(), c.body) << EnumName(c.type);
    }
}

TEST_F(RecommendItemTest, DatedCardsShowTheirTimeLeftAndThePopupClosesWhenNoneIsLeft) {
    // The test of the limit: a pack ending exactly when the next week starts still counts as on
    // offer.
    play().limitedPackDate[CryptoInt(8001)] = kNextSunday;  // exactly the next week's start
    auto shown = ShowThree();
    popup_->UpdateTime();
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Limited(0)) << "a pack ending with the week shows its time left";
    // From Wednesday noon to Sunday midnight is 3 days and 12 hours, and the half day is dropped.
    EXPECT_EQ(popup_->rows[0]->limitedTxt->text(), "3 days left");
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(Limited(1)) << "the backend's end date";
    // 1 day and 12 hours are left, so the text for a single day is used.
    EXPECT_EQ(popup_->rows[1]->limitedTxt->text(), "1 day left");
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Limited(2));

    // One second earlier falls inside the current week, which is enough to withdraw the card.
    play().limitedPackDate[CryptoInt(8001)] = kNextSunday - TimeSpan::FromSeconds(1);
    popup_->UpdateTime();
    EXPECT_FALSE(Shown(0)) << "a pack ending before the next week is no longer offered";
    // Two cards remain, so losing one does not close the popup.
    EXPECT_TRUE(popup_->IsShown());

    // Without the server time nothing changes, even past every end.
    const std::string before = popup_->rows[1]->limitedTxt->text();
    // Moves the clock past every end, but on a server that is about to be replaced. The one
    // registered next was given no time, so UpdateTime has to leave the cards and the text as they
    // are.
    server_.SetServerTimeNow(DateTime(2026, 6, 20, 0, 0, 0));
    ScriptedServerManager offline;
    Mgr::SetServer(&offline);
    popup_->UpdateTime();
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(popup_->rows[1]->limitedTxt->text(), before);
    EXPECT_TRUE(popup_->IsShown());
    // With the first server back, its moved clock takes effect on the next update.
    Mgr::SetServer(&server_);

    // Past the backend's end only the plain card is left; without it the popup closes itself.
    popup_->UpdateTime();
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_TRUE(popup_->IsShown());
    // The same two dated entries without the plain one. Both ends have passed, so the update that
    // follows leaves no card to show.
    popup_->Setup({RecommendedData(&limited_, 1000, RecommendBadgeType::Popular, nullptr),
                   RecommendedData(&backendDated_, 1000, RecommendBadgeType::Sale, &offer_)},
                  nullptr);
    popup_->UpdateTime();
    EXPECT_FALSE(popup_->IsShown()) << "every card out of time";
    for (int i = 0; i < 3; ++i) Frame();
    // The wait from the first opening lasted through the second Setup and ends when the popup
    // closes itself.
    ASSERT_TRUE(shown.IsCompleted());
}

TEST_F(RecommendItemTest, AnOfferNobodyCanAnswerIsNeverShown) {
    // Undoes the fixture's setting, so that no player could press anything.
    GameDisplay::SetWindowShown(false);
    EXPECT_FALSE(RecommendItemUI::SomeoneCanAnswer());
    auto shown = ShowThree();
    ASSERT_TRUE(shown.IsCompleted()) << "the flow waiting on it goes on at once";
    // False tells the waiting flow that nobody saw the offer; a popup closed by its button gives
    // true below.
    EXPECT_FALSE(shown.GetResult());
    EXPECT_FALSE(popup_->IsShown());

    GameDisplay::SetWindowShown(true);
    auto watched = ShowThree();
    EXPECT_TRUE(popup_->IsShown());
    EXPECT_FALSE(watched.IsCompleted());
    // Closing without buying is still an answer.
    PressIfShown(popup_->closeButton);
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_TRUE(watched.IsCompleted());
    EXPECT_TRUE(watched.GetResult());
}

TEST_F(RecommendItemTest, TheDailyPackButtonShowsThePacksIconAndBuysItWhenPressed) {
    auto* go = engine::GameObject::Create("RecommendDailyPackBtn", canvas_->transform());
    // The image and the button component are added first, since the builder turns this existing
    // object into the pack button.
    go->AddComponent<engine::Image>();
    go->AddComponent<MyButton>();
    RecommendDailyPackBtn* button = BuildRecommendDailyPackBtn(go);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(go->activeSelf()) << "hidden until a pack is picked";
    // A real entry from the master tables, because the icon has to be found for it.
    const ShopMaster* pack = master_.GetShopMaster(8001);
    ASSERT_NE(pack, nullptr);
    button->UpdateUI(*pack);
    EXPECT_NE(button->icon->sprite(), nullptr);
    int pressed = 0;
    button->SetOnClick([&pressed] { ++pressed; });
    button->SetOnClick([&pressed] { pressed += 10; });  // the latest binding only
    // The button starts hidden and has to be shown before the press can reach it.
    button->Show();
    Frame();
    PressIfShown(button->button);
    // 10 and not 11 or 1: the second binding replaced the first instead of joining it.
    EXPECT_EQ(pressed, 10);
    button->Hide();
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
