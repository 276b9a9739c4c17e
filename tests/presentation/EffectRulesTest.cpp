// Damage-number looks and the timing of effects, arrows, spells and bombs.
#include <gtest/gtest.h>

#include "presentation/DamageTextStyle.h"
#include "presentation/EffectTiming.h"

namespace solvane {
namespace {

TEST(DamageTextStyle, KindsAndAttributeEmphasis) {
    struct Case {
        DamageEffectType type;
        float t;
        float saturation;  // of the colour shown
        float size;
        bool large;
    };
    const float orangeSat = RgbToHsv({1, 0.4f, 0, 1}).y;  // 1: pure orange
    const Case cases[] = {
        {DamageEffectType::Normal, 0, 0, 0.15f, false},
        {DamageEffectType::Normal, 24.9f, 0, 0.15f, false},  // unchanged
        {DamageEffectType::Normal, 25, orangeSat * 0.125f, 0.15f, false},
        {DamageEffectType::Normal, 200, orangeSat, 0.15f * 1.875f, false},
        {DamageEffectType::Normal, 1000, orangeSat, 0.45f, false},  // grows at most threefold
        {DamageEffectType::Normal, -25, RgbToHsv({0.4f, 0.5f, 1, 1}).y, 0.15f, false},
        {DamageEffectType::Normal, -160, RgbToHsv({0.4f, 0.5f, 1, 1}).y * 0.5f, 0.15f, false},
        {DamageEffectType::Heal, 100, 1, 0.15f * 1.375f, false},  // keeps its green, grows
        {DamageEffectType::Critical, 0, 1, 0.2f, true},
        {DamageEffectType::Critical100, -100, 1, 0.3f, true},
        {DamageEffectType::BufSpdUp, 0, 1, 0.15f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " t=" << c.t);
        const auto s = StyleDamageText(c.type, c.t);
        EXPECT_NEAR(RgbToHsv(s.color).y, c.saturation, 1e-4f);
        EXPECT_NEAR(s.fontSize, c.size, 1e-5f);
        EXPECT_EQ(s.largeRise, c.large);
    }
    EXPECT_TRUE(StyleDamageText(DamageEffectType::Heal, 0).negate);
    EXPECT_TRUE(StyleDamageText(DamageEffectType::BufSpdUp, 0).speedUpText);
    EXPECT_NEAR(StyleDamageText(DamageEffectType::Normal, 25).color.a, 1, 1e-6f);
    // A number lives 0.8 + 0.3 s: a critical is returned before its 1.2 s rise ends.
    EXPECT_LT(0.8f + 0.3f, StyleDamageText(DamageEffectType::Critical, 0).riseSeconds());
    const auto orange = HsvToRgb(RgbToHsv({1, 0.4f, 0, 1}));
    EXPECT_NEAR(orange.g, 0.4f, 1e-5f);
}

TEST(EffectRing, ABurstPlaysLightUntilHalfASecondAfterTheLastNormal) {
    EffectRing ring;
    ring.normalSize = 3;
    ring.lightSize = 2;
    // On the engine clock, some time into the scene.
    const float times[] = {10.0f, 10.2f, 10.49f, 10.5f};
    const bool light[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ring.Next(times[i]).light, light[i]) << times[i];
    EffectRing plain;  // without a light variant every play is normal
    plain.normalSize = 1;
    for (float t : {0.0f, 0.1f, 0.2f}) {
        const auto p = plain.Next(t);
        EXPECT_FALSE(p.light);
        EXPECT_EQ(p.index, 0);
    }
    EffectRing first;  // the ring advances first: the second instance made plays first
    EXPECT_EQ(first.Next(3).index, 1);
}

TEST(FlightTiming, ArrowsSpellsAndBombs) {
    const float fire = ArcherBowTiming::FireDelay(0.1f, 3, 1);
    EXPECT_FLOAT_EQ(fire, 0.2f);
    EXPECT_FLOAT_EQ(ArcherBowTiming::CalcDelay(0.9f, 5, 5, fire), 0.9f);  // distance = range
    EXPECT_FLOAT_EQ(ArcherBowTiming::CalcDelay(0.9f, 0, 5, fire), fire);  // distance 0
    EXPECT_FLOAT_EQ(SpellTiming::CalcDelay(2, 0, 4), 1.1f);
    EXPECT_NEAR(SpellTiming::TravelSeconds(1.1f), 0.3f, 1e-6f);  // 0.6 + 0.2 + 0.3
    EXPECT_FLOAT_EQ(BombTiming::FlightSeconds(false, 0.5f, 1, 0, 4), 2.0f);
    EXPECT_FLOAT_EQ(BombTiming::FlightSeconds(false, 0.5f, 1, 4, 0), 1.0f);  // towards smaller x
    EXPECT_FLOAT_EQ(BombTiming::FlightSeconds(true, 0.5f, 1, 0, 4), 0.5f);
}

}  // namespace
}  // namespace solvane
