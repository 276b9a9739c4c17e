// The overlays and small popups the main scene builds: the after-death curtain, the status-up
// banner, the bar level-up, the body-part collection and the elite detail.
#include <gtest/gtest.h>

#include "RunEndFixture.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Effects.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/MasterManager.h"
#include "masterdata/SoldierAbilityTable.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/dialogs/AfterDeadDarken.h"
#include "screens/dialogs/BarLevelUpUI.h"
#include "screens/dialogs/BattleStatusUpUI.h"
#include "screens/dialogs/DeadPartsCollectionUI.h"
#include "screens/dialogs/EliteDetailUI.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"

namespace {

using solvane::Screens;

// The black fades to nothing and then hides (a zero fade at its end too); the particles stop
// emitting and die out by themselves, or go at once.
TEST_F(RunEndTest, TheCurtainFadesItsBlackOutAndStopsItsParticlesEitherWay) {
    auto* darken =
        dynamic_cast<solvane::AfterDeadDarken*>(Screens::Find<solvane::IAfterDeadDarken>());
    ASSERT_NE(darken, nullptr);
    darken->Show();
    darken->ShowBlack();
    EXPECT_TRUE(darken->IsShown());
    EXPECT_TRUE(darken->black->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(darken->black->color().a, 1.0f);

    for (const float secs : {0.0f, 0.5f}) {
        SCOPED_TRACE(secs);
        darken->ShowBlack();
        darken->FadeOutBlack(secs);
        Frame();
        for (int i = 0; i < 60 && darken->black->gameObject()->activeSelf(); ++i) {
            EXPECT_LT(static_cast<float>(i) / 60.0f, secs + 0.05f) << "still black";
            Frame();
        }
        EXPECT_FALSE(darken->black->gameObject()->activeSelf());
    }

    darken->StartParticles();
    EXPECT_TRUE(darken->particle->isPlaying());
    darken->StopParticles();
    darken->HideBlack();
    EXPECT_FALSE(darken->particle->isPlaying());
    EXPECT_TRUE(darken->particle->gameObject()->activeSelf());  // what flies fades by itself
    darken->PlayParticle();
    darken->StopParticleInstantly();
    EXPECT_FALSE(darken->particle->gameObject()->activeSelf());
    darken->Hide();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(darken->gameObject()->activeSelf());
}

// Two rises a second apart keep the banner up until 1.8 s after the second, with the latest
// values.
TEST_F(RunEndTest, TheStatusUpBannerStaysUpUntilItsTimeAfterTheLastRise) {
    auto* banner =
        dynamic_cast<solvane::BattleStatusUpUI*>(Screens::Find<solvane::IBattleStatusUpUI>());
    ASSERT_NE(banner, nullptr);
    banner->ShowAndPlay(solvane::BattleStatusType::Hp, 100, 120);
    EXPECT_TRUE(banner->IsShown());
    for (int i = 0; i < 60; ++i) Frame();
    banner->ShowAndPlay(solvane::BattleStatusType::Atk, 10, 12);
    const std::string next = banner->nextValueText->text();
    EXPECT_FALSE(next.empty());
    int frames = 60;
    while (banner->IsShown() && frames < 600) {
        Frame();
        ++frames;
    }
    // Hidden 1.8 s after the second rise, 2.8 s after the first (a frame either way).
    EXPECT_NEAR(frames, 60 + 108, 2);
    EXPECT_EQ(banner->nextValueText->text(), next);
}

// Lodging expansions and party slots are message lines, one each, never icons; other rewards
// take the slots until they run out, then each one more is refused and logged.
TEST_F(RunEndTest, TheBarLevelUpWritesLodgingAndPartyLinesAndIconsForTheRest) {
    auto* levelUp = dynamic_cast<solvane::BarLevelUpUI*>(Screens::Find<solvane::IBarLevelUpUI>());
    ASSERT_NE(levelUp, nullptr);
    levelUp->ClearUI();
    EXPECT_EQ(levelUp->headerTextUI->text(), solvane::hud::Localized("ui-bar-level-up"));
    levelUp->SetLevel(3, 5);
    EXPECT_EQ(levelUp->LevelUpText->text(), solvane::hud::Localized("lv") + " 3 -> 5");
    levelUp->AddReward(707000000, solvane::BigInteger(2));
    levelUp->AddReward(708000000, solvane::BigInteger(1));
    levelUp->AddReward(707000003, solvane::BigInteger(3));
    const std::string lodging2 = solvane::hud::LocalizedFormat("expanded-lodging-label", {"2"});
    const std::string lodging3 = solvane::hud::LocalizedFormat("expanded-lodging-label", {"3"});
    EXPECT_EQ(levelUp->rewardMsgText->text(),
              lodging2 + "\n" + solvane::hud::Localized("unlock-forming-label") + "\n" + lodging3);
    EXPECT_EQ(levelUp->rewardCount(), 0);
    // The filled slots stand centred: one at the middle, two on either side of it.
    const auto x = [&](size_t i) {
        return levelUp->itemIcons[i]
            ->gameObject()
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition()
            .x;
    };
    levelUp->AddReward(100000000, solvane::BigInteger(10));
    EXPECT_FLOAT_EQ(x(0), 0.0f);
    levelUp->AddReward(100000000, solvane::BigInteger(10));
    EXPECT_FLOAT_EQ(x(0), -x(1));
    EXPECT_LT(x(0), 0.0f);
    engine::LogCapture log;
    for (int i = 2; i <= solvane::BarLevelUpUI::kSlots; ++i)
        levelUp->AddReward(100000000, solvane::BigInteger(10));
    EXPECT_EQ(levelUp->rewardCount(), solvane::BarLevelUpUI::kSlots);
    EXPECT_TRUE(log.Contains(std::to_string(solvane::BarLevelUpUI::kSlots) +
                             "つ以上の報酬を表示できない."));
    // Nobody presses: it closes by itself.
    engine::Task<> shown = levelUp->ShowAsync();
    for (int i = 0; i < 120 && !shown.IsCompleted(); ++i) Frame();
    EXPECT_TRUE(shown.IsCompleted());
    levelUp->ClearUI();
    EXPECT_TRUE(levelUp->rewardMsgText->text().empty());
    EXPECT_EQ(levelUp->rewardCount(), 0);
}

// The rate is the share of the 31 parts held; the figure moves past 60 %; every showing holds
// exactly one icon per part.
TEST_F(RunEndTest, TheBodyPartCollectionCountsItsPartsAndMovesPastSixtyPercent) {
    auto* collection =
        engine::Object::FindObjectOfType<solvane::DeadPartsCollectionUI>(/*includeInactive=*/true);
    ASSERT_NE(collection, nullptr);
    auto& play = solvane::Mgr::Save().Get<solvane::PlayData>(solvane::SaveRecordSlot::play);
    struct Case {
        int held;
        double rate;
        bool moving;
    };
    int given = 0;
    for (const Case& c : {Case{18, 58.06, false}, Case{19, 61.29, true}}) {
        SCOPED_TRACE(c.held);
        for (; given < c.held; ++given)
            play.AddArtifact(solvane::SolvaneConst::DeadPartStartId + given, 1, 1);
        collection->Show();
        EXPECT_EQ(collection->ownedCount, c.held);
        EXPECT_NEAR(collection->rate, c.rate, 0.01);
        EXPECT_EQ(collection->animator->enabled(), c.moving);
        EXPECT_EQ(collection->icons.size(), 31u);
        EXPECT_EQ(collection->contentArea->childCount(), 31);
        EXPECT_TRUE(
            collection->deadParts[static_cast<size_t>(c.held - 1)]->gameObject()->activeSelf());
        EXPECT_FALSE(
            collection->deadParts[static_cast<size_t>(c.held)]->gameObject()->activeSelf());
        EXPECT_TRUE(collection->icons[static_cast<size_t>(c.held)]->disableUI == nullptr ||
                    collection->icons[static_cast<size_t>(c.held)]->disableUI->activeSelf());
        collection->Hide();
        for (int i = 0; i < 30; ++i) Frame();
    }
}

// The elite detail shows an elite-up ability's kind plain and as the elite; any other row leaves
// the views as they were.
TEST_F(RunEndTest, TheEliteDetailShowsOnlySoldierAbilities) {
    auto* detail = dynamic_cast<solvane::EliteDetailUI*>(Screens::Find<solvane::IEliteDetailUI>());
    ASSERT_NE(detail, nullptr);
    const solvane::RewardBase* coin = solvane::MasterManager::Current().FindRewardById(100000000);
    ASSERT_NE(coin, nullptr);
    detail->UpdateUI(*coin);
    EXPECT_EQ(detail->shownIndex, -1);
    const solvane::RewardBase* ability = nullptr;
    for (const auto& row : solvane::MasterManager::Current().soldierAbilityTable.rows)
        if (row.abilityType == solvane::AbilityType::PlayerEliteUp) ability = &row;
    ASSERT_NE(ability, nullptr);
    const int32_t kind = static_cast<const solvane::SoldierAbilityMaster*>(ability)->PlayerIndex();
    EXPECT_EQ(solvane::ItemIconClickTargetOf(*ability), solvane::ItemIconClickTarget::EliteDetail);
    solvane::ItemIconUI::OnClickIcon(*ability, -1);
    EXPECT_TRUE(detail->IsShown());
    EXPECT_EQ(detail->shownIndex, kind);
    detail->UpdateUI(*coin);
    EXPECT_EQ(detail->shownIndex, kind);
}

}  // namespace
