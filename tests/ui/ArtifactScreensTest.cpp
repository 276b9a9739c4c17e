// The artifact collection, its filter panel driven by taps, and the artifact detail.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "common/WidgetDriver.h"
#include "common/game/TempSaveFolder.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/LocalizationTable.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterManager.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/dialogs/ArtifactScreens.h"
#include "screens/dialogs/DeadPartsCollectionUI.h"

namespace {

using namespace solvane;

// Drives the artifact screens with taps on named widgets, against a small hand-made table and a
// save that owns two of its rows. SetUp loads the texts, hands the save and the table to Mgr, and
// only then builds the screens around one shared filter_. A tapped toggle writes its state into
// that filter, and the list turns the filtered rows into the dictionary that Listed() reads back.
// Most tests let about 20 frames pass after a screen opens or closes before they look at it or tap
// again.
class ArtifactScreensTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The scene load that makes the texts clears the scene: everything else comes after.
        auto texts = std::make_shared<LocalizationTable>();
        // The placeholders are filled by position, and the -zero row leaves out {0}, so a level of
        // 0 reads as a dash.
        for (auto [key, en] :
             {std::pair{"max-level-unit", "Lv{0}/{1}"}, std::pair{"max-level-unit-zero", "Lv-/{1}"},
              std::pair{"artifact-unknown-name", "???"},
              std::pair{"artifact-unknown-desc", "Not found yet"},
              std::pair{"artifact-size-and-rate", "{0}/{1} ({2:F2}%)"},
              std::pair{"chest-artifact-annotation", "From chests"},
              std::pair{"r-name-a", "Alpha"}}) {
            LocalizationData row;
            row.key = key;
            row.en = en;
            texts->rows.push_back(row);
        }
        // Filled in by the scene's builder below, so it is used only after the scene has been
        // loaded and a frame has run.
        LocalizationManager* local = nullptr;
        engine::SceneManager::RegisterScene("Boot", [&] {
            local = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
            local->tables = {texts};
        });
        engine::SceneManager::LoadScene("Boot");
        Frame();
        local->SetLanguage("en");
        Mgr::SetLocal(local);
        engine::Screen::SetDeviceSize(720, 1280);
        MakeEventSystem();
        save_ = std::make_unique<SaveManager>();
        Mgr::SetSave(save_.get());
        save_->OnGameStart();
        // Table order mixes owned and unowned rows, so "owned first" shows.
        artifacts_ = {
            Artifact("c", 3, RarityType::Legend, ArtifactFilterRouteType::Normal),
            Artifact("a", 1, RarityType::Rare, ArtifactFilterRouteType::Normal),
            Artifact("e", 5, RarityType::Rare, ArtifactFilterRouteType::Hard,
                     ItemVisibleType::HiddenIfNotOwned),
            Artifact("b", 2, RarityType::God, ArtifactFilterRouteType::Hard),
            Artifact("d", 4, RarityType::God, ArtifactFilterRouteType::Hard),
        };
        // The master lists keep pointers into artifacts_, so the vector is filled completely first
        // and must not grow or be reassigned while they are in use.
        for (const ArtifactMaster& a : artifacts_) master_.chestArtifacts.push_back(&a);
        master_.allArtifacts = master_.chestArtifacts;
        Mgr::SetMaster(&master_);
        // Indices follow the table order above, not the shown order: 1 is a and 3 is b. The last
        // argument is the maximum level, so b at 5 of 5 is complete while a at 2 of 5 is merely
        // owned.
        play().AddArtifact(artifacts_[1].rewardId, 2, 5);  // a, level 2
        play().AddArtifact(artifacts_[3].rewardId, 5, 5);  // b, completed

        canvas_ = MakeCanvas("root");
        screens_ = BuildArtifactScreens(canvas_->transform(), &filter_);
        filter_.Setup(nullptr);
        Frame();
    }
    // Takes back the pointers Mgr was given before the save manager and the fixture's own tables
    // go away.
    void TearDown() override {
        Mgr::SetLocal(nullptr);
        Mgr::SetMaster(nullptr);
        Mgr::SetSave(nullptr);
        save_.reset();
    }

    // The index makes each reward id distinct, and all rows share a maximum level of 5. Rows are
    // visible unless the caller says otherwise, which is done for e alone.
    static ArtifactMaster Artifact(const char* key, int index, RarityType rarity,
                                   ArtifactFilterRouteType route,
                                   ItemVisibleType visible = ItemVisibleType::AlwaysVisible) {
        ArtifactMaster m;
        m.key = key;
        m.rewardId = 301000000 + index;
        m.maxLevel = 5;
        m.rarityType = rarity;
        m.filterRouteType = route;
        m.visibleType = visible;
        return m;
    }
    PlayData& play() { return save_->Get<PlayData>(SaveRecordSlot::play); }

    // The keys of the listed artifacts with their counts, in list order.
    std::string Listed() const {
        std::string out;
        // Unowned rows are written with a count of 0, so an unfiltered list reads "a2 b5 c0 d0".
        // The space goes in front of every entry but the first.
        for (const auto& [artifact, count] : screens_.list->rowIdxToArtifactDictionary)
            out += (out.empty() ? "" : " ") + artifact->key + std::to_string(count);
        return out;
    }
    // Opens the list, taps the filter's toggles by name, closes the filter.
    void Filter(const std::vector<std::string>& toggles) {
        // The list must be showing already, since this tap has to land on its filter button.
        ASSERT_TRUE(ui_.Tap("ArtifactFilterButton"));
        // Gives the panel time to open before its toggles are tapped.
        ui_.Frames(20);
        ASSERT_TRUE(screens_.filter->IsShown());
        for (const std::string& name : toggles) ASSERT_TRUE(ui_.Tap(name)) << name;
        ASSERT_TRUE(ui_.Tap("ArtifactFilterClose"));
        ui_.Frames(20);
    }

    // Declared before save_, so it is made first and destroyed last.
    solvane::testing::TempSaveFolder folder_{"solvane-artifacts-"};
    std::unique_ptr<SaveManager> save_;
    MasterManager master_;
    std::vector<ArtifactMaster> artifacts_;
    UseCase_ArtifactFilter filter_;
    engine::Canvas* canvas_ = nullptr;
    ArtifactScreens screens_;
    solvane::testing::WidgetDriver ui_;
};

TEST_F(ArtifactScreensTest, TheListShowsOwnedFirstAndTheTogglesNarrowIt) {
    struct Case {
        std::vector<std::string> toggles;
        const char* listed;
    };
    // Toggles of one group add up, while groups narrow each other. The two rarity toggles keep a,
    // which is Rare, and b and d, which are God, but drop the Legend c; the hard-mode toggle then
    // drops a, which is Normal. Completed and any together keep both owned rows. Row e is hidden
    // while not owned, so no case lists it.
    const std::vector<Case> cases = {
        {{}, "a2 b5 c0 d0"},
        {{"count0Toggle"}, "c0 d0"},
        {{"rair3Toggle", "rair6Toggle"}, "a2 b5 d0"},
        {{"rair3Toggle", "rair6Toggle", "modeHardToggle"}, "b5 d0"},
        {{"countCompletedToggle", "countAnyToggle"}, "a2 b5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed);
        screens_.list->Show();
        ui_.Frames(20);
        Filter(c.toggles);
        EXPECT_EQ(Listed(), c.listed);
        // The owned count and the total ignore the filter; the hidden unowned one counts in
        // neither.
        EXPECT_EQ(screens_.list->ownedCount, 2);
        EXPECT_EQ(screens_.list->totalCount, 4);
        // Two owned of four visible gives 50, printed with two decimals by the F2 in the text row.
        EXPECT_EQ(screens_.list->completeRateTextUI->text(), "2/4 (50.00%)");
        // Closing resets the filter: the next opening starts unfiltered.
        screens_.list->Hide();
        ui_.Frames(20);
        // Read while the list is hidden: the rows are already rebuilt without a second Show.
        EXPECT_EQ(Listed(), "a2 b5 c0 d0");
        // The widgets must go back too, or the panel would show a choice that the list no longer
        // follows.
        EXPECT_TRUE(screens_.filter->countOffToggle->isOn());
        EXPECT_FALSE(screens_.filter->rair3Toggle->isOn());
    }
    EXPECT_FLOAT_EQ(ArtifactUI::CompleteRate(0, 0), 0.0f) << "no visible artifact: no division";
}

// The list's remains button opens the body-part collection above it; closing the collection
// leaves the list where it was.
TEST_F(ArtifactScreensTest, TheRemainsButtonOpensTheBodyPartCollectionAboveTheList) {
    // Built after the list, which therefore cannot have known it from SetUp and must have it by
    // the time the button is tapped.
    DeadPartsCollectionUI* collection = BuildDeadPartsCollectionUI(canvas_->transform());
    ASSERT_NE(collection, nullptr);
    play().AddArtifact(SolvaneConst::DeadPartStartId + 3, 1, 1);
    screens_.list->Show();
    ui_.Frames(20);
    ASSERT_TRUE(ui_.Tap("ArtifactPartsButton"));
    ui_.Frames(20);
    EXPECT_TRUE(collection->IsShown());
    EXPECT_EQ(screens_.list->partsCollectionUI, collection);
    // The save also owns the artifacts a and b, but the body part added above is the only one
    // counted.
    EXPECT_EQ(collection->ownedCount, 1);
    // There is an icon for each part whether or not it is owned: 31 icons with a single part
    // found.
    EXPECT_EQ(collection->icons.size(), 31u);
    ASSERT_TRUE(ui_.Tap("DeadPartsClose")) << "the collection is drawn above the list";
    ui_.Frames(20);
    EXPECT_FALSE(collection->IsShown());
    EXPECT_TRUE(screens_.list->IsShown());
}

TEST_F(ArtifactScreensTest, TheListedRowsShowTheirLevelAndAnUnownedOneIsUnknown) {
    screens_.list->Show();
    ui_.Frames(20);
    // Rows follow the listed order "a2 b5 c0 d0", so row 0 is the owned a and row 2 the unowned c.
    engine::GameObject* first = ui_.Find("ArtifactRow0");
    engine::GameObject* third = ui_.Find("ArtifactRow2");
    ASSERT_TRUE(first && third);
    auto* owned = first->GetComponent<ArtifactRowUI>();
    auto* unknown = third->GetComponent<ArtifactRowUI>();
    // Compares addresses: the row shows the fixture's own table entry and not a copy of it.
    EXPECT_EQ(owned->master, &artifacts_[1]);
    EXPECT_EQ(owned->nameText->text(), "Alpha");
    EXPECT_EQ(owned->lvText->text(), "Lv2/5");
    EXPECT_EQ(unknown->nameText->text(), "???");
    EXPECT_EQ(unknown->descText->text(), "Not found yet");
    EXPECT_EQ(unknown->lvText->text(), "Lv-/5");
}

TEST_F(ArtifactScreensTest, TogglesFlipOnlyTheWaysTheyMayAndAFailingListenerIsDropped) {
    ArtifactFilterUI& panel = *screens_.filter;
    panel.Show();
    ui_.Frames(20);
    // The off toggle stands for "everything": tapping it while on keeps it on.
    ASSERT_TRUE(ui_.Tap("rairOffToggle"));
    EXPECT_TRUE(panel.rairOffToggle->isOn());
    // Any other toggle turns the group's off toggle off, and the off toggle clears the group.
    ASSERT_TRUE(ui_.Tap("rair4Toggle"));
    EXPECT_TRUE(panel.rair4Toggle->isOn());
    EXPECT_FALSE(panel.rairOffToggle->isOn());
    // The panel and the filter data are checked side by side, because the list is narrowed by the
    // data and not by the widgets.
    EXPECT_TRUE(filter_.filterData.rair4Toggle);
    ASSERT_TRUE(ui_.Tap("rairOffToggle"));
    EXPECT_FALSE(panel.rair4Toggle->isOn());
    EXPECT_FALSE(filter_.filterData.rair4Toggle);
    // The tint has to follow the state even when a toggle is cleared by its group and not by its
    // own tap.
    EXPECT_EQ(panel.rair4Toggle->_graphics[0]->color(), ArtifactFilterUIToggle::kOffTint);
    EXPECT_EQ(panel.rairOffToggle->_graphics[0]->color(), ArtifactFilterUIToggle::kOnTint);

    // A reset sets the states without telling the listeners.
    int told = 0;
    panel.modeHardToggle->Subscribe([&told](bool) { ++told; });
    ASSERT_TRUE(ui_.Tap("modeHardToggle"));
    EXPECT_EQ(told, 1);
    panel.ResetToggle();
    // The reset turned this toggle from on to off, yet the count stays at the 1 from the tap.
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(panel.modeHardToggle->isOn());
    EXPECT_TRUE(panel.modeOffToggle->isOn());

    // A listener that throws is logged and takes every listener of its toggle with it.
    ArtifactFilterUIToggle& toggle = *panel.targetArcherToggle;
    toggle.Subscribe([](bool) { throw std::runtime_error("broken listener"); });
    const std::size_t before = toggle.listenerCount();
    // At least one listener besides the throwing one must exist, or a count of 0 afterwards would
    // not show that the others were dropped with it.
    ASSERT_GE(before, 2u);
    engine::LogCapture capture;
    ASSERT_TRUE(ui_.Tap("targetArcherToggle"));
    EXPECT_EQ(toggle.listenerCount(), 0u);
    bool logged = false;
    for (const auto& line : capture.Lines())
        logged = logged || line.text.find("broken listener") != std::string::npos;
    EXPECT_TRUE(logged);
    ASSERT_TRUE(ui_.Tap("targetArcherToggle"));  // nobody left to fail
    // The first tap turned the toggle on despite the exception, and this second one turns it off
    // again, so the state flips even with no listeners.
    EXPECT_FALSE(toggle.isOn());
}

// The detail of an artifact the player never found reads level 0 in its name line; a level
// given (an ability icon's) is shown instead.
TEST_F(ArtifactScreensTest, AnUnownedArtifactsDetailShowsLevelZeroAndTheChestNote) {
    // Uses the loaded tables instead of the five hand-made rows. They live in this function, and
    // so does the artifact reference taken from them below.
    MasterManager tables;
    tables.LoadTables();
    Mgr::SetMaster(&tables);
    tables.Load();
    ASSERT_FALSE(tables.chestArtifacts.empty());
    const ArtifactMaster& artifact = *tables.chestArtifacts.front();
    // The case rests on an artifact the save does not hold, so this is made certain before the
    // dash is expected.
    ASSERT_EQ(play().GetSize(artifact.rewardId), 0);
    ASSERT_EQ(Screens::Find<IArtifactDetailUI>(), screens_.detail);
    const std::string maxLevel = std::to_string(artifact.maxLevel);

    // No level given means the owned count is used, here 0, and so the text with the dash is
    // chosen.
    screens_.detail->UpdateUI(artifact.rewardId, std::nullopt);
    EXPECT_EQ(screens_.detail->nameTextUI->text(), artifact.name() + " Lv-/" + maxLevel);
    EXPECT_EQ(screens_.detail->annotationTextUI->text(), "From chests");
    screens_.detail->UpdateUI(artifact.rewardId, 3);
    EXPECT_EQ(screens_.detail->nameTextUI->text(), artifact.name() + " Lv3/" + maxLevel);
    // An unknown id changes nothing.
    screens_.detail->UpdateUI(-5, std::nullopt);
    EXPECT_EQ(screens_.detail->nameTextUI->text(), artifact.name() + " Lv3/" + maxLevel);
    // Mgr must stop pointing at tables before it is destroyed at the end of this function, and
    // TearDown runs only after that.
    Mgr::SetMaster(&master_);
}

}  // namespace
