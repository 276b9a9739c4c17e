// The soldier list's grid and the two confirmations before soldiers leave, pressed by name
// through the widget tree: what each cell shows by mode (ticks, the party label, the darkening),
// the frames by rarity, the background by mode, the counters, and the dialogs' icons and height.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "common/WidgetDriver.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteMask.h"
#include "engine_ui/UiFixture.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MergedRewardList.h"
#include "masterdata/RewardTables.h"
#include "save/UniqueSoldierFormingData.h"
#include "save/UniqueSoldierIndexDataIndex.h"
#include "screens/soldiers/UniqueConfirmUIs.h"
#include "screens/soldiers/UniqueSoldierListUI.h"
#include "screens/soldiers/UniqueSoldierRateRows.h"
#include "screens/soldiers/UniqueSoldierRateUI.h"
#include "ui/LoopScrollUI.h"
#include "ui/MyButton.h"

namespace solvane {
namespace {

using testing::WidgetDriver;
using Entry = IUniqueSoldierListUI::Entry;

// Master rows 0..5, one per rarity Trash .. God.
class UniqueSoldierScreensTest : public uitest::UiTest {
protected:
    void SetUp() override {
        Clean();
        engine::Screen::SetResolution(720, 1280, false);
        MakeEventSystem();
        // Index, key number and rarity value are the same figure in a row, so Soldier(4, 3) is of
        // row 3, key u3, a Legend.
        for (int i = 0; i < 6; ++i) {
            UniquePlayerParamMaster row;
            row.index = i;
            row.key = "u" + std::to_string(i);
            row.rarity = static_cast<RarityType>(i);
            row.initialStatusLevels.assign(11, 10.0f);
            master_.uniquePlayerTable.rows.push_back(row);
        }
        Mgr::SetMaster(&master_);
        canvas_ = MakeCanvas("SolvaneUI");
    }
    // The widgets go while the master tables are still set, and the global pointer is cleared
    // before master_, a member of the fixture, dies with it.
    void TearDown() override {
        engine::Object::DestroyImmediate(canvas_->gameObject());
        Mgr::SetMaster(nullptr);
        Clean();
    }
    Entry Soldier(int32_t id, int masterIndex, bool favourite = false) {
        auto entry = std::make_shared<UniqueSoldierIndexDataIndex>(id);
        entry->SetMaster(master_.uniquePlayerTable.rows[static_cast<std::size_t>(masterIndex)]);
        entry->SetLevel(id);
        entry->SetIsFavorite(favourite);
        return entry;
    }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // Rounds and does not cut off: a byte stored as a float can come back a hair low, such as 142
    // as 141.99, and a cast alone would give 141.
    static std::array<int, 4> Bytes(engine::Color c) {
        const auto b = [](float v) { return static_cast<int>(std::lround(v * 255)); };
        return {b(c.r), b(c.g), b(c.b), b(c.a)};
    }

    MasterManager master_;
    engine::Canvas* canvas_ = nullptr;
    WidgetDriver ui_;
};

// Five soldiers stand in the grid three to a line, with soldier 4 in the party. Tests switch modes
// by calling the list, while moving_ is the caller's side of the move mode, which the list asks
// about through getEnable.
class UniqueSoldierListUITest : public UniqueSoldierScreensTest {
protected:
    void SetUp() override {
        UniqueSoldierScreensTest::SetUp();
        list_ = BuildUniqueSoldierListUI(canvas_->transform());
        ASSERT_NE(list_, nullptr);
        ASSERT_EQ(Screens::Find<IUniqueSoldierListUI>(), list_);
        IUniqueSoldierListUI::Callbacks c;
        c.onClickItem = [this](const Entry& e) {
            heard_ += "tap " + std::to_string(e->UniqueId()) + " ";
        };
        // Outside the move mode any soldier is enabled; in it just the party's are. With soldier 4
        // in the party that darkens 1, 2, 3 and 5 and leaves 4 bright.
        c.getEnable = [this](const Entry& e) {
            return !moving_ || party_.CheckForming(e->UniqueId());
        };
        c.onMoveStart = [this] { heard_ += "move "; };
        c.onMoveEnd = [this] { heard_ += "move-end "; };
        c.onDeleteStart = [this] { heard_ += "delete "; };
        c.onDeleteEnd = [this] { heard_ += "cancel "; };
        c.onApplyDelete = [this] { heard_ += "apply "; };
        c.onSort = [this] { heard_ += "sort "; };
        list_->Setup(std::move(c));
        // 1 Rare, 2 God, 3 Rare favourite, 4 Legend in the party, 5 Illusion.
        soldiers_ = {Soldier(1, 2), Soldier(2, 5), Soldier(3, 2, true), Soldier(4, 3),
                     Soldier(5, 4)};
        party_.AddFormingSoldiers(4);
        list_->UpdateUI(soldiers_, party_);
        list_->Show();
        ui_.Frames(2);
    }
    // The list goes before its canvas, so the check sees it take itself out of the screen lookup,
    // with no help from the base's clean-up.
    void TearDown() override {
        engine::Object::DestroyImmediate(list_->gameObject());
        EXPECT_EQ(Screens::Find<IUniqueSoldierListUI>(), nullptr) << "the list leaves with itself";
        UniqueSoldierScreensTest::TearDown();
    }
    UniqueSoldierItemUI* Cell(int32_t id) const { return list_->FindCell(id); }

    UniqueSoldierListUI* list_ = nullptr;
    UniqueSoldierFormingData party_;
    std::vector<Entry> soldiers_;
    std::string heard_;
    bool moving_ = false;
};

TEST_F(UniqueSoldierListUITest, EachCellShowsTicksThePartyLabelAndTheDarkeningByMode) {
    std::size_t showing = 0;
    for (UniqueSoldierItemUI* cell : list_->rows) showing += Shown(cell->gameObject()) ? 1 : 0;
    ASSERT_EQ(showing, 5u) << "one cell per soldier, the sixth of the line hidden";
    struct Case {
        const char* mode;
        std::vector<int32_t> ticked;
        // per soldier 1..5
        std::array<bool, 5> checkBox, tick, label, dark;
    };
    // An empty brace makes all five flags false. In the delete mode soldiers 1, Rare, and 5,
    // Illusion, get a tick box; 2 is God, 3 a favourite and 4 in the party. The first delete case
    // asks for ticks on 1 and 2 and just 1 shows one, so a stray id in the list does not mark a
    // soldier that has to stay. The party label on 4 is there in every mode.
    const Case cases[] = {
        {"browsing", {}, {}, {}, {false, false, false, true, false}, {}},
        {"move", {}, {}, {}, {false, false, false, true, false}, {true, true, true, false, true}},
        // God, the party's and the favourite cannot be ticked; a tick on one of them shows none.
        {"delete",
         {1, 2},
         {true, false, false, false, true},
         {true, false, false, false, false},
         {false, false, false, true, false},
         {}},
        // Ticks refilled with none.
        {"delete",
         {},
         {true, false, false, false, true},
         {},
         {false, false, false, true, false},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " with " + std::to_string(c.ticked.size()) + " ticks");
        list_->EndMove();
        list_->EndDelete();
        // Has to be set before the cells are redrawn, since they take their darkening from
        // getEnable, which reads it.
        moving_ = std::string(c.mode) == "move";
        if (moving_) list_->StartMove();
        if (std::string(c.mode) == "delete") list_->StartDelete();
        // Replaces the ticks as a whole: the second delete case passes none and the tick on
        // soldier 1 goes.
        list_->RedrawRows(c.ticked);
        for (int32_t id = 1; id <= 5; ++id) {
            SCOPED_TRACE("soldier " + std::to_string(id));
            const auto at = static_cast<std::size_t>(id - 1);
            UniqueSoldierItemUI* cell = Cell(id);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(Shown(cell->checkBoxImg), c.checkBox[at]);
            EXPECT_EQ(Shown(cell->checkImg), c.tick[at]);
            EXPECT_EQ(Shown(cell->statObj), c.label[at]);
            EXPECT_EQ(Shown(cell->dark), c.dark[at]);
        }
    }
    EXPECT_TRUE(Shown(Cell(3)->FavoriteImg));
    EXPECT_FALSE(Shown(Cell(1)->FavoriteImg));
    // The list is still in the delete mode of the last case. The answer follows the same rule as
    // the tick boxes: yes for the Rare soldier 1, no for the God soldier 2.
    EXPECT_EQ(list_->CanSelect(*soldiers_[0]), true);
    EXPECT_EQ(list_->CanSelect(*soldiers_[1]), false);
}

TEST_F(UniqueSoldierListUITest, FramesFollowTheRarityAndAnUnknownOnePaintsWhite) {
    struct Case {
        RarityType rarity;
        std::array<int, 4> frame, decoration;
        bool sheen;
    };
    // Run in this order on one cell, so state carries over: the sheen comes on at Illusion, and
    // the unknown rarity has it because God left it on. Moved to follow Legend, that case would
    // have to expect no sheen.
    const Case cases[] = {
        {RarityType::Rare, {0x8E, 0x74, 0x44, 255}, {0x4E, 0xCB, 0xCC, 255}, false},
        {RarityType::Legend, {0x4A, 0xA8, 0x4A, 255}, {0x47, 0xFF, 0x47, 255}, false},
        {RarityType::Illusion, {0x39, 0x39, 0x90, 255}, {0x53, 0x4C, 0xFF, 255}, true},
        {RarityType::God, {0xA8, 0x9F, 0x34, 255}, {0xFF, 0xCA, 0x45, 255}, true},
        // Not one of the six: white, the sheen and the decoration's sprite as they were.
        {static_cast<RarityType>(9), {255, 255, 255, 255}, {255, 255, 255, 255}, true},
    };
    UniqueSoldierItemUI* cell = Cell(1);
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rarity));
        engine::SpritePtr before = cell->frameDecoration->sprite();
        cell->ChangeBgAndFrame(c.rarity);
        EXPECT_EQ(Bytes(cell->frame->color()), c.frame);
        EXPECT_EQ(Bytes(cell->pedestal->color()), c.frame);
        EXPECT_EQ(Bytes(cell->frameDecoration->color()), c.decoration);
        EXPECT_EQ(cell->holoMat->activeSelf(), c.sheen);
        if (static_cast<int>(c.rarity) > 5) {
            EXPECT_EQ(cell->frameDecoration->sprite(), before);
        }
    }
    engine::Color parsed;
    // Five digits and a letter outside hex are refused. Eight digits carry the alpha last: 80 in
    // hex is 128 of 255.
    EXPECT_FALSE(ParseHtmlColour("#12345", parsed));
    EXPECT_FALSE(ParseHtmlColour("#GG0000", parsed));
    EXPECT_TRUE(ParseHtmlColour("#FF000080", parsed));
    EXPECT_EQ(Bytes(parsed), (std::array<int, 4>{255, 0, 0, 128}));
}

TEST_F(UniqueSoldierListUITest, TheModesSetTheButtonsAndTheBackground) {
    struct Case {
        const char* mode;
        std::array<int, 4> background;
        bool close, sort, moveStart, moveEnd, deleteStart, cancel;
    };
    // Each mode shows just its own way out: moveEnd in the move mode, cancel in the delete mode,
    // close while browsing. Starting one mode hides the start button of the other, so a press
    // cannot make the two overlap.
    const Case cases[] = {
        {"browsing", {0, 0, 0, 204}, true, true, true, false, true, false},
        {"move", {255, 150, 150, 150}, false, false, false, true, false, false},
        {"delete", {70, 0, 0, 150}, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        list_->EndMove();
        list_->EndDelete();
        if (std::string(c.mode) == "move") list_->StartMove();
        if (std::string(c.mode) == "delete") list_->StartDelete();
        EXPECT_EQ(Bytes(list_->backGround->color()), c.background);
        EXPECT_EQ(Shown(list_->close), c.close);
        EXPECT_EQ(Shown(list_->sortButton->gameObject()), c.sort);
        EXPECT_EQ(Shown(list_->moveSoldierButtonStart->gameObject()), c.moveStart);
        EXPECT_EQ(Shown(list_->moveSoldierButtonEnd->gameObject()), c.moveEnd);
        EXPECT_EQ(Shown(list_->deleteSoldierButtonStart->gameObject()), c.deleteStart);
        EXPECT_EQ(Shown(list_->cancelDeleteButton->gameObject()), c.cancel);
        EXPECT_EQ(Shown(list_->moveDescText), std::string(c.mode) == "move");
        EXPECT_EQ(Shown(list_->deleteDesc), std::string(c.mode) == "delete");
    }
    // The apply button shows while soldiers are ticked and goes while the release runs.
    list_->SetApplyDeleteShown(true);
    // The loop left the list in the delete mode, where this button belongs. Applying hides it and
    // cancel together, so a running release can be neither started twice nor called off with these
    // buttons.
    EXPECT_TRUE(Shown(list_->deleteApplyButton->gameObject()));
    list_->OnApplyDelete();
    EXPECT_FALSE(Shown(list_->deleteApplyButton->gameObject()));
    EXPECT_FALSE(Shown(list_->cancelDeleteButton->gameObject()));
}

TEST_F(UniqueSoldierListUITest, AFingerTapsCellsAndButtonsAndTheCountersReadAsGiven) {
    // The list shows the two texts as they are; counting is the caller's work.
    list_->UpdateCount("3/5", "5/20");
    EXPECT_EQ(list_->barCountText->text(), "3/5");
    EXPECT_EQ(list_->lodgingCountText->text(), "5/20");
    ASSERT_TRUE(ui_.Tap("UniqueSoldierLine0/UniqueSoldierCell1"));
    ASSERT_TRUE(ui_.Tap("UniqueSoldierLine1/UniqueSoldierCell0"));
    ASSERT_TRUE(ui_.Tap("UniqueListSort"));
    ASSERT_TRUE(ui_.Tap("UniqueListMove"));
    EXPECT_EQ(heard_, "tap 2 tap 4 sort move ");
    // The sixth place of the second line is empty: nothing to tap there.
    EXPECT_FALSE(ui_.Tap("UniqueSoldierLine1/UniqueSoldierCell2"));
    // A new order refills the grid from its top.
    heard_.clear();
    std::vector<Entry> reversed(soldiers_.rbegin(), soldiers_.rend());
    list_->UpdateUI(reversed, party_);
    ui_.Frames(1);
    // After the reversal soldier 5 stands in the first place, so this cell must now report 5 and
    // no longer soldier 1, with whom it was first filled.
    ASSERT_TRUE(ui_.Tap("UniqueSoldierLine0/UniqueSoldierCell0"));
    EXPECT_EQ(heard_, "tap 5 ");
}

// --- the confirmations ---

// A cell's figure (screen order + 1) is clipped to the grid by both masks; the screen's own
// order only by the footer one; the order the masks leave out, and any other, is not clipped.
TEST_F(UniqueSoldierListUITest, TheMasksClipTheCellsFiguresToTheGridAndNothingAboveThem) {
    const int s = list_->SortingOrder();
    ASSERT_NE(list_->upperMask, nullptr);
    ASSERT_NE(list_->footerMask, nullptr);
    engine::Vector3 c[4];
    list_->loopScrollUI->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    const engine::Rect grid = engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
    const engine::Rect lower = list_->footerMask->Shape();
    const std::vector<const engine::SpriteMask*> masks = {list_->upperMask, list_->footerMask};
    struct Case {
        int order;
        std::optional<engine::Rect> clip;
    };
    // The orders one below and one above the two clipped ones must come out with no clip at all,
    // so a mask range that is too wide shows on either side. At s the clip is the footer mask's
    // own shape; at s + 1 it is the grid.
    const Case cases[] = {{s - 1, std::nullopt}, {s, lower}, {s + 1, grid}, {s + 2, std::nullopt}};
    for (const Case& k : cases) {
        engine::Renderer::SortingKey key;
        key.order = k.order;
        const std::optional<engine::Rect> clip = engine::SpriteMask::ClipFor(key, masks);
        ASSERT_EQ(clip.has_value(), k.clip.has_value()) << "order s" << (k.order - s);
        if (!clip) continue;
        EXPECT_NEAR(clip->xMin(), k.clip->xMin(), 0.01f) << "order s" << (k.order - s);
        EXPECT_NEAR(clip->xMax(), k.clip->xMax(), 0.01f) << "order s" << (k.order - s);
        EXPECT_NEAR(clip->yMin(), k.clip->yMin(), 0.01f) << "order s" << (k.order - s);
        EXPECT_NEAR(clip->yMax(), k.clip->yMax(), 0.01f) << "order s" << (k.order - s);
    }
    EXPECT_NEAR(lower.yMin(), grid.yMin(), 0.01f) << "the footer mask stands on the grid's foot";
    EXPECT_NEAR(list_->upperMask->Shape().yMax(), grid.yMax(), 0.01f) << "the upper one on its top";
}

class UniqueConfirmUITest : public UniqueSoldierScreensTest {
protected:
    void SetUp() override {
        UniqueSoldierScreensTest::SetUp();
        dialog_ = BuildUniqueDeleteConfirmUI(canvas_->transform());
        ASSERT_NE(dialog_, nullptr);
        // Left on, the dialog would answer yes by itself in a run without a window or script, and
        // no button press could be tested.
        dialog_->answerWhenNobodyCan = false;
        for (int i = 0; i < 8; ++i) {
            OtherRewardMaster row;
            row.key = "r" + std::to_string(i);
            row.rewardId = 709100000 + i;
            rows_.push_back(row);
        }
    }
    MergedRewardList Rewards(int n) {
        MergedRewardList list;
        // Passes addresses into rows_, so n is at most 8, and rows_ must be full before the first
        // call and not grow afterwards, as a growing vector moves its elements. The ids differ, so
        // n rewards stay n entries; their amounts are 1 to n.
        for (int i = 0; i < n; ++i) list.Add(&rows_[static_cast<std::size_t>(i)], i + 1);
        return list;
    }

    UniqueDeleteConfirmUI* dialog_ = nullptr;
    std::vector<OtherRewardMaster> rows_;
};

TEST_F(UniqueConfirmUITest, TheBodyGrowsByARowOfFourAndSpareIconsAreHiddenNotDestroyed) {
    struct Case {
        int rewards;
        float height;
        int made;
    };
    // Height is 480 plus 110 for each full four rewards: 3 / 4 is 0, so 480; 7 / 4 is 1, so 590; 8
    // / 4 is 2, so 700. The last column never goes down: once 8 icons are made, 2 rewards hide 6
    // of them and 0 hide all 8. The order of the cases matters for that column.
    const Case cases[] = {{0, 480, 0}, {3, 480, 3}, {4, 590, 4}, {7, 590, 7},
                          {8, 700, 8}, {2, 480, 8}, {0, 480, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        dialog_->UpdateUI(Rewards(c.rewards), nullptr, nullptr);
        EXPECT_FLOAT_EQ(dialog_->Area->sizeDelta().y, c.height);
        EXPECT_FLOAT_EQ(dialog_->Area->sizeDelta().x, 600);
        EXPECT_EQ(static_cast<int>(dialog_->itemIcons.size()), c.made);
        EXPECT_EQ(dialog_->ShownIcons(), c.rewards);
    }
}

TEST_F(UniqueConfirmUITest, EachButtonAnswersAndClosesTheDialog) {
    struct Case {
        const char* press;
        bool answer;
    };
    // The same dialog is asked twice, so the first answer must leave it ready for another
    // question.
    for (const Case& c :
         {Case{"UniqueDeleteConfirmUIOk", true}, Case{"UniqueDeleteConfirmUICancel", false}}) {
        SCOPED_TRACE(c.press);
        MergedRewardList rewards = Rewards(5);
        engine::Task<bool> asked = dialog_->AskAsync(rewards, "send off?");
        ui_.Frames(2);
        EXPECT_EQ(dialog_->descText->text(), "send off?");
        EXPECT_EQ(dialog_->ShownIcons(), 5);
        // Must still wait here, or the answer below would not come from the press.
        ASSERT_EQ(asked.Status(), engine::TaskStatus::Pending);
        ASSERT_TRUE(ui_.Tap(c.press));
        ui_.Frames(3);
        ASSERT_EQ(asked.Status(), engine::TaskStatus::Succeeded);
        EXPECT_EQ(asked.GetResult(), c.answer);
        EXPECT_FALSE(dialog_->IsShown());
        EXPECT_FALSE(dialog_->gameObject()->activeSelf());
    }
    // Nobody to press in a run without a window or a script: yes at once.
    dialog_->answerWhenNobodyCan = true;
    MergedRewardList none;
    engine::Task<bool> alone = dialog_->AskAsync(none, "send off?");
    ui_.Frames(2);
    ASSERT_EQ(alone.Status(), engine::TaskStatus::Succeeded);
    EXPECT_TRUE(alone.GetResult());
}

// --- the recruit-rate rows ---

TEST_F(UniqueSoldierScreensTest, RateIconsShowPercentagesAndARowKeepsItsSpareIconsHidden) {
    UniqueSoldierRateRowUI* row = BuildUniqueSoldierRateRow(canvas_->transform());
    std::vector<std::string> opened;
    row->Setup([&](const UniquePlayerParamMaster& kind) { opened.push_back(kind.key); });
    const auto& rows = master_.uniquePlayerTable.rows;
    // The row is of God, but an outline follows the icon's own kind: rows[3] is Legend, rows[4]
    // Illusion and rows[5] God.
    row->InstantiateIconsAndUpdateUI({&rows[3], &rows[4], &rows[5]}, RarityType::God);
    ASSERT_EQ(row->icons.size(), 3u);
    EXPECT_TRUE(row->InstantiatedIcons);
    EXPECT_FALSE(row->icons[0]->outlineGod->activeSelf());
    EXPECT_TRUE(row->icons[1]->outlineIllusion->activeSelf());
    EXPECT_TRUE(row->icons[2]->outlineGod->activeSelf());
    struct Case {
        float rate;
        const char* shown;
    };
    // The rate is a fraction, shown times 100 with two decimals: 0.0125 reads 1.25%. NaN is told
    // apart from 0 and shows a text in place of a figure.
    for (const Case& c : {Case{0.0125f, "1.25%"}, Case{0.5f, "50.00%"}, Case{0, "0.00%"},
                          Case{std::nanf(""), "msg-acquired"}}) {
        SCOPED_TRACE(c.shown);
        row->icons[0]->UpdateDropRate(c.rate);
        EXPECT_EQ(row->icons[0]->rateText->text(), c.shown);
    }
    // The same rate on every icon of the row.
    row->UpdateRateUI({&rows[3], &rows[4], &rows[5]}, RarityType::God);
    EXPECT_EQ(row->icons[1]->rateText->text(), row->icons[2]->rateText->text());
    // Fewer candidates: the extra icons stay, hidden.
    row->InstantiateIconsAndUpdateUI({&rows[2]}, RarityType::Rare);
    EXPECT_EQ(row->icons.size(), 3u);
    EXPECT_EQ(row->ShownIcons(), 1);
    ui_.Frames(1);
    // Icon 0 first stood for u3; the press now reports u2, so a kept icon takes over the new kind
    // for its press as well.
    ASSERT_TRUE(ui_.Tap("RecruitRateIcon0/RecruitRateIcon"));
    EXPECT_EQ(opened, (std::vector<std::string>{"u2"}));
}

// --- the recruit-rate screen ---

TEST_F(UniqueSoldierScreensTest, TheRateScreenHasARowPerRecruitableRarityRarestFirstAndReusesThem) {
    auto& rows = master_.uniquePlayerTable.rows;
    rows[3].rarity = RarityType::Useful;  // no Legend soldier left
    // A copy, because push_back may move the rows and a reference into them would then dangle.
    UniquePlayerParamMaster secondGod = rows[5];
    secondGod.index = 6;
    secondGod.key = "u6";
    rows.push_back(secondGod);
    UniqueSoldierRateUI* ui = BuildUniqueSoldierRateUI(canvas_->transform());
    ASSERT_EQ(Screens::Find<IUniqueSoldierRateUI>(), ui);
    std::vector<std::string> opened;
    ui->Setup([&](const UniquePlayerParamMaster& kind) { opened.push_back(kind.key); });
    int exits = 0;
    ui->onExit = [&exits] { ++exits; };
    ui->UpdateUI();
    ui->Show();
    ui_.Frames(12);
    // God, Illusion, Legend, Rare from the top; Trash and Useful never get a row, an empty
    // rarity keeps its own.
    ASSERT_EQ(ui->rows.size(), 4u);
    // God has u5 and the added u6, Illusion u4, Legend nobody since u3 was changed, and Rare u2,
    // which gives 2, 1, 0, 1.
    const std::vector<int32_t> shown = {ui->rows[0]->ShownIcons(), ui->rows[1]->ShownIcons(),
                                        ui->rows[2]->ShownIcons(), ui->rows[3]->ShownIcons()};
    EXPECT_EQ(shown, (std::vector<int32_t>{2, 1, 0, 1}));
    EXPECT_EQ(ui->rows[0]->rarityValueTextUI->text(), "rarity-god");
    EXPECT_EQ(ui->rows[3]->rarityValueTextUI->text(), "rarity-rare");

    // No other row shows a second icon, so this name leads to the God row, whose second kind is
    // u6.
    ASSERT_TRUE(ui_.Tap("RecruitRateIcon1/RecruitRateIcon"));
    EXPECT_EQ(opened, (std::vector<std::string>{"u6"}));

    // A second opening refreshes the rates on the same rows and icons.
    const std::vector<UniqueSoldierRateRowUI*> first = ui->rows;
    UniqueSoldierRateRowIconUI* icon = ui->rows[0]->icons[0];
    // The screen counts as closed at once, while the exit is checked after two frames, when the
    // closing has run through.
    ui->okButton->onClick.Invoke();
    EXPECT_FALSE(ui->IsShown());
    ui_.Frames(2);
    EXPECT_EQ(exits, 1) << "once it has closed";
    ui->UpdateUI();
    // Compares the pointers, so rows built anew would fail even with the same content; two icons
    // and not four show that the second filling added none.
    EXPECT_EQ(ui->rows, first);
    EXPECT_EQ(ui->rows[0]->icons[0], icon);
    EXPECT_EQ(ui->rows[0]->icons.size(), 2u);
}

}  // namespace
}  // namespace solvane
