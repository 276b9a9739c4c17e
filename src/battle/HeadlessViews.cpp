/*
 * Runs fighters through their pooled life without drawing. A Spawn method rents a view, gives its
 * fighter position and parameters, and links it into the lane; Update then drives each active
 * fighter and, on its turn, its attack check. Return undoes the rent and frees the view for the
 * next one. Attacks end at once and projectiles are only an arrival time, so the battle's outcome
 * needs no animation or graphics.
 */
#include "battle/HeadlessViews.h"

#include "battle/BattleLogic.h"
#include "battle/GameTime.h"
#include "battle/IParams.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <cmath>

namespace solvane {

// --- ConsoleBattleView --------------------------------------------------------------------------

void ConsoleBattleView::Setup(Fighter& ownFighter, CharaViewSequence* lane,
                              HeadlessBulletPool* bulletPool) {
    fighter_ = &ownFighter;
    lane_ = lane;
    bulletPool_ = bulletPool;
}

void ConsoleBattleView::Rent() {
    isActive_ = true;
    // Set before OnRent, so the fighter already has its lane while that runs.
    fighter_->characterSequence = lane_;
    fighter_->OnRent();
    // Fighter objects are reused, so a soldier's target from an earlier rent is cleared.
    if (!fighter_->isMonster()) fighter_->target = nullptr;
}

float ConsoleBattleView::PlayAttack(const AttackInfo& attackInfo) {
    if (log) {
        // The cast gives null for a missing target or another kind of view, and the log then shows
        // an empty name.
        const auto* target = dynamic_cast<const ConsoleBattleView*>(attackInfo.target);
        engine::Log::InfoF("{}.StartAttack!: {}", name, target != nullptr ? target->name : "");
    }
    // No animation to wait for: it ends at once, and with it the Attacking state.
    if (fighter_ != nullptr && fighter_->currentState() == CharaViewState::Attacking)
        fighter_->RestorePreviousState();
    return 0.0f;
}

IBulletView* ConsoleBattleView::RentBullet(BulletType) {
    return bulletPool_ != nullptr ? bulletPool_->Rent() : nullptr;
}

void ConsoleBattleView::SetParam(IParams& param) {
    attackType_ = param.attackViewType();
}

void ConsoleBattleView::OnDamage(const DefendInfo& info, DamageEffectType) {
    if (log) engine::Log::InfoF("{}.OnDamage: {}のダメージ", name, info.damage.ToString());
}

void ConsoleBattleView::UpdateHp(BigInteger currentHp, BigInteger maxHp) {
    if (log)
        engine::Log::InfoF("{}.UpdateHp : {}/{}", name, currentHp.ToString(), maxHp.ToString());
}

void ConsoleBattleView::PlayDead() {
    // This stamp is on the engine's clock, not on the battle clock of GameTime.
    fighter_->deadTime = engine::Time::time();
    if (onDead) {
        // Moved out and cleared before the call, so neither a later Return nor a report that calls
        // back into this view can run it twice.
        auto report = std::move(onDead);
        onDead = nullptr;
        report();
    }
    if (log) engine::Log::InfoF("{}は死んだ", name);
}

void ConsoleBattleView::Return() {
    // The pool also calls Return on newly made elements, whose views start out active, to mark
    // them free; the steps below therefore also run for a fighter that was never in the lane.
    if (fighter_ != nullptr) {
        fighter_->OnReturn();
        fighter_->characterSequence = nullptr;
    }
    isActive_ = false;
    if (lane_ != nullptr && fighter_ != nullptr) lane_->Remove(fighter_);
    if (onReturn) {
        auto callback = std::move(onReturn);
        onReturn = nullptr;
        callback(*this);
    }
    // A monster that leaves without dying still reports once.
    if (onDead) {
        auto report = std::move(onDead);
        onDead = nullptr;
        report();
    }
}

// --- projectiles --------------------------------------------------------------------------------

void HeadlessBulletView::Play(Fighter& attacker, Fighter& target) {
    hit_ = false;
    // The arrival is fixed at firing, whatever the target does later: from x 2 to x 7 at speed 10
    // takes 0.5 s, so a shot at 30.0 arrives at 30.5.
    arrivalTime_ = GameTime::time() + std::fabs(target.x - attacker.x) / speed;
}

bool HeadlessBulletView::CheckHit() {
    // True once per Play: at 30.4 the shot above is still flying, the first check from 30.5 on
    // hits, and later checks give false.
    if (hit_ || GameTime::time() < arrivalTime_) return false;
    hit_ = true;
    return true;
}

HeadlessBulletPool::HeadlessBulletPool(std::size_t size) : views_(size) {}

IBulletView* HeadlessBulletPool::Rent() {
    const std::size_t n = views_.size();
    // The search starts after the last rented view and tries that one last: with 4 views and
    // current_ 2 the order is 3, 0, 1, 2. An empty pool skips the loop, so there is no modulo by
    // zero.
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t i = (current_ + k) % n;
        if (!views_[i].rented) {
            current_ = i;
            views_[i].rented = true;
            return &views_[i];
        }
    }
    return nullptr;
}

std::size_t HeadlessBulletPool::RentedCount() const {
    std::size_t n = 0;
    for (const auto& v : views_) n += v.rented ? 1 : 0;
    return n;
}

// --- HeadlessLane -------------------------------------------------------------------------------

HeadlessLane::HeadlessLane(std::size_t poolSize, std::size_t bulletCount)
    : bullets(bulletCount),
      players(poolSize, lane, bullets),
      monsters(poolSize, lane, bullets),
      uniques(12, lane, bullets) {}

PlayerFighter& HeadlessLane::SpawnPlayer(IParams& param, float x, IGameMode* mode) {
    ConsoleBattleView& view = players.Rent();
    view.portalX_ = portalX;
    view.areasCount_ = areasCount;
    view.log = log;
    auto& fighter = static_cast<PlayerFighter&>(view.fighter());
    fighter.SetGameMode(mode);
    // The position is set before the insert because the lane is kept in order of x.
    fighter.SetX(x);
    fighter.SetParam(param, param.masterStrategy());
    lane.InsertNewPlayerView(&fighter);
    fighter.currentAreaIndex = 0;
    view.OnSetup();
    return fighter;
}

UniquePlayerFighter& HeadlessLane::SpawnUnique(IParams& param, float x, int32_t formedIndex,
                                               IGameMode* mode) {
    HeadlessUniqueView& view = uniques.Rent();
    view.portalX_ = portalX;
    view.areasCount_ = areasCount;
    view.log = log;
    auto& fighter = static_cast<UniquePlayerFighter&>(view.fighter());
    fighter.SetGameMode(mode);
    fighter.SetX(x);
    fighter.SetParam(param, param.masterStrategy());
    const auto* u = fighter.uParam();
    // Starts with full hit points and full SP; without unique parameters the maximum SP is 0.
    fighter.Place(param.maxHp(), u != nullptr ? u->maxSp() : 0.0f, formedIndex, nullptr);
    lane.InsertNewPlayerView(&fighter);
    fighter.currentAreaIndex = 0;
    view.OnSetup();
    return fighter;
}

MonsterFighter& HeadlessLane::SpawnMonster(IParams& param, float x, IGameMode* mode) {
    ConsoleBattleView& view = monsters.Rent();
    // A monster's portal position is its own spawn point, not the lane's shared portalX.
    view.portalX_ = x;
    view.areasCount_ = areasCount;
    view.log = log;
    auto& fighter = static_cast<MonsterFighter&>(view.fighter());
    fighter.SetGameMode(mode);
    fighter.SetX(x);
    fighter.SetParam(param, param.masterStrategy());
    lane.InsertNewMonsterView(&fighter);
    fighter.currentAreaIndex = 0;
    view.OnSetup();
    view.Play(CharaAnimType::Idle);
    return fighter;
}

void HeadlessLane::Update() {
    const int64_t frame = engine::Time::frameCount();
    // A soldier's attack cycle runs when its pool position matches the frame, every monster's
    // on every third frame.
    players.ForEach([&](ConsoleBattleView& view, PlayerFighter& f, std::size_t i) {
        f.OnUpdate();
        // Activity is tested again because OnUpdate may have returned the view. Position 7 has
        // remainder 1, so it checks attacks on frames 1, 4, 7 and so on, which spreads the work
        // over three frames.
        if (view.isActive() && static_cast<int64_t>(i % 3) == frame % 3)
            BattleLogic::CheckAttack(f);
    });
    uniques.ForEach([&](HeadlessUniqueView& view, UniquePlayerFighter& f, std::size_t i) {
        f.OnUpdate();
        if (view.isActive() && static_cast<int64_t>(i % 3) == frame % 3)
            BattleLogic::CheckAttack(f);
    });
    // Monsters all check together, on frames 2, 5, 8 and so on.
    const bool monsterFrame = frame % 3 == 2;
    monsters.ForEach([&](ConsoleBattleView& view, MonsterFighter& f, std::size_t) {
        f.OnUpdate();
        if (monsterFrame && view.isActive()) BattleLogic::CheckAttack(f);
    });
}

bool HeadlessLane::IsOrdered() const {
    int32_t count = 0;
    float last = -3.4e38f;
    const LinkElem* prev = lane.Last()->Next();  // the sentinel
    for (LinkElem* n = lane.First(); !n->IsEnd(); n = n->Next()) {
        // Each node must point back to the one just visited, starting from the sentinel, so a
        // broken backward link shows even when the forward walk works.
        if (n->Prev() != prev) return false;
        const float x = n->Value()->x;
        // Equal positions are allowed; only a step backwards breaks the order.
        if (x < last) return false;
        last = x;
        prev = n;
        ++count;
    }
    // Catches a stored length that no longer matches the nodes actually linked.
    return count == lane.Length();
}

}  // namespace solvane
