#pragma once
// One actor of the battle lane: a soldier, hero, unique soldier or monster. It is its own lane
// node, holds position, hit points, guard charges, parameters, state, target and timers, and
// runs its per-frame update; its strategy decides whether it walks, waits or fights, and the
// battle rules (BattleLogic) time and resolve its attacks.
//
// A fighter is made once together with its view and reused through the pools: the view's rent
// calls OnRent, SetParam gives it parameters, the view's return calls OnReturn. A fighter update
// allocates nothing.
#include <cfloat>
#include <cstdint>
#include <vector>

#include "battle/BattleRecords.h"
#include "battle/CharaViewSequence.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/DamageType.h"
#include "masterdata/types/FighterStrategy.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/FighterVariationType.h"

namespace solvane {

class BattleView;
class IBulletView;
class IFighterStrategy;
class IGameMode;
class IParams;
class IVisualParams;
class MonsterParamMaster;
class DungeonArea;
class Fighter;

// A projectile in flight; lives in its shooter's bullets from firing until its view hits.
struct Bullet {
    Fighter* shooter = nullptr;
    Fighter* target = nullptr;
    IBulletView* view = nullptr;

    void Fire();
    bool IsHit() const;
};

// The fighter counters shared by the process: the last id handed out and the rent count that
// spreads the strategies' low-frequency step over ten frames.
struct FighterCounters {
    int64_t UniqueFighterId = 0;
    int32_t CheckAttackFrameCurrent = 0;
};

class Fighter : public LinkElem {
public:
    static constexpr int32_t CheckAttackFrameCountTotal = 10;

    explicit Fighter(BattleView* view);
    virtual ~Fighter() = default;
    Fighter(const Fighter&) = delete;
    Fighter& operator=(const Fighter&) = delete;

    // --- kind-specific behaviour ------------------------------------------------------------
    // Walking speed: the parameters' walkSpd × walkSpdMult × dashRatio.
    virtual float walkSpd() const;
    // Engine seconds between death and the start of the fade-out.
    virtual float rebirthSecs() const { return 3.0f; }
    // +1 for soldiers (towards higher x), -1 for monsters (fixed by the class; read in the
    // battle's innermost loops, so no virtual call).
    float Direction() const { return direction_; }
    virtual bool CanKnockBack() const { return true; }
    virtual bool IsBoss() const { return false; }
    virtual float MaxWalkX() const { return FLT_MAX; }
    virtual float KnockBackMinX() const { return -FLT_MAX; }
    virtual bool CanRebirth() const { return true; }
    // True only for a UniquePlayerFighter (the strategies rely on it).
    virtual bool IsUnique() const { return false; }
    virtual bool IsCameraTargetAble() const { return true; }
    virtual void OnRent();
    virtual void OnReturn();
    virtual void OnUpdate();
    virtual void OnUpdateIdle() {}
    virtual void OnConsumeAttackSp() {}
    // A unique soldier may spend its SP instead of dying.
    virtual bool TrySpGuard(BigInteger /*damage*/) { return false; }
    virtual bool CheckPortalReached(float escape);
    virtual Fighter* CheckNextTarget() { return nullptr; }
    virtual void Walk(float escape);

    // --- derived ----------------------------------------------------------------------------
    bool isMonster() const { return type == FighterType::Monster; }
    bool IsPlayer() const { return type != FighterType::Monster; }
    bool isTap() const { return type == FighterType::Tap; }
    bool isDead() const { return hp <= 0.0; }
    bool IsTarget() const { return isActive && hp > 0.0; }
    bool HasParent() const { return ParentFighter != nullptr; }
    bool isHitTiming() const;
    bool IsCheckAttackFrame() const;
    float attackRadius() const;
    FighterStrategy currentStrategy() const { return strategy; }
    int32_t depth() const;
    CharaViewState currentState() const { return currentState_; }
    void SetCurrentState(CharaViewState state);
    CharaViewState prevState() const { return prevState_; }
    // The visual parameters behind param (null when param has none).
    const IVisualParams* visualParams() const { return visual_; }

    // --- life cycle -------------------------------------------------------------------------
    static int64_t GenerateUniqueFighterId();
    void SetGameMode(IGameMode* currentMode) { gameMode = currentMode; }
    void SetParam(IParams& newParam, FighterStrategy newStrategy);
    void SetParamDirectly(IParams& newParam);
    void OnSummon(Fighter* parentFighter);
    void ExecuteReturn();

    // --- states -----------------------------------------------------------------------------
    void Idle();
    void IdleForBattle();
    void Escape();
    void SetStrategy(FighterStrategy newStrategy);
    void ResetMasterStrategy();
    void RestorePreviousState() { currentState_ = prevState_; }

    // --- hit points -------------------------------------------------------------------------
    void SetHp(BigInteger currentHp);
    void AddHpByLevelUp(BigInteger addedHp);
    void SetFirstTotalWalkDistance(float newValue) { totalWalkDistance = newValue; }

    // --- attacks ----------------------------------------------------------------------------
    float GetSecsPerAtk() const;
    float GetAttackAnimMult() const;
    void ExecuteAttack(Fighter* attackTarget, DamageType damageType);
    void FireBullet(Fighter* fireTarget);
    void ExecuteDead();

    // --- movement ---------------------------------------------------------------------------
    void SetX(float newX);
    void OnMoved(float originalX, float direction);
    void Warp(float newX);
    void Dash(float acceleration);
    void Impact(float startV);
    bool CheckIfTargetInRange(const Fighter& target) const;
    bool CheckIfTargetInRange(const Fighter& target, float radiusError) const;

    // --- fields -----------------------------------------------------------------------------
    int64_t fighterId = 0;
    int32_t masterIndex = -1;
    float x = 0.0f;
    BigInteger hp;
    int32_t guard = 0;
    float atkRangeMult = 1.0f;
    float walkSpdMult = 1.0f;
    FighterVariationType variationType = FighterVariationType::None;
    IParams* param = nullptr;
    FighterType type = FighterType{};
    FighterStrategy strategy = FighterStrategy::None;
    bool isDuplicant = false;
    bool isActive = false;
    int32_t currentAreaIndex = -1;
    float creationTime = 0.0f;
    float deadTime = 0.0f;
    std::vector<Bullet> bullets;
    float nextSecCallTime = 0.0f;
    float totalWalkDistance = 0.0f;
    float prevAttackTime = 0.0f;
    bool isAttacking = false;
    float attackHitTime = 0.0f;
    Fighter* target = nullptr;
    bool isDashing = false;
    float dashRatio = 1.0f;
    bool isKnockBacking = false;
    float knockBackVelocity = 0.0f;
    float atkSpdUpBuffValue = 0.0f;
    float atkSpdUpBuffVelocity = 0.0f;
    BattleView* view = nullptr;
    IGameMode* gameMode = nullptr;
    CharaViewSequence* characterSequence = nullptr;
    int32_t checkAttackFrame = 0;
    int32_t summonNum = 0;
    int64_t ParentFighterId = -1;
    Fighter* ParentFighter = nullptr;
    Fighter* nextPlayer = nullptr;
    Fighter* prevPlayer = nullptr;
    Fighter* nextMonster = nullptr;
    Fighter* prevMonster = nullptr;
    IFighterStrategy* strategyInstance = nullptr;

protected:
    void MoveByKnockBack();
    void DecayDash();

private:
    void TakeParam(IParams& newParam);

    CharaViewState currentState_ = CharaViewState::None;
    CharaViewState prevState_ = CharaViewState::Idle;
    const IVisualParams* visual_ = nullptr;

protected:
    float direction_ = 1.0f;
    friend class CharaViewSequence;
    // The lane's marks: a monster past the frontmost soldier, a soldier before the first monster.
    bool pastFront_ = false;
    bool behindMonsters_ = false;
};

class MonsterFighter : public Fighter {
public:
    explicit MonsterFighter(BattleView* view);

    float rebirthSecs() const override;
    bool CanKnockBack() const override { return !isBoss; }
    bool IsBoss() const override { return isBoss; }
    float KnockBackMinX() const override;
    void OnReturn() override;
    Fighter* CheckNextTarget() override;

    // Stores the boss flag, area and level, then the coins it drops.
    void SetMonsterParam(const MonsterParamMaster& paramMaster, bool _isBoss, DungeonArea* _area,
                         int32_t _level);

    int32_t level = 0;
    BigInteger coin;
    bool isBoss = false;
    // The area that spawned it.
    DungeonArea* area = nullptr;
};

class PlayerFighter : public Fighter {
public:
    using Fighter::Fighter;

    float MaxWalkX() const override;
    Fighter* CheckNextTarget() override;
};

}  // namespace solvane
