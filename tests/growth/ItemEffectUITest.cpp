// The item-effect screen over the growth fixture's ability totals: which total each row of an
// element shows (the shop-artifact and dish rows have their own attack types, skill abilities
// read their skill's total), in which unit, a type without a unit keeping its text, and the
// section headers folding their sections and reopening them before the screen shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterText.h"
#include "screens/units/ItemEffectUI.h"
#include "ui/MyButton.h"

namespace solvane::testing_growth {
namespace {

using A = AbilityType;

// Texts as "key|arg", so a test reads which unit was written with what.
struct EffectTexts : IMasterTextSource {
    // Reports success for whatever key is asked and gives the key itself back, so a test never
    // depends on real wording.
    bool TryGet(std::string_view key, std::string& text) const override {
        text = std::string(key);
        return true;
    }
    // Formatting "unit" with the integer 5 gives "unit|5". Arguments that do not hold an int64_t
    // are left out of the result.
    std::string Format(std::string_view key, const std::vector<TextArg>& args) const override {
        std::string out(key);
        for (const TextArg& a : args)
            if (const auto* i = std::get_if<int64_t>(&a)) out += "|" + std::to_string(*i);
        return out;
    }
};

class ItemEffectUITest : public GrowthTest {
protected:
    void SetUp() override {
        GrowthTest::SetUp();
        // The text source is global, so the earlier one is kept here and put back in TearDown;
        // otherwise later tests would read through a destroyed member.
        previous_ = MasterText::Source();
        MasterText::SetSource(&texts_);
    }
    void TearDown() override {
        // Objects go first, while the test's text source and the ability manager are still
        // registered. DestroyImmediate is used so nothing outlives the fixture.
        for (engine::GameObject* go : made_) engine::Object::DestroyImmediate(go);
        MasterText::SetSource(previous_);
        GrowthTest::TearDown();
    }
    // Builds a row with its label on one object and lists the object for TearDown. The label
    // starts with a marker text, which makes it visible when UpdateUI leaves it untouched.
    ItemEffectRowUI* Row(ItemEffectType type) {
        auto* go = engine::GameObject::Create("row");
        made_.push_back(go);
        auto* row = go->AddComponent<ItemEffectRowUI>();
        row->itemEffectType = type;
        row->valueText = go->AddComponent<engine::Text>();
        row->valueText->SetText("as the scene has it");
        return row;
    }

    EffectTexts texts_;
    const IMasterTextSource* previous_ = nullptr;
    std::vector<engine::GameObject*> made_;
};

// Each source gets its own number, so a row that reads the wrong total shows which one it took: 11
// for artifacts, 22 for shop artifacts, 33 for dishes. All three rows ask for AtkUp; the row's
// source decides which attack type is read.
TEST_F(ItemEffectUITest, EachRowShowsItsSourcesTotalInTheTypesUnit) {
    Give(A::AtkUp, 11, FighterType::Soldier);
    Give(A::AtkUp2, 22, FighterType::Soldier);
    Give(A::AtkUpCook, 33, FighterType::Soldier);
    // Filed under target index 2 with no fighter type, so skill 1 has to stay at 0.
    Give(SkillUpType, 7, FighterType::None, 2);
    Give(SkillFx, 3, FighterType::None, 2);
    Give(A::SolderCostDown, 5);
    Give(A::SolderMaxEmployment, 2);
    struct Case {
        const char* what;
        ItemEffectType row;
        FighterType fighter;
        A ability;
        int32_t targetIndex;
        std::string text;
    };
    const std::string up = "item-effect-rate-up-unit|";
    const Case cases[] = {
        {"artifacts", ItemEffectType::AF, FighterType::Soldier, A::AtkUp, -1, up + "11"},
        {"shop artifacts", ItemEffectType::ShopAF, FighterType::Soldier, A::AtkUp, -1, up + "22"},
        {"dishes", ItemEffectType::Cooking, FighterType::Soldier, A::AtkUp, -1, up + "33"},
        {"another fighter", ItemEffectType::AF, FighterType::Archer, A::AtkUp, -1, up + "0"},
        {"a fighter type without totals", ItemEffectType::AF, FighterType::Tap, A::AtkUp, -1,
         up + "0"},
        {"skill 2", ItemEffectType::All, FighterType::None, SkillUpType, 2,
         up + std::to_string(ability_.GetInModeSkill(2))},
        {"another skill", ItemEffectType::All, FighterType::None, SkillUpType, 1, up + "0"},
        {"skill 2's effect time", ItemEffectType::All, FighterType::None, SkillFx, 2,
         "item-effect-sec-unit|" + std::to_string(ability_.GetInModeSkillFxTime(2))},
        {"player-wide, lower", ItemEffectType::All, FighterType::None, A::SolderCostDown, -1,
         "item-effect-rate-down-unit|5"},
        {"employees", ItemEffectType::All, FighterType::None, A::SolderMaxEmployment, -1,
         "item-effect-employee-unit|2"},
        {"no unit", ItemEffectType::All, FighterType::None, A::KnockbackUp, -1,
         "as the scene has it"},
    };
    // Without these checks a zero skill total would make the rows for skill 2 look like those of a
    // skill with nothing filed, and the cases would prove nothing.
    ASSERT_GT(ability_.GetInModeSkill(2), 0);
    ASSERT_GT(ability_.GetInModeSkillFxTime(2), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new row per case keeps the text of one case from passing for the result of the next.
        ItemEffectRowUI* row = Row(c.row);
        row->UpdateUI(c.fighter, c.ability, c.targetIndex);
        EXPECT_EQ(row->valueText->text(), c.text);
    }
}

// The index adds a rarity name for RareSolderUp, where 3 gives "-Legend". AtkUp ignores the same
// index, and -1 adds no suffix.
TEST_F(ItemEffectUITest, TitlesNameTheRowsSourceAndTheRarityOfRareSoldierElements) {
    EXPECT_EQ(ItemEffectExtensions::ToLocalKey(ItemEffectType::ShopAF), "item-effect-shopaf");
    EXPECT_EQ(ItemEffectAbilityUI::TitleKey(A::AtkUp, -1), "ability-name-AtkUp");
    EXPECT_EQ(ItemEffectAbilityUI::TitleKey(A::AtkUp, 3), "ability-name-AtkUp");
    EXPECT_EQ(ItemEffectAbilityUI::TitleKey(A::RareSolderUp, 3),
              "ability-name-RareSolderUp-Legend");
    EXPECT_EQ(ItemEffectAbilityUI::TitleKey(A::SuperRareSolderUp, -1),
              "ability-name-SuperRareSolderUp");
}

TEST_F(ItemEffectUITest, HeadersFoldTheirSectionsAndAllReopenBeforeTheScreenShows) {
    engine::GameObject* root = engine::GameObject::Create("SolvaneUI");
    // Listed at once, so that a failing ASSERT that leaves the test early still gets the tree
    // destroyed.
    made_.push_back(root);
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
    root->AddComponent<engine::Canvas>();
    ItemEffectUI* screen = BuildItemEffectUI(root->transform());
    // Building the screen also registers it under its interface, which is what the lookup finds.
    ASSERT_EQ(Screens::Find<IItemEffectUI>(), screen);
    // The shipped list: six groups, each with its header and elements.
    ASSERT_EQ(screen->headers.size(), 6u);
    EXPECT_FALSE(screen->solderAbilities.empty());
    EXPECT_FALSE(screen->coinUpAbilities.empty());
    screen->Setup();
    ItemEffectHeaderUI* first = screen->headers.front();
    ItemEffectHeaderUI* second = screen->headers[1];
    // Sections start open after Setup, so one click shuts the first section and two clicks bring
    // the second back to open.
    ASSERT_TRUE(first->content->activeSelf());
    first->OnClickButton();
    EXPECT_FALSE(first->isShow);
    EXPECT_FALSE(first->content->activeSelf());
    second->OnClickButton();
    second->OnClickButton();
    EXPECT_TRUE(second->isShow);
    EXPECT_TRUE(second->content->activeSelf());
    // Showing opens every shut section and writes the values.
    Give(A::AtkUp, 11, FighterType::Soldier);
    // The first section is still shut here and the attack total was filed after Setup, so both
    // checks below depend on Show doing the work.
    screen->Show();
    EXPECT_TRUE(first->isShow);
    EXPECT_TRUE(first->content->activeSelf());
    ItemEffectAbilityUI* attack = screen->solderAbilities.front();
    // The value check further down expects the attack unit, so the test stops here if the list
    // starts with another ability.
    ASSERT_EQ(attack->abilityType, A::AtkUp);
    ASSERT_FALSE(attack->rows.empty());
    EXPECT_EQ(attack->rows.front()->valueText->text(), "item-effect-rate-up-unit|11");
    // Destroyed by hand to see the screen leave the lookup. The list must be emptied with it, or
    // TearDown would destroy the same object again.
    engine::Object::DestroyImmediate(root);
    made_.clear();
    EXPECT_EQ(Screens::Find<IItemEffectUI>(), nullptr);
}

// With a list name that yields nothing, building still returns a screen, and Setup and Show have
// to cope with having no headers and no elements.
TEST_F(ItemEffectUITest, AMissingOrDamagedListLeavesTheScreenEmpty) {
    engine::GameObject* root = engine::GameObject::Create("SolvaneUI");
    made_.push_back(root);
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
    root->AddComponent<engine::Canvas>();
    ItemEffectUI* screen = BuildItemEffectUI(root->transform(), "config/NoSuchItemEffectList");
    EXPECT_TRUE(screen->headers.empty());
    screen->Setup();
    screen->Show();
    EXPECT_TRUE(screen->solderAbilities.empty());
}

}  // namespace
}  // namespace solvane::testing_growth
