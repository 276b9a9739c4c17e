// The menu's panels on the root UI: rows made from the masters, their texts, scrolling, the cost
// button reaching the use case's row callbacks, and the texts they ask for being shipped.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/input/Screen.h"
#include "engine_ui/UiFixture.h"
#include "foundation/ActionScript.h"
#include "foundation/LocalizationTable.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterTable.h"
#include "masterdata/MasterText.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "screens/menu/MenuPanels.h"
#include "screens/menu/MenuUI.h"
#include "screens/menu/QuestListUI.h"
#include "ui/HudActions.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"
#include "ui/HudScene.h"

namespace {

using namespace solvane;

// Checks the menu's quest panel through real rows and taps, then the shipped texts and artifact
// data the menu depends on. The fixture builds root UI, menu and panels in that order and fetches
// the quest panel from its service slot. Setup gives the panel its masters and callbacks, a
// scripted tap presses a cost button, and the callbacks only record the row index they receive.
// The masters made here have quest ids from 1 while rows count from 0, so row 2 carries quest 3.
// The table tests at the end need no UI.
std::vector<QuestMaster> Quests(int count) {
    std::vector<QuestMaster> masters(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) masters[static_cast<std::size_t>(i)].questId = i + 1;
    return masters;
}

class MenuPanelsUiTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The size is fixed before any UI is built, because the scrolling test compares world
        // positions that follow from the layout.
        engine::Screen::SetDeviceSize(720, 1280);
        MakeEventSystem();
        BuildMenuUI(BuildRootUI(nullptr)->gameObject(), nullptr);
        // The main scene's own row for the panels, on the root UI's objects.
        auto* menu = dynamic_cast<MenuUI*>(engine::Service<MainMenuUI>::Find());
        // The cast gives null both for an empty slot and for a menu of another class; stopping
        // here keeps the dereference below from being reached.
        ASSERT_NE(menu, nullptr);
        BuildMenuPanels(*menu);
        RegisterHudActions(verbs_);
        // The slot is typed by the interface, but the tests read the rows and the scroll list,
        // which need the concrete class.
        quest_ = dynamic_cast<QuestListUI*>(engine::Service<IQuestListUI>::Find());
        Frame();
    }
    // The callbacks append to the fixture's vectors, which are not cleared by a second Setup.
    // Clicks from before and after it therefore add up in one list.
    UpgradeRowCallbacks Recording() {
        UpgradeRowCallbacks c;
        c.onClick = [this](int32_t i) { clicks_.push_back(i); };
        c.onPointerDown = [this](int32_t i) { downs_.push_back(i); };
        return c;
    }
    void TapObject(const std::string& name) {
        verbs_.Find("tap")->run({1, 1, "tap", {name}});
        // The tap gets three frames to reach the callbacks before the test reads what they
        // recorded.
        for (int i = 0; i < 3; ++i) Frame();
    }
    // Shown means active along with all its parents, not within view: a row scrolled below the
    // panel's edge still counts. A name that finds no object counts as not shown.
    static bool Shown(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    ActionVerbs verbs_;
    QuestListUI* quest_ = nullptr;
    std::vector<int32_t> clicks_, downs_;
};

TEST_F(MenuPanelsUiTest, QuestRowsShowNameAndLevelAndTheirCostButtonBuysThatRow) {
    ASSERT_NE(quest_, nullptr);
    ASSERT_NE(engine::Service<IPowerUpListUI>::Find(), nullptr);
    EXPECT_FALSE(quest_->isOpen());  // hidden until its tab is chosen
    std::vector<QuestMaster> masters = Quests(8);
    // The panel is filled while it is still hidden, so Setup must not depend on its being open.
    quest_->Setup(nullptr, masters, Recording());
    quest_->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(quest_->isOpen());
    // Every quest has its row; the rows below the panel's edge come into it by scrolling.
    EXPECT_EQ(quest_->rows.size(), 8u);
    EXPECT_TRUE(Shown("QuestRow7"));
    ASSERT_NE(quest_->list.scrollRect, nullptr);
    // World y grows upwards and the rect's y is its lower edge, so a smaller value lies further
    // down. Both positions are lambdas because scrolling moves the rows and they have to be read
    // afresh.
    const auto panelBottom = [this] {
        return quest_->GetComponent<engine::RectTransform>()->worldRect().y;
    };
    const auto rowBottom = [this](int i) {
        return quest_->rows[static_cast<std::size_t>(i)]
            .root->GetComponent<engine::RectTransform>()
            ->worldRect()
            .y;
    };
    EXPECT_LT(rowBottom(7), panelBottom()) << "below the panel until scrolled";
    // The normalized position is 0 at the bottom of the list and 1 at the top. The half unit
    // allowed in the check below absorbs rounding in the layout.
    quest_->list.scrollRect->SetVerticalNormalizedPosition(0);
    Frame();
    EXPECT_GE(rowBottom(7), panelBottom() - 0.5f) << "the last row inside at the bottom";
    quest_->list.scrollRect->SetVerticalNormalizedPosition(1);
    Frame();
    EXPECT_EQ(quest_->rows[1].nameText->text(), MasterText::Get(masters[1].nameKey()));

    // The first argument is the row and the second the level to show: row 2 at level 1 reads as
    // the localized "lv" followed by 1.
    quest_->UpdateUI(2, 1, 0, 1000, false);
    EXPECT_EQ(quest_->rows[2].lvText->text(), hud::Localized("lv") + "1");

    TapObject("QuestRow2Cost");
    // One tap must give exactly one press and one click, both with the row index 2 and not the
    // quest id 3.
    EXPECT_EQ(clicks_, std::vector<int32_t>{2});
    EXPECT_EQ(downs_, std::vector<int32_t>{2});

    // A mode with fewer quests reuses the rows and hides the rest; each row keeps its index.
    std::vector<QuestMaster> fewer = Quests(3);
    quest_->Setup(nullptr, fewer, Recording());
    Frame();
    EXPECT_TRUE(Shown("QuestRow2"));
    EXPECT_FALSE(Shown("QuestRow3"));
    TapObject("QuestRow0Cost");
    // Row 0 has now been set up twice. If the second Setup added its callback to the old one
    // instead of replacing it, this would read {2, 0, 0}.
    EXPECT_EQ(clicks_, (std::vector<int32_t>{2, 0}));
}

TEST_F(MenuPanelsUiTest, ALockedRowShowsItsPadlockAndConditionAndItsCostButtonCovered) {
    std::vector<QuestMaster> masters = Quests(2);
    // The depth is set before Setup because the row's condition text is made from the master: 30
    // must turn up in the "unlock-cond" text.
    masters[0].requiredDepth = 30;
    quest_->Setup(nullptr, masters, Recording());
    quest_->gameObject()->SetActive(true);
    // The second argument decides between padlock and level, the third whether the cost button is
    // uncovered. Row 0 gets neither and row 1 both, so each row checks the opposite of the other.
    quest_->SetCanUnlock(0, false, false);
    quest_->SetCanUnlock(1, true, true);
    Frame();
    EXPECT_TRUE(Shown("QuestRow0Lock"));
    EXPECT_EQ(engine::GameObject::Find("QuestRow0LockText")->GetComponent<engine::Text>()->text(),
              hud::LocalizedFormat("unlock-cond", {30}));
    EXPECT_TRUE(Shown("QuestRow0CostDark"));
    EXPECT_FALSE(Shown("QuestRow0Level"));
    EXPECT_FALSE(Shown("QuestRow1Lock"));
    EXPECT_FALSE(Shown("QuestRow1CostDark"));
    // Unlocked again: the level comes back, the padlock goes.
    quest_->SetCanUnlock(0, true, false);
    Frame();
    EXPECT_FALSE(Shown("QuestRow0Lock"));
    EXPECT_TRUE(Shown("QuestRow0Level"));
    // The cover stays, since the third argument is still false: a row can be unlocked and yet not
    // be buyable.
    EXPECT_TRUE(Shown("QuestRow0CostDark"));
}

TEST_F(MenuPanelsUiTest, AHiddenPanelTakesNoTapAndADestroyedOneLeavesItsSlot) {
    std::vector<QuestMaster> masters = Quests(2);
    quest_->Setup(nullptr, masters, Recording());
    quest_->gameObject()->SetActive(false);
    Frame();
    // Only readiness is asked and no tap is run: the button has been set up, but its panel is
    // inactive, so the verb must not find it ready.
    EXPECT_FALSE(verbs_.Find("tap")->ready({1, 1, "tap", {"QuestRow0Cost"}}));
    EXPECT_TRUE(clicks_.empty());

    engine::GameObject::Destroy(quest_->gameObject());
    Frame();
    // Code that asks for the panel after this gets null and not a pointer to a destroyed object.
    EXPECT_EQ(engine::Service<IQuestListUI>::Find(), nullptr);
}

// Every text the footer and the two lists put on screen is shipped in each language a launch can
// use, so no row or tab is ever blank; a power-up text has the place its value goes into.
TEST(ShippedMenuTexts, EveryKeyTheFooterAndTheListsAskForResolves) {
    // All tables go into one map, so a key may come from any of them; if two tables share a key,
    // the later one in the list wins.
    std::map<std::string, LocalizationData> texts;
    for (const char* table : {"localization/Common", "localization/Master", "localization/Hud",
                              "localization/Upgrades", "localization/Units"}) {
        const auto loaded = LocalizationTable::Load(table);
        ASSERT_NE(loaded, nullptr) << table;
        for (const LocalizationData& row : loaded->rows) texts[row.key] = row;
    }
    // A missing key is recorded without ending the test, so one run names all that are missing.
    // The null result tells callers to skip checks on the text itself. A returned pointer stays
    // valid because the map is not changed after loading.
    auto expectText = [&texts](const std::string& key) -> const LocalizationData* {
        const auto it = texts.find(key);
        if (it == texts.end()) {
            ADD_FAILURE() << key << " is not shipped";
            return nullptr;
        }
        const LocalizationData& t = it->second;
        for (const std::string* text : {&t.en, &t.ja, &t.ko}) EXPECT_FALSE(text->empty()) << key;
        return &t;
    };
    for (std::string_view key : kFooterCaptionKeys) expectText(std::string(key));
    // These keys are listed by hand, so a new key asked for by the menu is covered only once it is
    // added here.
    for (const char* key : {"level-unit",
                            "unlock-cond",
                            "levelup-to-max",
                            "unit-item",
                            "defend-wave",
                            "defend-wave-next",
                            "lv",
                            "btn-unlock",
                            "btn-reinforce",
                            "btn-reinforce-2",
                            "btn-reinforce-3",
                            "btn-max-level",
                            "btn-start-quest",
                            "btn-in-quest",
                            "btn-cooking",
                            "btn-in-cooking",
                            "unit-material",
                            "loading-ads",
                            "loading-sprites",
                            "loading-audioclips",
                            "loading-scriptableobjects",
                            "loading-gameobjects",
                            "time-left-day",
                            "time-left-hour",
                            "time-left-min",
                            "time-left-sec"})
        expectText(key);
    // The wave-pass notices name the wave passed.
    for (const char* key :
         {"defend-wave-pass-hard", "defend-wave-pass-good", "defend-wave-pass-perfect"}) {
        const LocalizationData* t = expectText(key);
        if (!t) continue;
        // Each language is checked by itself, since a translation can lose the placeholder while
        // the others keep it.
        for (const std::string* text : {&t->en, &t->ja, &t->ko})
            EXPECT_NE(text->find("{0}"), std::string::npos) << key;
    }
    for (const QuestMaster& quest : LoadTable<QuestTable>()) expectText(quest.nameKey());
    const auto powerUps = LoadTable<PowerUpTable>();
    // With an empty table the loop below would pass without having checked a single text.
    ASSERT_GT(powerUps.Count(), 0);
    for (const PowerUpMaster& powerUp : powerUps) {
        const LocalizationData* t = expectText(powerUp.descKey);
        if (!t) continue;
        for (const std::string* text : {&t->en, &t->ja, &t->ko})
            EXPECT_NE(text->find("{0}"), std::string::npos) << powerUp.descKey;
    }
}

}  // namespace

namespace {

// Without a shipped row granting it, the level-up count button would never show.
TEST(ShippedMenuData, AShopArtifactGrantsTheLevelUpCountButton) {
    const auto artifacts = LoadTable<ShopArtifactTable>();
    bool granted = false;
    // The ability type alone is not enough: a row with an initial value of 0 grants nothing. One
    // matching row will do, whichever artifact it belongs to.
    for (const ShopArtifactMaster& a : artifacts)
        if (a.abilityType == AbilityType::ShowLevelUpNum && a.initialValue > 0) granted = true;
    EXPECT_TRUE(granted);
}

}  // namespace
