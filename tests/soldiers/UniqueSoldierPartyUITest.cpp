// The party screen over the soldiers' fixture, pressed by name: which places show and how (a
// soldier, an empty open place, a locked place with its condition, a pack place not at all), the
// taps and buttons, and the status-difference row's hidden ranks.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "SoldiersFixture.h"
#include "app/screens/Screens.h"
#include "common/WidgetDriver.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "masterdata/UnlockFormingTable.h"
#include "save/BarData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "screens/soldiers/UniqueSoldierPartyUI.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "ui/DetailIcons.h"
#include "ui/MyButton.h"

namespace solvane::testing_soldiers {
namespace {

using testing::WidgetDriver;

// Sets up the party screen over twelve places, eight of them open and four locked in different
// ways, and one saved soldier to put in them. AddRows supplies the lock condition of each place
// and SetUp writes the matching open flags into the bar's save data, so the two must agree. Apply
// hands the screen the soldier ids by place and the number of places to show, after which the
// tests read the rows or press them by name. Place taps and buttons append to heard_, where their
// order can be compared as one string.
class UniqueSoldierPartyUITest : public SoldiersTest {
protected:
    // Places 0-7 open from the start, 8 and 10 for dia, 9 by the bar level, 11 in a pack.
    void AddRows(MasterManager& m) override {
        // The position in this array is the place number. The tests read table rows 8 and 9 for
        // the labels of places 8 and 9, so the order must not change.
        const std::array<std::pair<LockFormingType, int32_t>, 12> places = {{
            {LockFormingType::Unlock, 0},
            {LockFormingType::Unlock, 0},
            {LockFormingType::Unlock, 0},
            {LockFormingType::Unlock, 0},
            {LockFormingType::Unlock, 0},
            {LockFormingType::Unlock, 0},
            {LockFormingType::Unlock, 0},
            {LockFormingType::Unlock, 0},
            {LockFormingType::LockedByDia, 300},
            {LockFormingType::LockedByBarLevel, 15},
            {LockFormingType::LockedByDia, 900},
            {LockFormingType::LockedByPack, 0},
        }};
        for (std::size_t i = 0; i < places.size(); ++i) {
            UnlockFormingMaster row;
            // The key and the reward id are both built from the index, which keeps them distinct
            // among the twelve rows.
            row.key = "forming-slot-" + std::to_string(i);
            row.rewardId = 708000000 + static_cast<int32_t>(i);
            row.unlockType = places[i].first;
            row.unlockValue = places[i].second;
            m.unlockFormingTable.rows.push_back(row);
        }
    }
    void SetUp() override {
        SoldiersTest::SetUp();
        engine::Screen::SetResolution(720, 1280, false);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas_ = engine::GameObject::Create("SolvaneUI");
        canvas_->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        canvas_->AddComponent<engine::Canvas>();
        party_ = BuildUniqueSoldierPartyUI(canvas_->transform());
        ASSERT_NE(party_, nullptr);
        ASSERT_EQ(Screens::Find<IUniqueSoldierPartyUI>(), party_);
        BarData& bar = manager().Get<BarData>(SaveRecordSlot::bar);
        // All twelve flags are reset before the first eight are set, so the result does not depend
        // on what the save data held before.
        bar.isUnlockForming.assign(12, false);
        for (std::size_t s = 0; s < 8; ++s) bar.isUnlockForming[s] = true;
        UniqueSoldierData soldier(-1);
        soldier.SetMaster(Master(1));
        // The one soldier's id is read back after saving. Tests put it into a place, and -1 leaves
        // a place empty.
        soldierId_ = index().AddUniqueSoldierAndSave(soldier).UniqueId();
        party_->Setup([this] { heard_ += "save "; }, [this] { heard_ += "strongest "; },
                      [this] { heard_ += "removal "; });
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(canvas_);
        EXPECT_EQ(Screens::Find<IUniqueSoldierPartyUI>(), nullptr);
        SoldiersTest::TearDown();
    }
    UniqueSoldierIndexData& index() {
        return manager().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    }
    // The place callback writes the number it is given, so a tap on place 2 adds "place 2 " to
    // heard_.
    void Apply(int32_t maxShown, std::array<int32_t, 12> ids) {
        party_->ApplyForming(maxShown, ids,
                             [this](int32_t i) { heard_ += "place " + std::to_string(i) + " "; });
    }
    // Reads the object's own flag, not the hierarchy's. The first test fills the rows without ever
    // calling Show, so the state of the parents must not count.
    static bool ShownSelf(const engine::GameObject* go) { return go && go->activeSelf(); }
    static bool ShownSelf(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

    engine::GameObject* canvas_ = nullptr;
    UniqueSoldierPartyUI* party_ = nullptr;
    int32_t soldierId_ = -1;
    std::string heard_;
    WidgetDriver ui_;
};

TEST_F(UniqueSoldierPartyUITest, EachPlaceShowsItsSoldierItsPlusSignOrItsLock) {
    std::array<int32_t, 12> ids;
    ids.fill(-1);
    ids[0] = soldierId_;
    ids[1] = 999;  // no such soldier: an empty open place
    // Twelve lets all places through, so what stays hidden in the cases below is hidden by its own
    // lock type.
    Apply(12, ids);
    struct Case {
        int32_t place;
        bool shown, soldier, plus, lock;
        std::string unlock;
    };
    // The expected texts come from the table's own labels, so the test checks which condition is
    // shown and does not fix its wording.
    const std::string dia300 = master().unlockFormingTable[8].GetUnlockLabel();
    const std::string bar15 = master().unlockFormingTable[9].GetUnlockLabel();
    // A locked place such as 8 shows the plus sign and the lock together, with the condition as
    // text. Place 11 is locked by a pack and its whole row is hidden.
    const Case cases[] = {
        {0, true, true, false, false, ""},   {1, true, false, true, false, ""},
        {7, true, false, true, false, ""},   {8, true, false, true, true, dia300},
        {9, true, false, true, true, bar15}, {11, false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        UniqueSoldierPartyRowUI* row = party_->GetRow(c.place);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(ShownSelf(row->gameObject()), c.shown);
        // The contents of a hidden row are left unchecked, since the cases make no promise about
        // them.
        if (!c.shown) continue;
        EXPECT_EQ(row->UniqueSoldierData_ != nullptr, c.soldier);
        EXPECT_EQ(ShownSelf(row->uniqueSoldierViewUI), c.soldier);
        EXPECT_EQ(ShownSelf(row->plusCircleImage), c.plus);
        EXPECT_EQ(ShownSelf(row->LockImage), c.lock);
        EXPECT_EQ(row->unlockText->text(), c.unlock);
        // The plus sign is dimmed on a locked place: its red part is 0.5 there and 1.0 on an open
        // one.
        const engine::Color plus = row->plusImage->color();
        EXPECT_FLOAT_EQ(plus.r, c.lock ? 0.5f : 1.0f);
    }
    EXPECT_EQ(party_->GetRow(0)->lvText->text(), "Lv.0");
    ASSERT_NE(party_->GetRow(0)->UniqueSoldierData_, nullptr);
    EXPECT_EQ(party_->GetRow(0)->nameText->text(), party_->GetRow(0)->UniqueSoldierData_->Name());
    // An event party of five: the open places beyond are hidden too.
    Apply(5, ids);
    // Places 5 to 7 are open in the save data but lie past the limit of five, so they hide
    // together with the locked ones.
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(ShownSelf(party_->GetRow(i)->gameObject()), i < 5) << i;
}

TEST_F(UniqueSoldierPartyUITest, APlaceTapAndTheButtonsReachTheUseCaseAndSaveCloses) {
    std::array<int32_t, 12> ids;
    ids.fill(-1);
    Apply(12, ids);
    party_->Show();
    ui_.Frames(2);
    ASSERT_TRUE(ui_.Tap("PartyPlace2"));
    // Place 8 is locked, yet its tap is reported just like that of the open place 2. What a locked
    // place means is left to the callback.
    ASSERT_TRUE(ui_.Tap("PartyPlace8"));
    ASSERT_TRUE(ui_.Tap("PartyStrongest"));
    ASSERT_TRUE(ui_.Tap("PartyRemoval"));
    // Save is pressed last because it closes the screen, and the other buttons have to be tapped
    // while it is still shown.
    ASSERT_TRUE(ui_.Tap("PartySave"));
    ui_.Frames(2);
    EXPECT_EQ(heard_, "place 2 place 8 strongest removal save ");
    EXPECT_FALSE(party_->IsShown());
}

TEST_F(UniqueSoldierPartyUITest, ATextsPlateFitsAtOnceAndAgainWhenTheFrameEnds) {
    std::array<int32_t, 12> ids;
    ids.fill(-1);
    ids[0] = soldierId_;
    Apply(12, ids);
    party_->Show();
    ui_.Frames(2);
    UniqueSoldierPartyRowUI* row = party_->GetRow(0);
    ASSERT_NE(row, nullptr);
    const float first = row->lvTextBackground->sizeDelta().x;
    // The plate is the text's width plus 16, so a text 40 wide gets a plate of 56.
    EXPECT_NEAR(first, row->lvText->layout().width + 16, 0.5f);
    // The text grows within the frame (a layout settling after the fill): the plate follows
    // once the frame has ended, not before.
    UniqueSoldierPartyRowUI::AdjustedBackgroundRect(row->lvText, row->lvTextBackground);
    // The font size changes after the fit was asked for, so the fit made at once has used the old
    // width.
    row->lvText->SetFontSize(row->lvText->fontSize() * 2);
    // Checked before any frame runs: a plate that followed the text directly would already be
    // wider here.
    EXPECT_FLOAT_EQ(row->lvTextBackground->sizeDelta().x, first);
    // One frame is enough for the second fit. With a text 40 wide, doubling the font takes the
    // plate from 56 to about 96.
    ui_.Frames(1);
    // The margin of 10 rules out a second fit that merely repeated the old width within rounding.
    EXPECT_GT(row->lvTextBackground->sizeDelta().x, first + 10);
    EXPECT_NEAR(row->lvTextBackground->sizeDelta().x, row->lvText->layout().width + 16, 0.5f);
}

TEST_F(UniqueSoldierPartyUITest, AStatusLevelOfZeroHidesThatSidesRank) {
    auto* go = engine::GameObject::Create("Dif", canvas_->transform());
    auto* dif = go->AddComponent<UniqueSoldierPartyStatusDifUI>();
    // Makes a rank with its own image as a child of the row. UpdateUI is called on icons wired
    // this way, without the party screen taking part.
    const auto icon = [&](const char* name) {
        auto* child = engine::GameObject::Create(name, go->transform());
        auto* rank = child->AddComponent<EvalRankIconUI>();
        rank->icon = child->AddComponent<engine::Image>();
        return rank;
    };
    dif->oldIcon = icon("Old");
    dif->newIcon = icon("New");
    struct Case {
        float before, after;
        bool oldShown, newShown;
    };
    // Zero stands for no level on that side. From 0 to 35 only the new rank shows, from 12 to 0
    // only the old one, and from 12 to 35 both.
    for (const Case& c :
         {Case{0, 35, false, true}, Case{12, 0, true, false}, Case{12, 35, true, true}}) {
        SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
        dif->UpdateUI(BattleStatusType::Hp, c.before, c.after);
        EXPECT_EQ(dif->oldIcon->gameObject()->activeSelf(), c.oldShown);
        EXPECT_EQ(dif->newIcon->gameObject()->activeSelf(), c.newShown);
    }
    // The loop ends with an after level of 35, so this is the rank for 35. Reordering the cases
    // could change what is read here.
    EXPECT_EQ(dif->newIcon->rank, EvalRankType::D);
}

}  // namespace
}  // namespace solvane::testing_soldiers
