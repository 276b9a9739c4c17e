// The draw result screen over the soldier menu's fixture (real kinds and a real save): what ad
// removal, the magic key and the hero's kind change on it, and the round trip through the summon
// of a drawn kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SoldierMenuFixture.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "foundation/LocalizationTable.h"
#include "foundation/scene/LocalizationManager.h"
#include "screens/menu/GachaUI.h"
#include "ui/MyButton.h"

namespace solvane::testing_soldiers {
namespace {

bool Shown(const engine::Component* c) {
    return c && c->gameObject()->activeSelf();
}

class GachaScreenTest : public SoldierMenuTest {
protected:
    void SetUp() override {
        SoldierMenuTest::SetUp();
        // The count's text, so a test reads which count was shown.
        auto table = std::make_shared<LocalizationTable>();
        LocalizationData row;
        row.key = "gacha-number";
        row.en = "gacha-number|{0}";
        table->rows.push_back(row);
        auto* localObject = engine::GameObject::Create("Local");
        localObject->SetActive(false);
        local_ = localObject->AddComponent<LocalizationManager>();
        local_->tables = {table};
        localObject->SetActive(true);
        local_->Setup();
        local_->SetLanguage("en");
        Mgr::SetLocal(local_);
        ui_ = BuildGachaUI(nullptr, nullptr);
        ui_->heroIndex = [] { return 0; };
        // Past the first frame, so that each frame begun gets a number of its own.
        engine::Time::BeginFrame(1.0 / 60.0);
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(ui_->gameObject());
        Mgr::SetLocal(nullptr);
        engine::Object::DestroyImmediate(local_->gameObject());
        SoldierMenuTest::TearDown();
    }
    LocalizationManager* local_ = nullptr;
    GachaUI* ui_ = nullptr;
};

TEST_F(GachaScreenTest, AdRemovalPutsTheThreeDrawButtonsInOneGroup) {
    using G = MyButton::SimultaneousGroup;
    for (bool removed : {true, false}) {
        SCOPED_TRACE(removed);
        if (removed)
            play().flag.SetOn(FlagType::ShopRemoveAds);
        else
            play().flag.SetOff(FlagType::ShopRemoveAds);
        ui_->UpdateUI(1, 1, true, true, RarityType::Useful, {});
        const G want = removed ? G::PlayerGachaButton : G::None;
        for (const MyButton* button : {ui_->okButton, ui_->okMoreButton, ui_->adsButton})
            EXPECT_EQ(button->simultaneousGroup, want);
        EXPECT_EQ(ui_->closeButton->simultaneousGroup, G::None);
    }
}

TEST_F(GachaScreenTest, TheMagicKeyHidesTheRedrawsLeftAndLeavesTheAdButtonAsItWas) {
    ui_->UpdateUI(1, 1, true, false, RarityType::Useful, {});
    play().magicKey = 2;
    ui_->adsButton->SetInteractable(false);
    ui_->UpdateRerollNumText(3);
    EXPECT_FALSE(Shown(ui_->redrawNumTextUI));
    EXPECT_FALSE(ui_->adsButton->interactable());
    ui_->adsButton->SetInteractable(true);
    ui_->UpdateRerollNumText(0);
    EXPECT_TRUE(ui_->adsButton->interactable()) << "no redraws left, but the key pays";
    // Without the key the count shows and none left greys the button.
    play().magicKey = 0;
    ui_->UpdateRerollNumText(0);
    EXPECT_TRUE(Shown(ui_->redrawNumTextUI));
    EXPECT_FALSE(ui_->adsButton->interactable());
}

TEST_F(GachaScreenTest, TheHerosKindShowsNoNumberOtherKindsTheirCount) {
    struct Case {
        int32_t kind, number;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, 4, ""}, {1, 4, "gacha-number|4"}, {2, 1, "gacha-number|1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ui_->UpdateUI(c.kind, c.number, false, false, RarityType::Useful, {});
        EXPECT_EQ(ui_->numberText->text(), c.text);
        EXPECT_EQ(ui_->nameText->text(),
                  master().playerTable.rows[static_cast<size_t>(c.kind)].name());
    }
}

// Kind 1 summons kind 2: the summon shows with only OK, and its OK comes back to the drawn kind
// with its count and its redraw (now in the plain look) without deciding; the next OK decides.
TEST_F(GachaScreenTest, TheSummonsOkShowsTheSummonerAgainAndOnlyItsOwnOkDecides) {
    master().playerTable.rows[1].summonTiming = SummonTiming::Attack;
    master().playerTable.rows[2].summonTiming = SummonTiming::NoSummon;
    int decided = 0;
    GachaCallbacks callbacks;
    callbacks.onDecide = [&] { ++decided; };
    ui_->SetCanDrawMore([] { return true; });
    ui_->UpdateUI(1, 3, true, true, RarityType::God, callbacks);
    ui_->Show();
    ASSERT_TRUE(Shown(ui_->summonBtn));
    EXPECT_TRUE(Shown(ui_->redrawRarityText));
    EXPECT_TRUE(Shown(ui_->okMoreButton));

    ui_->summonBtn->onClick.Invoke();
    EXPECT_TRUE(ui_->inSummonedSoldierView);
    EXPECT_EQ(ui_->index, 2);
    EXPECT_EQ(ui_->numberText->text(), "gacha-number|1");
    EXPECT_FALSE(Shown(ui_->adsButton));
    EXPECT_FALSE(Shown(ui_->summonBtn)) << "the summon summons nothing";
    EXPECT_FALSE(Shown(ui_->okMoreButton)) << "only OK in the summon's view";
    EXPECT_TRUE(Shown(ui_->okButton));

    engine::Time::BeginFrame(1.0 / 60.0);
    ui_->okButton->onClick.Invoke();
    ui_->okButton->onClick.Invoke();
    EXPECT_FALSE(ui_->inSummonedSoldierView);
    EXPECT_EQ(ui_->index, 1);
    EXPECT_EQ(ui_->numberText->text(), "gacha-number|3");
    EXPECT_TRUE(Shown(ui_->adsButton));
    EXPECT_FALSE(Shown(ui_->redrawRarityText)) << "back in the plain redraw look";
    EXPECT_TRUE(Shown(ui_->okMoreButton));
    EXPECT_EQ(decided, 0);
    EXPECT_TRUE(ui_->IsShown());

    engine::Time::BeginFrame(1.0 / 60.0);
    ui_->closeButton->onClick.Invoke();
    EXPECT_EQ(decided, 1);
    EXPECT_FALSE(ui_->IsShown());
}

}  // namespace
}  // namespace solvane::testing_soldiers
