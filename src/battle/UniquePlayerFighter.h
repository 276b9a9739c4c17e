#pragma once
// The lane fighter of a unique soldier (a named, recruited soldier with its own record). Beside
// an ordinary soldier's life it keeps a stamina pool, SP: attacks spend it, a lethal hit may
// spend it instead of the soldier's life, and standing idle refills it together with the hit
// points. A tired soldier walks back (faster) to its resting place behind the portal, one place
// per party slot, and a dead unique soldier stays on the lane until it is revived: it is never
// faded out and returned like an ordinary soldier.
#include <cstdint>
#include <functional>

#include "battle/BattleView.h"
#include "battle/Fighter.h"

namespace solvane {

// The SP and recovery values of a unique soldier's parameters, beside its IParams. The unique
// soldiers' parameter record (UniquePlayerParams) gives them.
class IUniqueFighterParams {
public:
    virtual ~IUniqueFighterParams() = default;
    virtual int32_t uniqueId() const = 0;
    // The soldier's record makes it come back after a while instead of dying for good.
    virtual bool IsImmortal() const = 0;
    virtual float maxSp() const = 0;
    // SP cost of one attack before reductions.
    virtual float attackSp() const = 0;
    // Percent taken off the attack cost.
    virtual float reduceAttackSp() const = 0;
    // Above 0 the attack cost is tripled.
    virtual float spAttackMultiplier() const = 0;
    // Percent of maxSp regained per second of idling.
    virtual float recoverSp() const = 0;
    // Percent of maxHp regained per second of idling.
    virtual float recoverHp() const = 0;
    // SP paid per unit of overkill ratio to survive a lethal hit; 0 or less: no guard.
    virtual float spGuard() const = 0;
    // Seconds until an immortal soldier revives.
    virtual float resurrectionTime() const = 0;
};

// What a unique soldier's view has beyond the battle view (which it also is): an SP bar.
class IUniquePlayerView {
public:
    virtual ~IUniquePlayerView() = default;
    virtual void UpdateSp(BigInteger current, BigInteger max) = 0;
};

class UniquePlayerFighter : public PlayerFighter {
public:
    using DeadAnimationEndHandler = std::function<void(IUniquePlayerView*)>;

    static constexpr float escapeDashRatio = 1.5f;

    // The view is a unique soldier's view (an IUniquePlayerView too).
    explicit UniquePlayerFighter(BattleView* uniqueView);

    // --- what differs from an ordinary soldier -----------------------------------------------
    float walkSpd() const override;
    bool CanRebirth() const override { return false; }
    bool IsUnique() const override { return true; }
    bool IsCameraTargetAble() const override { return hp > 0.0; }
    void OnRent() override;
    void OnUpdate() override;
    void OnUpdateIdle() override;
    void OnConsumeAttackSp() override;
    bool TrySpGuard(BigInteger damage) override;
    bool CheckPortalReached(float escape) override;
    void Walk(float escape) override;

    // The parameters and view seen as a unique soldier's; null for anything else.
    const IUniqueFighterParams* uParam() const;
    IUniquePlayerView* uView() const;
    int32_t UniqueId() const;
    bool IsImmortal() const;

    // --- the tests the strategies use --------------------------------------------------------
    float GetConsumeAttackSp() const;
    // SP above the cost of one attack and above 20 % of the maximum (both strictly).
    bool IsEnoughAttackSp() const;
    bool CheckLeftReached() const { return x <= -1.0f; }
    // Within 2 + 0.125 x slot of the portal.
    bool CheckPortalNearReached() const;
    // Fit to go out: at its resting place both hit points and SP full, elsewhere at least 20 %
    // of the hit points and 30 % of the SP.
    bool IsMotivated();
    // How far into the attack radius the target stands, 0 to 1.
    float GetNormalizedDistanceInAttackRange(const Fighter& targetFighter) const;

    void SetSp(float currentSp);
    // Full hit points and SP, standing idle.
    void Revive();
    // What the unique-soldier pool sets each time it puts the soldier on the lane. A soldier
    // placed dead counts as having finished its death; a living one (and every newly rented one)
    // will report its next death.
    void Place(BigInteger currentHp, float currentSp, int32_t formingIndex,
               DeadAnimationEndHandler handler);

    int32_t formedIndex = 0;
    float prevSpChageTime = 0.0f;
    float sp = 0.0f;
    bool isDeadAnimationEnd = false;
    DeadAnimationEndHandler onDeadAnimationEnd;
    bool isEscapeDash = false;

private:
    void UpdateSpBar();
    float MaxSp() const;

    // The casts are remembered: they run several times a frame per soldier.
    mutable const IParams* castParam_ = nullptr;
    mutable const IUniqueFighterParams* uParam_ = nullptr;
    IUniquePlayerView* uView_ = nullptr;
};

}  // namespace solvane
