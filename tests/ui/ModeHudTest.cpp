// The mode HUDs' parts the modes and use cases drive through their seams: the normal HUD's
// countdowns of the timed items (perks and potions) and the defence HUD's wave-pass notices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "app/screens/ModeScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/ShopScreens.h"
#include "app/screens/UpgradeScreens.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/LocalizationTable.h"
#include "foundation/Mgr.h"
#include "foundation/TimeSpan.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/RewardTables.h"
#include "presentation/EffectViews.h"
#include "ui/FillBars.h"
#include "ui/HudRoot.h"
#include "ui/HudScene.h"
#include "ui/ItemIcons.h"

namespace {

using namespace solvane;

// Runs the tests on a complete HUD from BuildRootUI. The texts are short English patterns that
// keep the number and the unit readable, so a check on a label shows both the value and the unit
// chosen.
class ModeHudTest : public uitest::UiTest {
protected:
    void SetUp() override {
        auto texts = std::make_shared<LocalizationTable>();
        for (const auto& [key, en] :
             {std::pair{"time-left-day", "{0} days"}, std::pair{"time-left-hour", "{0} hours"},
              std::pair{"time-left-min", "{0} min"}, std::pair{"time-left-sec", "{0} s"},
              std::pair{"defend-wave-pass-hard", "hard {0}"},
              std::pair{"defend-wave-pass-good", "good {0}"},
              std::pair{"defend-wave-pass-perfect", "perfect {0}"}}) {
            LocalizationData row;
            row.key = key;
            row.en = en;
            texts->rows.push_back(row);
        }
        // Assigned inside the scene's callback, so it can be used only after LoadScene.
        LocalizationManager* manager = nullptr;
        engine::SceneManager::RegisterScene("Boot", [&] {
            manager = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
            manager->tables = {texts};
        });
        engine::SceneManager::LoadScene("Boot");
        manager->SetLanguage("en");
        // The manager is in place, with its language set, before the HUD is built, so texts looked
        // up during the build already find it.
        Mgr::SetLocal(manager);
        root_ = BuildRootUI(nullptr);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use root_, its
        // normal HUD and timers_ without checking them again.
        ASSERT_NE(root_, nullptr);
        ASSERT_NE(root_->normalUI, nullptr);
        timers_ = root_->normalUI->itemLeftTimeUI;
        ASSERT_NE(timers_, nullptr);
    }
    void TearDown() override { Mgr::SetLocal(nullptr); }
    // A label that was never made counts as inactive. Only the label's own switch is read, so one
    // inside a hidden HUD can still count as active.
    static bool Active(const EachItemLeftTimeUI* label) {
        return label && label->gameObject()->activeSelf();
    }
    // Needs an existing label, unlike Active.
    static std::string Text(const EachItemLeftTimeUI* label) { return label->textUI->text(); }
    HudRoot* root_ = nullptr;
    ItemLeftTimeUI* timers_ = nullptr;
};

TEST_F(ModeHudTest, APotionsCountdownIsMadeWhenItFirstShowsAndHidesWithItsPotion) {
    // The component found through the interface is the one on the HUD, so the test can drive it
    // through the interface and read the widgets from timers_.
    ASSERT_EQ(Screens::Find<IItemLeftTimeUI>(), timers_);
    IItemLeftTimeUI& potions = *Screens::Find<IItemLeftTimeUI>();
    potions.HidePotion(0);  // never shown: nothing to hide, nothing made
    EXPECT_TRUE(timers_->potions.empty());

    // Showing potion 1 grows the list to two slots, and slot 0 stays null until its own potion
    // shows.
    potions.ShowPotion(1, 90LL * 60 * 1000);
    ASSERT_EQ(timers_->potions.size(), 2u);
    EXPECT_EQ(timers_->potions[0], nullptr) << "only the potion that showed gets a label";
    EachItemLeftTimeUI* label = timers_->potions[1];
    EXPECT_TRUE(Active(label));
    EXPECT_TRUE(label->isActive());
    // The largest unit that fits is used and the rest is cut off: 90 minutes are 1 hour, and 59
    // minutes fall back to the minutes pattern.
    EXPECT_EQ(Text(label), "1 hours");
    potions.ShowPotion(1, 59LL * 60 * 1000);
    EXPECT_EQ(timers_->potions[1], label) << "the same label counts on";
    EXPECT_EQ(Text(label), "59 min");

    potions.HidePotion(1);
    EXPECT_FALSE(Active(label));
    // The label keeps a state of its own besides the object's switch, and both must follow the
    // hide.
    EXPECT_FALSE(label->isActive());
    // A negative index is ignored and must not change the list, which keeps its two slots.
    potions.ShowPotion(-1, 1000);  // not a potion
    EXPECT_EQ(timers_->potions.size(), 2u);
}

TEST_F(ModeHudTest, ThePerkCountdownsShowTheirTimeAndAfterTheNoServerMarkCountAgain) {
    ASSERT_EQ(Screens::Find<IPerkLeftTimeUI>(), timers_);
    IPerkLeftTimeUI& perks = *Screens::Find<IPerkLeftTimeUI>();
    EXPECT_FALSE(Active(timers_->removeAdsUI));
    EXPECT_FALSE(Active(timers_->gameSpeedUpUI));

    perks.Show(IPerkLeftTimeUI::kRemoveAds);
    // 53 hours are 2 days and 5 hours, shown as 2 days.
    perks.UpdateUI(IPerkLeftTimeUI::kRemoveAds, TimeSpan::FromHours(53));
    EXPECT_TRUE(Active(timers_->removeAdsUI));
    EXPECT_FALSE(Active(timers_->gameSpeedUpUI)) << "each perk has its own label";
    EXPECT_EQ(Text(timers_->removeAdsUI), "2 days");

    // Without the backend's clock the label shows the mark; the next count, even of the same
    // number, writes the time again.
    perks.UpdateNoServerTimeUI(IPerkLeftTimeUI::kRemoveAds);
    EXPECT_EQ(Text(timers_->removeAdsUI), "---");
    // 52 hours also give 2 days, the number shown before the mark. A label that skipped equal
    // numbers without noticing the mark would stay at the dashes.
    perks.UpdateUI(IPerkLeftTimeUI::kRemoveAds, TimeSpan::FromHours(52));
    EXPECT_EQ(Text(timers_->removeAdsUI), "2 days");

    perks.Show(IPerkLeftTimeUI::kGameSpeedUp);
    perks.UpdateUI(IPerkLeftTimeUI::kGameSpeedUp, TimeSpan::FromSeconds(42));
    EXPECT_EQ(Text(timers_->gameSpeedUpUI), "42 s");
    // Hiding one perk must leave the other's label on.
    perks.Hide(IPerkLeftTimeUI::kRemoveAds);
    EXPECT_FALSE(Active(timers_->removeAdsUI));
    EXPECT_TRUE(Active(timers_->gameSpeedUpUI));
    perks.Show(7);  // no such label: nothing happens
}

TEST_F(ModeHudTest, TheNormalHudsCurrencyCanvasDrawsWithTheRootUntilGivenAnOrder) {
    NormalModeUI& normal = *root_->normalUI;
    ASSERT_NE(normal.currencyCanvas, nullptr);
    ASSERT_NE(normal.currencyArea, nullptr);
    // The canvas, the currency area and the gem header share one object, so an order given to the
    // canvas applies to them together.
    EXPECT_EQ(normal.currencyCanvas->gameObject(), normal.currencyArea->gameObject());
    EXPECT_EQ(normal.currencyArea->gameObject(), normal.headerGemUI->gameObject());
    EXPECT_FALSE(normal.currencyCanvas->sortsOnItsOwn());
}

TEST_F(ModeHudTest, TheCountdownsGoWithTheNormalHudAndLeaveTheirSlots) {
    root_->ShowDefendHud(true);
    // Reads activeInHierarchy, because the timers disappear through the HUD above them and their
    // own switch need not change.
    EXPECT_FALSE(timers_->gameObject()->activeInHierarchy()) << "the defence has no timers";
    root_->ShowDefendHud(false);
    EXPECT_TRUE(timers_->gameObject()->activeInHierarchy());
    // Destruction takes effect with the following frame, so the frame has to run before the
    // lookups. Both interfaces must then find nothing, and timers_ may no longer be used.
    engine::GameObject::Destroy(root_->gameObject());
    Frame();
    EXPECT_EQ(Screens::Find<IItemLeftTimeUI>(), nullptr);
    EXPECT_EQ(Screens::Find<IPerkLeftTimeUI>(), nullptr);
}

// The defence HUD's three notices, built as the main scene builds them.
TEST_F(ModeHudTest, AWavePassPlaysTheNoticeOfItsKindWithTheMedalsAndTheWave) {
    DefendModeUI* defend = root_->defendUI;
    ASSERT_NE(defend, nullptr);
    std::vector<PerfectVfx*> notices = BuildPassWaveEffects(defend->transform());
    ASSERT_EQ(notices.size(), 3u);
    // The notices join the HUD's list before Setup, which gives the medal to those it finds there.
    // Their position in the list is the number PlayPassWaveEffect is called with.
    for (PerfectVfx* notice : notices) defend->passWaveEffects.push_back(notice);
    root_->ShowDefendHud(true);

    CurrencyMaster medal;
    medal.key = "medal";
    medal.rewardId = 110000000;
    defend->Setup(&medal);
    for (PerfectVfx* notice : notices) {
        ASSERT_NE(notice->itemIcon.get(), nullptr);
        // The icon points at the very row passed in, so that row has to live as long as the
        // notices use it.
        EXPECT_EQ(notice->itemIcon.get()->reward, &medal) << "every notice shows the medal";
        EXPECT_FALSE(notice->gameObject()->activeSelf());
    }
    defend->Setup(nullptr);  // no medal row: the notices keep their look

    IDefendModeUI& hud = *Screens::Find<IDefendModeUI>();
    // The arguments are the kind, the number of medals and the wave: kind 2 uses the perfect
    // pattern and gives +4 and perfect 10.
    hud.PlayPassWaveEffect(2, 4, 10);
    EXPECT_TRUE(notices[2]->gameObject()->activeSelf());
    EXPECT_FALSE(notices[0]->gameObject()->activeSelf());
    EXPECT_FALSE(notices[1]->gameObject()->activeSelf());
    EXPECT_EQ(notices[2]->itemValueText.get()->text(), "+4");
    EXPECT_EQ(notices[2]->descTextUI.get()->text(), "perfect 10");
    hud.PlayPassWaveEffect(0, 1, 11);
    EXPECT_EQ(notices[0]->descTextUI.get()->text(), "hard 11");
    hud.PlayPassWaveEffect(3, 1, 12);  // no such notice
    // Valid kinds here are 0 to 2, so 3 and -1 lie just outside either end. Notice 1 was never
    // asked for and must still be hidden.
    hud.PlayPassWaveEffect(-1, 1, 12);
    EXPECT_FALSE(notices[1]->gameObject()->activeSelf());
}

}  // namespace
