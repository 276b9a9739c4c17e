#pragma once
// The rules every drawn fighter view follows, kept apart from the scene objects so the window's
// views and the tests share one copy: the animation speed per type, the moment an attack's hit
// lands, the size of giants and the damage numbers of one hit.
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/BattleRecords.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/FighterVariationType.h"

namespace solvane {

class Fighter;
class ICharaViewAnimation;

namespace fighterview {

// Seconds per frame are multiplied by this (larger is slower): attacks follow the fighter's
// attack-speed buff, walking its walk speed, every other animation the view's own multiplier.
float AnimMultiplier(const Fighter& fighter, CharaAnimType type, float normalAnimMult);

// The moment the attack animation shows the hit frame (counted from 0), multiplied in this
// order in single precision.
float AttackHitDelay(float atkAnimSpd, int32_t attackHitFrame, float attackAnimMult);

// A fireball's or lightning's flight: 1.1 s when the target stands at the shooter's hit point,
// the hit delay when it stands exactly at the attack range, in between along the signed
// distance.
float FlightDelay(float hitDelay, float atkRange, float signedDistance);

// SuperGiant wins over Giant.
float SizeFactor(FighterVariationType variation);

struct DamageNumber {
    BigInteger value;
    float height = 0;  // above the damage point
};

// The numbers of one hit, from the top one down: attackCount numbers a tenth apart, the lowest
// guardCount of them 0, the rest sharing the damage evenly. Nothing is divided when every hit
// was guarded. Fills `out` (cleared first) so a warm vector allocates nothing.
void SplitDamage(const BigInteger& damage, int32_t attackCount, int32_t guardCount,
                 std::vector<DamageNumber>& out);

// Plays a fighter's animations at the right speed and, after a one-shot, resumes what ran
// before. The completion callback is made once and reused for every attack.
class CharaAnimPlayer {
public:
    CharaAnimPlayer(ICharaViewAnimation& animation, Fighter& fighter)
        : animation_(animation), fighter_(fighter) {}

    // Nothing happens while the same type already plays.
    void Play(CharaAnimType type);
    void ReflectAnimSpeed();
    // Unless `stop`, the previous animation resumes when this one ends.
    void PlayOnce(CharaAnimType type, bool stop);
    void PlayPrevAnim();

    float normalAnimMult = 1.0f;

private:
    ICharaViewAnimation& animation_;
    Fighter& fighter_;
    std::function<void()> playPrev_;
};

}  // namespace fighterview
}  // namespace solvane
