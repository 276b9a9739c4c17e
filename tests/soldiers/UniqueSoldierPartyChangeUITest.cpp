// The party-change screen over the soldiers' fixture, pressed by name: the two sides and the save
// caption, the party's soldiers marked in the grid, a tap filling the after side, the answers of
// save and cancel, the detail and sort buttons, and the status-difference figures of two sides.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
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
#include "engine/world/SpriteMask.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "save/UniqueSoldierIndexDataIndex.h"
#include "screens/soldiers/UniqueSoldierListUI.h"
#include "screens/soldiers/UniqueSoldierPartyChangeUI.h"
#include "screens/soldiers/UniqueSoldierPartyUI.h"
#include "ui/DetailIcons.h"
#include "ui/HudCommon.h"
#include "ui/LoopScrollUI.h"

namespace solvane::testing_soldiers {
namespace {

using testing::WidgetDriver;
using Entry = IUniqueSoldierPartyChangeUI::Entry;

// Builds the change screen on its own canvas, saves three soldiers and lets a test press the
// screen by name. SetUp keeps the saved ids in ids_, Open turns them into index entries and loaded
// soldiers and shows the screen, and the tests then read the screen's two sides and its grid rows.
// The callbacks given to the screen append words to heard_, so one string comparison checks which
// answers came, in what order and how often. SetUp applies no contents, so a test that taps the
// screen has to call Open first.
class UniqueSoldierPartyChangeUITest : public SoldiersTest {
protected:
    void SetUp() override {
        SoldiersTest::SetUp();
        engine::Screen::SetResolution(720, 1280, false);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas_ = engine::GameObject::Create("SolvaneUI");
        canvas_->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        canvas_->AddComponent<engine::Canvas>();
        change_ = BuildUniqueSoldierPartyChangeUI(canvas_->transform());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use change_
        // without a null check.
        ASSERT_NE(change_, nullptr);
        // Building the screen also registers it under its interface. TearDown checks the other
        // half, that destroying the canvas takes the entry away again.
        ASSERT_EQ(Screens::Find<IUniqueSoldierPartyChangeUI>(), change_);
        for (int i = 0; i < 3; ++i) {
            // The soldier is built with -1, and the id the tests use is read from what the index
            // hands back after adding it. No test relies on a particular id value.
            UniqueSoldierData soldier(-1);
            soldier.SetMaster(Master(i));
            ids_[static_cast<std::size_t>(i)] = index().AddUniqueSoldierAndSave(soldier).UniqueId();
        }
        // Each event ends in a space so that several join into one comparable string. A null
        // soldier is written as "nobody", which keeps an empty answer apart from no answer at all.
        change_->Setup(
            [this](bool save, UniqueSoldierData* soldier) {
                heard_ += std::string(save ? "save " : "cancel ") +
                          (soldier ? std::to_string(soldier->UniqueId()) : "nobody") + " ";
            },
            [this](int32_t id) { heard_ += "detail " + std::to_string(id) + " "; },
            [this] { heard_ += "sort "; });
    }
    void TearDown() override {
        // Destroys at once, not at the end of a frame, so the lookup on the next line already has
        // to find nothing.
        engine::Object::DestroyImmediate(canvas_);
        EXPECT_EQ(Screens::Find<IUniqueSoldierPartyChangeUI>(), nullptr);
        SoldiersTest::TearDown();
    }
    UniqueSoldierIndexData& index() {
        return manager().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    }
    // Searches the index in order and skips null entries. An unknown id gives a null entry, which
    // Open would pass on to the grid.
    Entry EntryOf(int32_t id) {
        for (const Entry& e : index().GetIndexes())
            if (e && e->UniqueId() == id) return e;
        return nullptr;
    }
    // Returns null when the index cannot load the id. The pointer comes from the index, so the
    // caller must not delete it.
    UniqueSoldierData* Load(int32_t id) {
        UniqueSoldierData* soldier = nullptr;
        return index().TryLoadSoldierData(id, soldier) ? soldier : nullptr;
    }
    // Place 0 holds soldier 0 (the before side), place 3 soldier 2; soldier 1 stands outside,
    // first in the grid as the use case orders it.
    void Open() {
        // The array has no defined contents until it is filled, so fill must come before the two
        // places are set. A place with nobody holds -1, which here leaves ten of the twelve empty.
        std::array<int32_t, 12> forming;
        forming.fill(-1);
        forming[0] = ids_[0];
        forming[3] = ids_[2];
        // The order of the entries decides the cell numbers the tests tap: cell 0 is soldier 1,
        // cell 1 is soldier 0 and cell 2 is soldier 2.
        change_->ApplyContents(Load(ids_[0]),
                               {EntryOf(ids_[1]), EntryOf(ids_[0]), EntryOf(ids_[2])}, forming);
        change_->Show();
        ui_.Frames(2);
    }
    // Asks for activity in the whole hierarchy, so an object under a hidden parent counts as
    // hidden, and so does a null pointer.
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // Gives -1 for an empty after side, so a test can compare ids without testing for null.
    int32_t AfterId() const { return change_->After() ? change_->After()->UniqueId() : -1; }

    engine::GameObject* canvas_ = nullptr;
    UniqueSoldierPartyChangeUI* change_ = nullptr;
    std::array<int32_t, 3> ids_{};
    std::string heard_;
    WidgetDriver ui_;
};

TEST_F(UniqueSoldierPartyChangeUITest, ATapFillsTheAfterSideAndSaveHandsItOver) {
    Open();
    ASSERT_NE(change_->Before(), nullptr);
    EXPECT_EQ(change_->Before()->UniqueId(), ids_[0]);
    EXPECT_EQ(change_->uniqueSoldierBefore->nameText->text(), change_->Before()->Name());
    EXPECT_EQ(AfterId(), -1);
    EXPECT_FALSE(Shown(change_->uniqueSoldierAfter->plusCircleImage->gameObject()));
    EXPECT_EQ(change_->saveButtonText->text(), hud::Localized("unique-chara-change-empty"));
    // The party's soldiers carry the forming label; the outsider does not.
    const bool marked[] = {false, true, true};
    // Rows 0, 1 and 2 show soldiers 1, 0 and 2. Soldier 1 holds no place, so row 0 is unmarked and
    // the other two are marked.
    for (int32_t row = 0; row < 3; ++row) {
        UniqueSoldierItemUI* cell = change_->FindRow(row);
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->currentSoldierData, change_->uniqueSoldierContentsList[row]);
        EXPECT_EQ(Shown(cell->statObj), marked[row]) << row;
    }
    // A row just past the end and a negative row both give null, not a neighbouring cell.
    EXPECT_EQ(change_->FindRow(3), nullptr);
    EXPECT_EQ(change_->FindRow(-1), nullptr);

    // Cell 0 is the outsider, so his id moves to the after side while the before side stays as it
    // was and the caption changes.
    ASSERT_TRUE(ui_.Tap("UniqueSoldierLine0/UniqueSoldierCell0"));
    EXPECT_EQ(AfterId(), ids_[1]);
    EXPECT_EQ(change_->Before()->UniqueId(), ids_[0]);
    EXPECT_EQ(change_->saveButtonText->text(), hud::Localized("unique-chara-change-ok"));
    ASSERT_TRUE(ui_.Tap("PartyChangeSave"));
    ui_.Frames(2);
    EXPECT_EQ(heard_, "save " + std::to_string(ids_[1]) + " ");
    // The save callback does nothing but note the answer, so the screen must have closed itself.
    EXPECT_FALSE(change_->IsShown());
}

TEST_F(UniqueSoldierPartyChangeUITest, SaveWithNobodyEmptiesThePlaceAndCancelHandsNothing) {
    struct Case {
        const char* name;
        bool pick;
        const char* press;
        std::string heard;
    };
    // Saving without a pick still answers, with a null soldier. The last row picks somebody and
    // then cancels, and the pick must not reach the callback.
    const Case cases[] = {
        {"save, nobody chosen", false, "PartyChangeSave", "save nobody "},
        {"cancel, nobody chosen", false, "PartyChangeCancel", "cancel nobody "},
        {"cancel after a pick", true, "PartyChangeCancel", "cancel nobody "},
    };
    // The cases share one screen, so heard_ is cleared and Open applies the contents anew after
    // the previous case closed it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard_.clear();
        Open();
        if (c.pick) {
            ASSERT_TRUE(ui_.Tap("UniqueSoldierLine0/UniqueSoldierCell2"));
        }
        ASSERT_TRUE(ui_.Tap(c.press));
        ui_.Frames(2);
        EXPECT_EQ(heard_, c.heard);
        EXPECT_FALSE(change_->IsShown());
    }
}

TEST_F(UniqueSoldierPartyChangeUITest,
       AnUnloadableEntryChangesNothingAndDetailAndSortReachTheUseCase) {
    Open();
    // Cell 1 is soldier 0, who already stands on the before side. He can still be picked, which
    // gives the after side a known id for the next checks.
    ASSERT_TRUE(ui_.Tap("UniqueSoldierLine0/UniqueSoldierCell1"));
    ASSERT_EQ(AfterId(), ids_[0]);
    // An entry with an id this test never saved, then no entry at all. Both must leave the earlier
    // pick standing instead of clearing it.
    change_->OnClickItem(std::make_shared<UniqueSoldierIndexDataIndex>(999));
    change_->OnClickItem(nullptr);
    EXPECT_EQ(AfterId(), ids_[0]);
    // The detail button is a child of the cell, hence the longer path. The earlier pick left no
    // word in heard_, so the string begins with "detail".
    ASSERT_TRUE(ui_.Tap("UniqueSoldierLine0/UniqueSoldierCell2/UniqueSoldierCell2Detail"));
    ASSERT_TRUE(ui_.Tap("PartyChangeSort"));
    EXPECT_EQ(heard_, "detail " + std::to_string(ids_[2]) + " sort ");
    // A new order refills the grid with the party marks given with it.
    std::array<int32_t, 12> forming;
    forming.fill(-1);
    // With every place at -1, soldier 2 loses the mark he had after Open. The list shrinks from
    // three entries to one, so row 1 must be gone as well.
    change_->UpdateContents({EntryOf(ids_[2])}, forming);
    ui_.Frames(1);
    ASSERT_NE(change_->FindRow(0), nullptr);
    EXPECT_EQ(change_->FindRow(0)->currentSoldierData->UniqueId(), ids_[2]);
    EXPECT_FALSE(Shown(change_->FindRow(0)->statObj));
    EXPECT_EQ(change_->FindRow(1), nullptr);
}

TEST_F(UniqueSoldierPartyChangeUITest, TheStatusRowComparesTheTotalLevelsOfTwoSides) {
    // The row is put together by hand under the canvas, which means TearDown destroys it too. Its
    // icons have to be wired before UpdateStatusUI is called.
    auto* go = engine::GameObject::Create("Dif", canvas_->transform());
    auto* dif = go->AddComponent<UniqueSoldierPartyStatusDifUI>();
    const auto icon = [&](const char* name) {
        auto* child = engine::GameObject::Create(name, go->transform());
        auto* rank = child->AddComponent<EvalRankIconUI>();
        rank->icon = child->AddComponent<engine::Image>();
        return rank;
    };
    dif->oldIcon = icon("Old");
    dif->newIcon = icon("New");
    UniqueSoldierData* soldier = Load(ids_[1]);
    ASSERT_NE(soldier, nullptr);
    soldier->uniqueStatus.SetLevel(BattleStatusType::Hp, 35);
    // A total of zero would hide the rank, so the shown flags below mean something only if this
    // holds.
    ASSERT_NE(soldier->uniqueStatus.GetTotalLevel(BattleStatusType::Hp), 0.0f);
    struct Case {
        const UniqueSoldierData *before, *after;
        bool oldShown, newShown;
    };
    // A missing soldier hides the rank on his side, and the same soldier on both sides shows both.
    for (const Case& c : {Case{nullptr, soldier, false, true}, Case{soldier, nullptr, true, false},
                          Case{soldier, soldier, true, true}}) {
        UniqueSoldierPartyChangeUI::UpdateStatusUI(*dif, BattleStatusType::Hp, c.before, c.after);
        EXPECT_EQ(dif->oldIcon->gameObject()->activeSelf(), c.oldShown);
        EXPECT_EQ(dif->newIcon->gameObject()->activeSelf(), c.newShown);
    }
    // Reads what the last case left behind, where the soldier with Hp level 35 is on the after
    // side.
    EXPECT_EQ(dif->newIcon->rank, EvalRankType::D);
}

// The change screen's grid clips its cells' figures (its order + 1) like the list's, with the
// order of the screen it shows at, and leaves the order above them alone.
TEST_F(UniqueSoldierPartyChangeUITest, TheGridsMasksClipTheCellsFiguresToTheGrid) {
    Open();
    // Taken after Open, because the expected orders are relative to the one the screen is shown
    // at.
    const int s = change_->SortingOrder();
    engine::Vector3 c[4];
    change_->loopScrollUI->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    const std::vector<const engine::SpriteMask*> masks = {change_->upperMask, change_->footerMask};
    engine::Renderer::SortingKey key;
    key.order = s + 1;
    // Both masks are passed together, and the resulting clip must match the grid's rectangle, with
    // c[0] giving the lower bounds and c[2] the upper ones.
    const std::optional<engine::Rect> clip = engine::SpriteMask::ClipFor(key, masks);
    ASSERT_TRUE(clip.has_value());
    EXPECT_NEAR(clip->xMin(), c[0].x, 0.01f);
    EXPECT_NEAR(clip->yMin(), c[0].y, 0.01f);
    EXPECT_NEAR(clip->xMax(), c[2].x, 0.01f);
    EXPECT_NEAR(clip->yMax(), c[2].y, 0.01f);
    // With a screen order of 10, order 11 is clipped and order 12 is not.
    key.order = s + 2;
    EXPECT_FALSE(engine::SpriteMask::ClipFor(key, masks).has_value());
}

}  // namespace
}  // namespace solvane::testing_soldiers
