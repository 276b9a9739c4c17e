// The drawn quest and power-up panels of the root UI: rows made from the masters, their texts,
// and the cost button reaching the use case's row callbacks.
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
#include "screens/menu/MenuUI.h"
#include "ui/HudActions.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"
#include "ui/HudScene.h"
#include "ui/standins/UpgradeListStandIns.h"

namespace {

using namespace solvane;

std::vector<QuestMaster> Quests(int count) {
    std::vector<QuestMaster> masters(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) masters[static_cast<std::size_t>(i)].questId = i + 1;
    return masters;
}

class MenuStandInsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        engine::Screen::SetDeviceSize(720, 1280);
        MakeEventSystem();
        BuildMenuUI(BuildRootUI(nullptr)->gameObject(), nullptr);
        // The main scene's own row for the panels, on the root UI's objects.
        auto* menu = dynamic_cast<MenuUI*>(engine::Service<MainMenuUI>::Find());
        ASSERT_NE(menu, nullptr);
        AddUpgradeListStandIns(menu->questPanel.object, menu->powerUpListUI.object);
        RegisterHudActions(verbs_);
        quest_ = dynamic_cast<QuestListStandIn*>(engine::Service<IQuestListUI>::Find());
        Frame();
    }
    UpgradeRowCallbacks Recording() {
        UpgradeRowCallbacks c;
        c.onClick = [this](int32_t i) { clicks_.push_back(i); };
        c.onPointerDown = [this](int32_t i) { downs_.push_back(i); };
        return c;
    }
    void TapObject(const std::string& name) {
        verbs_.Find("tap")->run({1, 1, "tap", {name}});
        for (int i = 0; i < 3; ++i) Frame();
    }
    static bool Shown(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    ActionVerbs verbs_;
    QuestListStandIn* quest_ = nullptr;
    std::vector<int32_t> clicks_, downs_;
};

TEST_F(MenuStandInsTest, QuestRowsShowNameAndLevelAndTheirCostButtonBuysThatRow) {
    ASSERT_NE(quest_, nullptr);
    ASSERT_NE(engine::Service<IPowerUpListUI>::Find(), nullptr);
    EXPECT_FALSE(quest_->isOpen());  // hidden until its tab is chosen
    std::vector<QuestMaster> masters = Quests(8);
    quest_->Setup(nullptr, masters, Recording());
    quest_->Show();
    Frame();
    EXPECT_TRUE(quest_->isOpen());
    // Every quest has its row; the rows below the panel's edge come into it by scrolling.
    EXPECT_EQ(quest_->rows.size(), 8u);
    EXPECT_TRUE(Shown("QuestRow7"));
    ASSERT_NE(quest_->scrollRect, nullptr);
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
    quest_->scrollRect->SetVerticalNormalizedPosition(0);
    Frame();
    EXPECT_GE(rowBottom(7), panelBottom() - 0.5f) << "the last row inside at the bottom";
    quest_->scrollRect->SetVerticalNormalizedPosition(1);
    Frame();
    EXPECT_EQ(quest_->rows[1].nameText->text(), MasterText::Get(masters[1].nameKey()));

    quest_->UpdateUI(2, 1, 0, 1000, false);
    EXPECT_EQ(quest_->rows[2].levelText->text(), hud::LocalizedFormat("level-unit", {1}));

    TapObject("QuestRow2Cost");
    EXPECT_EQ(clicks_, std::vector<int32_t>{2});
    EXPECT_EQ(downs_, std::vector<int32_t>{2});

    // A mode with fewer quests reuses the rows and hides the rest; each row keeps its index.
    std::vector<QuestMaster> fewer = Quests(3);
    quest_->Setup(nullptr, fewer, Recording());
    Frame();
    EXPECT_TRUE(Shown("QuestRow2"));
    EXPECT_FALSE(Shown("QuestRow3"));
    TapObject("QuestRow0Cost");
    EXPECT_EQ(clicks_, (std::vector<int32_t>{2, 0}));
}

// The cost button's look follows what its row can do: bought only as the rows' rule says, never
// in a buyable look while it cannot be bought.
TEST(RowCostLook, YellowForAFirstLevelRedBeforeATenthNormalOtherwiseAndWhenNotBuyable) {
    struct Case {
        int32_t level;
        bool buyable;
        bool isReturn;
        CostLook look;
    };
    for (const Case& c :
         {Case{0, true, false, CostLook::Yellow}, Case{0, false, false, CostLook::Normal},
          Case{5, true, false, CostLook::Normal}, Case{9, true, false, CostLook::Red},
          Case{19, true, false, CostLook::Red}, Case{9, false, false, CostLook::Normal},
          Case{10, true, false, CostLook::Normal}, Case{3, true, true, CostLook::Yellow},
          Case{9, false, true, CostLook::Normal}}) {
        EXPECT_EQ(RowCostLook(c.level, c.buyable, c.isReturn), c.look)
            << c.level << " " << c.buyable << " " << c.isReturn;
    }
}

TEST_F(MenuStandInsTest, ALockedRowShowsItsPadlockAndConditionAndItsCostButtonCovered) {
    std::vector<QuestMaster> masters = Quests(2);
    quest_->Setup(nullptr, masters, Recording());
    quest_->Show();
    quest_->ShowRowState(0, false, false, false, "Opens at 30 m");
    quest_->ShowRowState(1, true, true);
    Frame();
    EXPECT_TRUE(Shown("QuestRow0Lock"));
    EXPECT_EQ(engine::GameObject::Find("QuestRow0LockText")->GetComponent<engine::Text>()->text(),
              "Opens at 30 m");
    EXPECT_TRUE(Shown("QuestRow0CostDark"));
    EXPECT_FALSE(Shown("QuestRow0Level"));
    EXPECT_EQ(quest_->rows[0].costButton->currentColor, 0);
    // The second row, at level 0 and buyable, is yellow and uncovered.
    EXPECT_FALSE(Shown("QuestRow1Lock"));
    EXPECT_FALSE(Shown("QuestRow1CostDark"));
    EXPECT_EQ(quest_->rows[1].costButton->currentColor, 1);
    // Unlocked again: the level comes back, the padlock goes.
    quest_->ShowRowState(0, true, false);
    Frame();
    EXPECT_FALSE(Shown("QuestRow0Lock"));
    EXPECT_TRUE(Shown("QuestRow0Level"));
    EXPECT_TRUE(Shown("QuestRow0CostDark"));
}

TEST_F(MenuStandInsTest, AHiddenPanelTakesNoTapAndADestroyedOneLeavesItsSlot) {
    std::vector<QuestMaster> masters = Quests(2);
    quest_->Setup(nullptr, masters, Recording());
    quest_->HideInstantly();
    Frame();
    EXPECT_FALSE(verbs_.Find("tap")->ready({1, 1, "tap", {"QuestRow0Cost"}}));
    EXPECT_TRUE(clicks_.empty());

    engine::GameObject::Destroy(quest_->gameObject());
    Frame();
    EXPECT_EQ(engine::Service<IQuestListUI>::Find(), nullptr);
}

// Every text the footer and the two lists put on screen is shipped in each language a launch can
// use, so no row or tab is ever blank; a power-up text has the place its value goes into.
TEST(ShippedMenuTexts, EveryKeyTheFooterAndTheListsAskForResolves) {
    std::map<std::string, LocalizationData> texts;
    for (const char* table : {"localization/Common", "localization/Master", "localization/Hud",
                              "localization/Upgrades"}) {
        const auto loaded = LocalizationTable::Load(table);
        ASSERT_NE(loaded, nullptr) << table;
        for (const LocalizationData& row : loaded->rows) texts[row.key] = row;
    }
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
    for (const char* key : {"level-unit", "unlock-cond", "levelup-to-max", "unit-item",
                            "defend-wave", "defend-wave-next"})
        expectText(key);
    for (const QuestMaster& quest : LoadTable<QuestTable>()) expectText(quest.nameKey());
    const auto powerUps = LoadTable<PowerUpTable>();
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
    for (const ShopArtifactMaster& a : artifacts)
        if (a.abilityType == AbilityType::ShowLevelUpNum && a.initialValue > 0) granted = true;
    EXPECT_TRUE(granted);
}

}  // namespace
