// The overlays around the run's end that the main scene builds: the after-death curtain and the
// status-up banner.
#include <gtest/gtest.h>

#include "RunEndFixture.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Effects.h"
#include "screens/dialogs/AfterDeadDarken.h"
#include "screens/dialogs/BattleStatusUpUI.h"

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

}  // namespace
