/*
 * Works out the numbers behind a drawn fighter, such as animation speeds, hit moments and damage
 * splits, without touching scene objects. CharaAnimPlayer applies the speed rule and chains
 * one-shots: each ends in a callback that resumes the previous animation.
 */
#include "presentation/FighterViewRules.h"

#include "battle/Fighter.h"
#include "masterdata/types/EnumFlags.h"
#include "presentation/CharaAnimation.h"

namespace solvane::fighterview {

float AnimMultiplier(const Fighter& fighter, CharaAnimType type, float normalAnimMult) {
    switch (type) {
        case CharaAnimType::Attack:
            return fighter.GetAttackAnimMult();
        case CharaAnimType::Walk:
            // Walking twice as fast halves the time per frame; the speed must not be 0.
            return 1.0f / fighter.walkSpd();
        default:
            return normalAnimMult;
    }
}

float AttackHitDelay(float atkAnimSpd, int32_t attackHitFrame, float attackAnimMult) {
    const float perFrame = atkAnimSpd * static_cast<float>(attackHitFrame);
    return perFrame * attackAnimMult;
}

float FlightDelay(float hitDelay, float atkRange, float signedDistance) {
    constexpr float kPointBlank = 1.1f;
    if (!(atkRange != 0.0f)) return hitDelay;  // no range: land with the animation
    // With a hit delay of 0.5, a range of 4 and a distance of 2 this gives 1.1 - 0.15 * 2 = 0.8.
    return kPointBlank + (hitDelay - kPointBlank) / atkRange * signedDistance;
}

float SizeFactor(FighterVariationType variation) {
    if (SharesBit(variation, FighterVariationType::SuperGiant)) return 2.2f;
    if (SharesBit(variation, FighterVariationType::Giant)) return 1.45f;
    return 1.0f;
}

void SplitDamage(const BigInteger& damage, int32_t attackCount, int32_t guardCount,
                 std::vector<DamageNumber>& out) {
    out.clear();
    if (attackCount <= 0) return;
    BigInteger perHit(0);
    // 100 damage over 4 hits with 1 guarded shows 33, 33, 33 and 0 at heights 0.3, 0.2, 0.1 and 0;
    // the division's remainder isn't shown.
    if (attackCount > guardCount) perHit = damage / (attackCount - guardCount);
    for (int32_t i = attackCount; i >= 1; --i)
        out.push_back({i > guardCount ? perHit : BigInteger(0), static_cast<float>(i - 1) / 10.0f});
}

void CharaAnimPlayer::Play(CharaAnimType type) {
    if (animation_.IsSameAnimationPlaying(type)) return;
    animation_.Play(type, AnimMultiplier(fighter_, type, normalAnimMult));
}

void CharaAnimPlayer::ReflectAnimSpeed() {
    animation_.SetAnimSpeed(AnimMultiplier(fighter_, animation_.currentAnimType(), normalAnimMult));
}

void CharaAnimPlayer::PlayOnce(CharaAnimType type, bool stop) {
    std::function<void()> completion;
    if (!stop) {
        // The callback captures `this`, so the player must stay at its address.
        if (!playPrev_) playPrev_ = [this] { PlayPrevAnim(); };
        completion = playPrev_;
    }
    animation_.PlayOnce(type, AnimMultiplier(fighter_, type, normalAnimMult),
                        std::move(completion));
}

void CharaAnimPlayer::PlayPrevAnim() {
    const CharaAnimType previous = animation_.prevAnimType();
    // When one attack interrupted another, the Attacking state is kept.
    if (fighter_.currentState() == CharaViewState::Attacking && previous != CharaAnimType::Attack)
        fighter_.RestorePreviousState();
    Play(previous);
}

}  // namespace solvane::fighterview
