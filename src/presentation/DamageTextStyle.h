#pragma once
// How a damage number looks: colour, size and rise by the kind of hit, tinted and grown by how
// well the attack's attribute suited the target (the hit's total attribute bonus).
#include "battle/BattleRecords.h"
#include "engine/Math.h"

namespace solvane {

struct DamageTextStyle {
    engine::Color color;
    float fontSize = 0.15f;
    bool largeRise = false;  // 0.43 over 1.2 s, else 0.3 over 0.9 s
    bool negate = false;     // heal amounts arrive negative
    bool speedUpText = false;
    float riseHeight() const { return largeRise ? 0.43f : 0.3f; }
    float riseSeconds() const { return largeRise ? 1.2f : 0.9f; }
};

// Strong at 25 and above, weak at -25 and below.
DamageTextStyle StyleDamageText(DamageEffectType type, float totalAttrVal);

// Hue, saturation and value (all 0..1) of a colour and back.
engine::Vector3 RgbToHsv(engine::Color c);
engine::Color HsvToRgb(engine::Vector3 hsv);

}  // namespace solvane
