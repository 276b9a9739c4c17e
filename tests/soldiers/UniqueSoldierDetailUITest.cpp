// A soldier's detail over the soldiers' fixture, pressed by name: what a candidate and an owned
// soldier show on the status tab, the rank-up look, the single-target soldier's area range, the
// rank gauges, the ability list's rows and reset row, the menu and background taps, and a
// standing picture that cannot be loaded.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "SoldiersFixture.h"
#include "app/screens/Screens.h"
#include "common/WidgetDriver.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/LocalizationTable.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/StoryViews.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/UniqueSoldierTemplateTable.h"
#include "presentation/CharaAnimation.h"
#include "save/ConfigData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "screens/soldiers/UniqueSoldierBaseDetailUI.h"
#include "screens/soldiers/UniqueSoldierDetailUI.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "screens/units/UnitPopupsUI.h"
#include "soldiers/SoldierAbilityLogic.h"
#include "soldiers/UniqueLevelLogic.h"
#include "soldiers/UniquePlayerParams.h"
#include "story/talk/TalkUI.h"
#include "ui/CostButtons.h"
#include "ui/DetailIcons.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"
#include "ui/ParameterDetailUI.h"

namespace solvane::testing_soldiers {
namespace {

using testing::WidgetDriver;

// A loader whose every picture is damaged.
struct ThrowingLoader : IStoryCharaViewLoader {
    // Counts the call before it throws, so a failed load is still counted and a test can tell one
    // attempt from two.
    IStoryCharaView* LoadView(const std::string& path, StoryCharaViewKind) override {
        ++loads;
        throw std::runtime_error("bad picture " + path);
    }
    int loads = 0;
};

// Builds the screen on a real widget tree with one saved soldier of master row 2, who holds the
// first three abilities of the table. Tests change that soldier or its master row and then call
// Open, which fills the widgets from the changed data.
class UniqueSoldierDetailUITest : public SoldiersTest {
protected:
    // Two abilities of a kind's own.
    void AddRows(MasterManager& m) override {
        // The ids are kept in ownIds_, so a test can name these rows without knowing where they
        // stand in the table. The MasterUnique group sets them apart: the kind detail shows them
        // and skips the ability of row 0.
        for (int32_t i = 0; i < 2; ++i) {
            UniqueSoldierAbilityMaster row;
            row.key = "own" + std::to_string(i);
            row.rewardId = UniqueSoldierAbilityMaster::ToRewardId(200 + i);
            row.rewardType = RewardType::UniqueSoldierAbility;
            row.choseGroupType = UniqueAbilityChooseType::MasterUnique;
            row.maxLevel = 5;
            m.uniqueSoldierAbilityTable.rows.push_back(row);
            ownIds_.push_back(row.rewardId);
        }
    }
    void SetUp() override {
        SoldiersTest::SetUp();
        engine::Screen::SetResolution(720, 1280, false);
        // The two captions read as their keys; other texts are empty.
        auto* localObject = engine::GameObject::Create("Local");
        // Kept inactive while its component is added and its tables are filled in, so it first
        // becomes active with the table in place. Setup and SetLanguage follow, and it is handed
        // to the global manager after that.
        localObject->SetActive(false);
        auto* local = localObject->AddComponent<LocalizationManager>();
        auto table = std::make_shared<LocalizationTable>();
        for (const char* key : {"btn-reinforce", "btn-reinforce-2"}) {
            LocalizationData row;
            row.key = key;
            row.en = key;
            table->rows.push_back(row);
        }
        // How a not-found ability is found.
        for (const auto& [key, en] :
             {std::pair<const char*, const char*>{"ability-found-condition", "To find: "},
              {"ability-cond-Lv", "Reach Lv.{0}"}}) {
            LocalizationData row;
            row.key = key;
            row.en = en;
            table->rows.push_back(row);
        }
        local->tables = {table};
        localObject->SetActive(true);
        local->Setup();
        local->SetLanguage("en");
        Mgr::SetLocal(local);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* canvasObject = engine::GameObject::Create("SolvaneUI");
        canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        canvasObject->AddComponent<engine::Canvas>();
        canvas_ = canvasObject;
        detail_ = BuildUniqueSoldierDetailUI(canvasObject->transform());
        ASSERT_NE(detail_, nullptr);
        ASSERT_EQ(Screens::Find<IUniqueSoldierDetailUI>(), detail_);
        IUniqueSoldierDetailUI::Callbacks c;
        // The callbacks add their words with a trailing space to heard_, so a single string
        // comparison checks which calls came, in what order and how often.
        c.onStatusReinforce = [this](BattleStatusType t) {
            heard_ += "reinforce " + EnumName(t) + " ";
        };
        c.onFavorite = [this](bool on) { heard_ += on ? "favourite " : "plain "; };
        c.onHidden = [this] { heard_ += "hidden "; };
        detail_->Setup(std::move(c));
        // From here on the id is the one the index gives back, not the -1 the record was made
        // with. soldier_ then points at the record loaded for that id, and the screen and the
        // tests work on that same object.
        UniqueSoldierData soldier(-1);
        soldier.SetMaster(Master(2));
        soldier.SetAge(BigInteger(20));
        for (std::size_t a = 0; a < 3; ++a)
            soldier.acquiredAbilityIds.push_back(
                CryptoInt(master().uniqueSoldierAbilityTable.rows[a].rewardId));
        const int32_t id = index().AddUniqueSoldierAndSave(soldier).UniqueId();
        ASSERT_TRUE(index().TryLoadSoldierData(id, soldier_));
    }
    // The loader goes first: a test's loader is a local of the test body and is already gone here,
    // so nothing may reach it while the canvas is taken down. Destroying the canvas at once takes
    // the screen with it, and the lookup right after must find nothing.
    void TearDown() override {
        StoryCharaViews::SetLoader(nullptr);
        Mgr::SetLocal(nullptr);
        engine::Object::DestroyImmediate(canvas_);
        EXPECT_EQ(Screens::Find<IUniqueSoldierDetailUI>(), nullptr);
        SoldiersTest::TearDown();
    }
    UniqueSoldierIndexData& index() {
        return manager().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    }
    // Passes no party parameters, so the soldier's own levels are shown; a test for a party member
    // calls UpdateUI itself. The frames let the opening run before anything is pressed.
    void Open(bool candidate) {
        detail_->UpdateUI(*soldier_, nullptr, candidate, &reset_, 300);
        detail_->Show();
        ui_.Frames(2);
    }
    UniqueSoldierAbilityBasicStatusRowUI* Row(BattleStatusType type) {
        return detail_->statusUI->GetBasicRowUI(type);
    }
    // False when a parent is off, even if the object's own flag is on, so it suits panels that go
    // with the menu. A null object counts as not shown.
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // Reads just the object's own flag. The status rows need this, because a freshly opened screen
    // stands on the overview tab and rows on another tab would read as hidden whatever their
    // state.
    static bool ShownSelf(const engine::GameObject* go) { return go && go->activeSelf(); }

    engine::GameObject* canvas_ = nullptr;
    UniqueSoldierDetailUI* detail_ = nullptr;
    UniqueSoldierData* soldier_ = nullptr;
    ResetAbilityMaster reset_;
    std::vector<int32_t> ownIds_;
    std::string heard_;
    WidgetDriver ui_;
};

TEST_F(UniqueSoldierDetailUITest, ACandidateShowsValuesAndRanksButNoButtonBadgeOrReset) {
    struct Case {
        bool candidate;
        bool buttons, resetRow, badge;
    };
    // Points to spend are what lights the badges, so both cases start with some: the candidate
    // must then lack its badge for being a candidate, not for want of points.
    soldier_->uniqueStatus.point = 5;
    for (const Case& c : {Case{true, false, false, false}, Case{false, true, true, true}}) {
        SCOPED_TRACE(c.candidate ? "candidate" : "owned");
        Open(c.candidate);
        // Walks the status values 0 to 10. The range row of this single-target soldier has its
        // button off, yet the button's badge is still expected on when owned, because ShownSelf
        // reads the badge's own flag and not that of the button.
        for (int s = 0; s < 11; ++s) {
            const auto type = static_cast<BattleStatusType>(s);
            SCOPED_TRACE(EnumName(type));
            UniqueSoldierAbilityBasicStatusRowUI* row = Row(type);
            ASSERT_NE(row, nullptr);
            EXPECT_NE(row->evalRankIconUI->rank, EvalRankType::None);
            // A single-target soldier never reinforces its area range.
            const bool button = c.buttons && type != BattleStatusType::MultipleRange;
            EXPECT_EQ(ShownSelf(row->costButton->gameObject()), button);
            EXPECT_EQ(ShownSelf(row->costButton->badge), c.badge);
        }
        const float hp = soldier_->uniqueStatus.GetTotalLevel(BattleStatusType::Hp);
        EXPECT_EQ(Row(BattleStatusType::Hp)->statusValueText->text(),
                  BigInteger(UniqueLevelLogic::CalcBasicStatusValue(BattleStatusType::Hp, hp))
                      .ToReadableString());
        EXPECT_EQ(ShownSelf(detail_->statusUI->statusResetRow), c.resetRow);
        EXPECT_EQ(ShownSelf(detail_->badges[1]), c.badge);
        EXPECT_FALSE(ShownSelf(detail_->badges[0]));
        EXPECT_FALSE(ShownSelf(detail_->statusToggle)) << "outside the party: master figures";
        detail_->Hide();
        ui_.Frames(2);
    }
    // Without points the owned soldier has no badge.
    soldier_->uniqueStatus.point = 0;
    Open(false);
    EXPECT_FALSE(ShownSelf(detail_->badges[1]));
    EXPECT_FALSE(ShownSelf(Row(BattleStatusType::Hp)->costButton->badge));
}

TEST_F(UniqueSoldierDetailUITest, TheRankUpLookTheAreaRangeAndTheGaugesFollowTheLevel) {
    struct Case {
        float level;
        bool rankUp;
        float front, back;
    };
    // A lap of the gauge is ten levels. The front bar is the part of the current lap and the back
    // bar is full once a lap is complete: 19.99 leaves 9.99 of 10, so 0.999 over a full back; 5
    // gives 0.5 over an empty back; 35 gives 0.5 over a full one. The rank-up look comes close to
    // the end of a lap: 19.99 has it, 18.99 does not.
    const Case cases[] = {{19.99f, true, 0.999f, 1},
                          {18.99f, false, 0.899f, 1},
                          {5, false, 0.5f, 0},
                          {35, false, 0.5f, 1}};
    soldier_->uniqueStatus.point = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        soldier_->uniqueStatus.SetLevel(BattleStatusType::Hp, c.level);
        Open(false);
        UniqueSoldierAbilityBasicStatusRowUI* row = Row(BattleStatusType::Hp);
        EXPECT_EQ(row->isRankUpLook(), c.rankUp);
        EXPECT_EQ(row->costButton->text->text(), c.rankUp ? "btn-reinforce-2" : "btn-reinforce");
        EXPECT_EQ(row->costButton->currentColor, c.rankUp ? 2 : 0);
        EXPECT_NEAR(row->fillBarImage->fillAmount(), c.front, 0.002f);
        EXPECT_FLOAT_EQ(row->fillBarBgImage->fillAmount(), c.back);
        detail_->Hide();
        ui_.Frames(2);
    }
    // A soldier that hits several targets has its area range button.
    master().uniquePlayerTable.rows[2].attackTargetType = AttackTargetType::Multiple;
    Open(false);
    EXPECT_TRUE(ShownSelf(Row(BattleStatusType::MultipleRange)->costButton->gameObject()));
    // The reinforce press reaches the use case by name, a status outside the eleven is refused.
    heard_.clear();
    ASSERT_TRUE(ui_.Tap("DetailTab1"));
    ASSERT_TRUE(ui_.Tap("DetailStatusRow1Cost"));
    EXPECT_EQ(heard_, "reinforce Atk ");
    // The valid values end at 10, so 11 is the first beyond them. It must throw, not reach past
    // the eleven rows.
    EXPECT_THROW(detail_->statusUI->UpdateBasicRowUI(*soldier_, static_cast<BattleStatusType>(11),
                                                     soldier_->Master(), false),
                 std::out_of_range);
}

TEST_F(UniqueSoldierDetailUITest, TheAbilityListHasTheResetRowOnlyForAnOwnedSoldier) {
    struct Case {
        bool candidate;
        AbilityStatusType status;
        int32_t rows;
    };
    // The count comes from the soldier, not from a fixed number. It must be above zero, or the
    // listed cases would equal the hidden ones and prove nothing.
    const std::size_t abilities = soldier_->GetCapableAbilities().size();
    ASSERT_GT(abilities, 0u);
    const auto listed = static_cast<int32_t>(abilities);
    // An ability takes a row unless its status is Hidden; NotFound still takes one. An owned
    // soldier gets the reset row after them: with n abilities the list has n + 1 rows and the
    // reset row's index is n, and with every ability hidden it has one row at index 0. A candidate
    // has no such row and its index is -1.
    const Case cases[] = {
        {false, AbilityStatusType::Hidden, 1},
        {true, AbilityStatusType::Hidden, 0},
        {false, AbilityStatusType::CanLevelUp, listed + 1},
        {true, AbilityStatusType::NotFound, listed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.candidate) + " " +
                     std::to_string(static_cast<int>(c.status)));
        // The check is swapped for one that gives the same status for any ability. It takes the
        // status by value, since the function stays in the widget after this turn of the loop
        // ends.
        const AbilityStatusType status = c.status;
        detail_->abilityUI->checkFound = [status](const ISoldierAbility&,
                                                  const PlayerParamMasterBase&, ISoldierData&,
                                                  int32_t) { return status; };
        Open(c.candidate);
        EXPECT_EQ(detail_->abilityUI->RowCount(), c.rows);
        EXPECT_EQ(detail_->abilityUI->resetPickRowIndex, c.candidate ? -1 : c.rows - 1);
        detail_->Hide();
        ui_.Frames(2);
    }
}

TEST_F(UniqueSoldierDetailUITest, ANotFoundAbilityRowTellsHowTheSoldierFindsIt) {
    // Changes the whole table, so the text of list row 0 is known whichever ability lands there.
    for (UniqueSoldierAbilityMaster& row : master().uniqueSoldierAbilityTable.rows) {
        row.foundCondType = AbilityFoundCondType::Lv;
        row.foundCondValue = 30;
    }
    detail_->abilityUI->checkFound = [](const ISoldierAbility&, const PlayerParamMasterBase&,
                                        ISoldierData&,
                                        int32_t) { return AbilityStatusType::NotFound; };
    Open(false);
    ASSERT_TRUE(ui_.Tap("DetailTab2"));
    ui_.Frames(1);
    engine::GameObject* desc = ui_.Find("AbilityRow0Desc");
    ASSERT_NE(desc, nullptr);
    ASSERT_NE(desc->GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(desc->GetComponent<engine::Text>()->text(), "To find: Reach Lv.30");
}

TEST_F(UniqueSoldierDetailUITest, TheMenuHidesWithItsButtonAndABackgroundTapBringsBoth) {
    Open(false);
    ASSERT_TRUE(ui_.Tap("DetailTab2"));
    EXPECT_TRUE(Shown(detail_->panels[2]));
    EXPECT_FALSE(Shown(detail_->panels[0]));
    // The button hides itself along with the menu, so a tap on the background, the screen's root
    // object, is the way back. Panel 2 must return and not panel 0, so the screen has to remember
    // the tab while the menu is off.
    ASSERT_TRUE(ui_.Tap("DetailCharaShow"));
    EXPECT_FALSE(detail_->isShowInner);
    EXPECT_FALSE(Shown(detail_->charaShowButton->gameObject()));
    EXPECT_FALSE(Shown(detail_->menu));
    ASSERT_TRUE(ui_.Tap("UniqueSoldierDetailUI"));
    EXPECT_TRUE(detail_->isShowInner);
    EXPECT_TRUE(Shown(detail_->charaShowButton->gameObject()));
    EXPECT_TRUE(Shown(detail_->panels[2])) << "the tab shown before comes back";
    // The favourite mark passes the new state; the close hides and reports once.
    ASSERT_TRUE(ui_.Tap("DetailFavorite"));
    ASSERT_TRUE(ui_.Tap("DetailFavorite"));
    ASSERT_TRUE(ui_.Tap("DetailClose"));
    ui_.Frames(2);
    EXPECT_EQ(heard_, "favourite plain hidden ");
}

TEST_F(UniqueSoldierDetailUITest, APartyMembersToggleSwapsComputedAndOwnFiguresKeepingThePicture) {
    soldier_->uniqueStatus.SetLevel(BattleStatusType::Atk, 35);
    const std::string own =
        BigInteger(UniqueLevelLogic::CalcBasicStatusValue(BattleStatusType::Atk, 35))
            .ToReadableString();
    // Outside the party: no toggle, the soldier's own levels.
    Open(false);
    StatusAreaUI* area = detail_->statusAreaUI;
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(ShownSelf(detail_->statusToggle));
    EXPECT_EQ(area->text(StatusAreaUI::Atk), own);
    // The talk status block shows the soldier either way.
    ASSERT_NE(detail_->talkStatusUI, nullptr);
    EXPECT_EQ(detail_->talkStatusUI->name->text(), soldier_->Name());
    detail_->Hide();
    ui_.Frames(2);
    // In the party: the toggle, the place's computed figures first; each tap swaps them.
    UniquePlayerParams params;
    // This figure must differ from the soldier's own; the check below makes sure of it, as a swap
    // between two equal texts could not be seen.
    params.values().atk1 = BigInteger(123456);
    const std::string computed = BigInteger(123456).ToReadableString();
    ASSERT_NE(computed, own);
    detail_->UpdateUI(*soldier_, &params, false, &reset_, 300);
    detail_->Show();
    ui_.Frames(2);
    const int32_t loads = detail_->pictureLoads;
    EXPECT_TRUE(ShownSelf(detail_->statusToggle));
    EXPECT_EQ(area->text(StatusAreaUI::Atk), computed);
    ASSERT_TRUE(ui_.Tap("DetailStatusToggle"));
    EXPECT_EQ(area->text(StatusAreaUI::Atk), own);
    ASSERT_TRUE(ui_.Tap("DetailStatusToggle"));
    EXPECT_EQ(area->text(StatusAreaUI::Atk), computed);
    EXPECT_EQ(detail_->pictureLoads, loads) << "the toggle never loads the picture again";
}

TEST_F(UniqueSoldierDetailUITest, TheOverviewsFigureIdlesOverTheScreenAndGoesWithTheTab) {
    Open(false);
    UniqueSoldierViewUIWithId* figure = detail_->playerViewUI;
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->uniqueId(), soldier_->UniqueId()) << "the soldier itself, not its kind";
    ASSERT_NE(detail_->figureAnimation, nullptr);
    EXPECT_EQ(detail_->figureAnimation->currentAnimType(), CharaAnimType::Idle);
    // Over the screen, its standing picture (+1) and the menu (+2).
    EXPECT_EQ(figure->spriteRenderer->sortingOrder(), detail_->SortingOrder() + 3);
    detail_->UpdateSoldierLayer(7);
    EXPECT_EQ(figure->spriteRenderer->sortingOrder(), 7);
    // It stands only on the overview, and goes with the menu.
    const auto drawn = [&] { return figure->gameObject()->activeInHierarchy(); };
    EXPECT_TRUE(drawn());
    ASSERT_TRUE(ui_.Tap("DetailTab1"));
    EXPECT_FALSE(drawn());
    ASSERT_TRUE(ui_.Tap("DetailTab0"));
    EXPECT_TRUE(drawn());
    ASSERT_TRUE(ui_.Tap("DetailCharaShow"));
    EXPECT_FALSE(drawn());
    ASSERT_TRUE(ui_.Tap("UniqueSoldierDetailUI"));
    EXPECT_TRUE(drawn());
    // A level-up cheer plays the attack once, then idles again.
    detail_->PlayLevelUp();
    EXPECT_EQ(detail_->figureAnimation->currentAnimType(), CharaAnimType::Attack);
}

TEST_F(UniqueSoldierDetailUITest, TheAttributePanelShowsTheKindsOrThePartyPlacesAttributes) {
    UniquePlayerParamMaster& kind = master().uniquePlayerTable.rows[2];
    kind.attr = AttrType::Physics;
    kind.flightType = AttrType::None;
    Open(false);
    AttrStatusPanel* panel = detail_->selfAttrPanel;
    ASSERT_NE(panel, nullptr);
    // The panel has two cells even for one attribute; the second is hidden, not removed, so cell 0
    // is the attribute and cell 1 the flight type.
    ASSERT_EQ(panel->cells.size(), 2u);
    EXPECT_EQ(panel->cells[0]->attrType, AttrType::Physics);
    EXPECT_TRUE(ShownSelf(panel->cells[0]->gameObject()));
    EXPECT_FALSE(ShownSelf(panel->cells[1]->gameObject())) << "no flight type, no second cell";
    detail_->Hide();
    ui_.Frames(2);
    // A party member: its place's computed row gives the type and both attributes.
    UniquePlayerParamMaster placed = kind;
    // placed is a copy, so the table's row keeps Physics and None, and Magic and Flight can come
    // just from params.master. It is declared ahead of params, which points at it, and so outlives
    // it.
    placed.type = FighterType::Archer;
    placed.attr = AttrType::Magic;
    placed.flightType = AttrType::Flight;
    UniquePlayerParams params;
    params.master = &placed;
    detail_->UpdateUI(*soldier_, &params, false, &reset_, 300);
    detail_->Show();
    ui_.Frames(2);
    EXPECT_EQ(panel->cells[0]->attrType, AttrType::Magic);
    EXPECT_EQ(panel->cells[1]->attrType, AttrType::Flight);
    EXPECT_TRUE(ShownSelf(panel->cells[1]->gameObject()));
    EXPECT_EQ(detail_->fighterTypeText->text(),
              FighterExtensions::LocalizedName(FighterType::Archer));
}

TEST_F(UniqueSoldierDetailUITest, TheMarksAndAttributesOpenTheSharedTooltipWhichGoesWithTheScreen) {
    // The one tooltip, built hidden under the root as the scene builds it.
    ParameterDetailUI* tip = BuildParameterDetailUI(canvas_->transform());
    ASSERT_NE(tip, nullptr);
    engine::GameObject* tipObject = tip->gameObject();
    EXPECT_FALSE(tipObject->activeSelf());
    // The screen was built before any tooltip existed, so the pointer is cleared and the set-up
    // run again to make it search. The search has to find an object that is switched off. The
    // empty callbacks replace the fixture's, so heard_ gets nothing more in this test.
    detail_->detailUI = nullptr;
    detail_->Setup(IUniqueSoldierDetailUI::Callbacks{});
    ASSERT_EQ(detail_->detailUI, tip) << "found hidden at set-up";
    soldier_->SetIsImmortal(true);
    master().uniquePlayerTable.rows[2].attr = AttrType::Physics;
    Open(false);
    // Pressed as the icons' own buttons (a finger lifted elsewhere would close the tooltip).
    struct Case {
        const char* name;
        DetailIconBase* icon;
    };
    AttrStatusPanel* attr = detail_->selfAttrPanel;
    for (const Case& c :
         {Case{"immortal", detail_->immortalIconUI}, Case{"human type", detail_->humanTypeIconUI},
          Case{"attribute cell", attr->cells[0]}, Case{"attribute panel", attr}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.icon, nullptr);
        ASSERT_NE(c.icon->btn, nullptr);
        c.icon->btn->onClick.Invoke();
        EXPECT_TRUE(tip->isShowing);
        // While open the tooltip hangs under the icon pressed, and that is why it must go back to
        // the root on hiding: left there, it would be switched off, or destroyed, with the icon's
        // parents.
        EXPECT_EQ(tip->transform()->parent(), c.icon->transform());
        // Its plate fits the text and takes no touch, so the icon under it stays reachable.
        EXPECT_GT(tip->back->GetComponent<engine::RectTransform>()->sizeDelta().x, 0);
        EXPECT_FALSE(tip->back->raycastTarget());
        EXPECT_FALSE(tip->detailText->raycastTarget());
        c.icon->btn->onClick.Invoke();
        EXPECT_FALSE(tip->isShowing) << "a second tap closes it";
    }
    // Left open, it goes when the screen hides.
    detail_->immortalIconUI->btn->onClick.Invoke();
    ASSERT_TRUE(tip->isShowing);
    detail_->Hide();
    ui_.Frames(2);
    EXPECT_FALSE(tip->isShowing);
    EXPECT_FALSE(tipObject->activeSelf());
    EXPECT_EQ(tip->transform()->parent(), canvas_->transform());
}

TEST_F(UniqueSoldierDetailUITest, AHeldReinforceButtonRepeats) {
    soldier_->uniqueStatus.point = 50;
    Open(false);
    ASSERT_TRUE(ui_.Tap("DetailTab1"));
    MyButton* button = Row(BattleStatusType::Atk)->costButton->button;
    ASSERT_NE(button, nullptr);
    heard_.clear();
    engine::PointerEventData finger;
    // Pressed on the button directly, because a tap by name would lift the finger again. The same
    // pointer data goes down and up, with the hold in between.
    button->OnPointerDown(finger);
    // A second held: past the half-second wait, the screen's tick repeats the press.
    for (int i = 0; i < 60; ++i) {
        ui_.Frames(1);
        detail_->OnUpdate();
    }
    button->OnPointerUp(finger);
    int presses = 0;
    // Counts the reports by searching on from one past the last hit until npos. More than three is
    // asked for, not an exact count, so the repeat interval is left open; a press without repeats
    // could not give so many.
    for (std::size_t at = heard_.find("reinforce Atk"); at != std::string::npos;
         at = heard_.find("reinforce Atk", at + 1))
        ++presses;
    EXPECT_GT(presses, 3);
}

TEST_F(UniqueSoldierDetailUITest, APictureThatCannotLoadIsLoggedOnceAndTheRestWorks) {
    ThrowingLoader loader;
    StoryCharaViews::SetLoader(&loader);
    engine::LogCapture log;
    Open(false);
    const auto style =
        static_cast<int32_t>(manager().Get<ConfigData>(SaveRecordSlot::config).elieArtStyle);
    EXPECT_TRUE(log.Contains("不正な立ち絵 path: " + Master(2).GetStoryCharaViewKey(style)));
    EXPECT_EQ(detail_->nameText->text(), soldier_->Name());
    EXPECT_EQ(detail_->currentCharaView, nullptr);
    detail_->Hide();
    ui_.Frames(2);
    // The same kind again: no second load.
    Open(false);
    // One load over two openings: a kind whose picture failed counts as tried and is not asked for
    // again. The loader counts the calls that reached it, the screen keeps its own count, and the
    // two must agree.
    EXPECT_EQ(loader.loads, 1);
    EXPECT_EQ(detail_->pictureLoads, 1);
}

// --- the kind detail ---

TEST_F(UniqueSoldierDetailUITest, AKindShowsItsTemplatesLevelsAndOwnAbilitiesOrTheEmptyText) {
    UniqueSoldierBaseDetailUI* kind = BuildUniqueSoldierBaseDetailUI(canvas_->transform());
    ASSERT_NE(kind, nullptr);
    ThrowingLoader loader;
    StoryCharaViews::SetLoader(&loader);
    UniqueSoldierData* scratch = kind->soldierData.get();
    // Without a template: the master's levels, no ability icon, the empty text.
    kind->UpdateUI(Master(3), nullptr);
    EXPECT_FLOAT_EQ(kind->soldierData->uniqueStatus.GetTotalLevel(BattleStatusType::Atk), 20);
    EXPECT_EQ(kind->soldierData->MasterIndex(), 3);
    EXPECT_TRUE(kind->abilityEmptyText->activeSelf());
    for (ItemIconUI* icon : kind->abilityUIs) EXPECT_FALSE(icon->gameObject()->activeSelf());
    // A template: its levels above 0 win, its own abilities fill the icons in order, other kinds
    // of ability are skipped.
    UniqueSoldierTemplate fixed;
    fixed.masterIndex = 3;
    // Eleven levels, indexed by status value. Just index 1, Atk, is raised above 0, so Atk becomes
    // 33 and Hp, given as 0, keeps the master's 20.
    fixed.initialStatusLevels.assign(11, 0.0f);
    fixed.initialStatusLevels[1] = 33;
    fixed.abilityIds = {master().uniqueSoldierAbilityTable.rows[0].rewardId, ownIds_[1],
                        ownIds_[0]};
    kind->UpdateUI(Master(3), &fixed);
    EXPECT_FLOAT_EQ(kind->soldierData->uniqueStatus.GetTotalLevel(BattleStatusType::Atk), 33);
    EXPECT_FLOAT_EQ(kind->soldierData->uniqueStatus.GetTotalLevel(BattleStatusType::Hp), 20);
    EXPECT_FALSE(kind->abilityEmptyText->activeSelf());
    ASSERT_GE(kind->abilityUIs.size(), 3u);
    EXPECT_TRUE(kind->abilityUIs[0]->gameObject()->activeSelf());
    // The template lists row 0's ability, then ownIds_[1], then ownIds_[0]. The first is not a
    // MasterUnique one and leaves no gap, so icon 0 takes ownIds_[1] and icon 1 ownIds_[0]; the
    // reversed ids show that the template's order counts, not the table's.
    EXPECT_EQ(kind->abilityUIs[0]->reward->rewardId, ownIds_[1]);
    EXPECT_EQ(kind->abilityUIs[1]->reward->rewardId, ownIds_[0]);
    EXPECT_FALSE(kind->abilityUIs[2]->gameObject()->activeSelf());
    // One scratch record for every kind, one picture load per kind.
    kind->UpdateUI(Master(4), nullptr);
    kind->UpdateUI(Master(3), nullptr);
    EXPECT_EQ(kind->soldierData.get(), scratch);
    // Kind 3 was filled in three times and kind 4 once, yet the loader was called twice, though it
    // threw both times. Going from 3 to 4 and back to 3 adds no load, so more than the last kind
    // is remembered.
    EXPECT_EQ(loader.loads, 2);
}

}  // namespace
}  // namespace solvane::testing_soldiers
