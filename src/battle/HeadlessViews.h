#pragma once
// Views that draw nothing, for running the battle headless (tests, simulators, the benchmark).
// They follow the pooled life cycle the fighters rely on: the rent gives the fighter the lane
// and calls Fighter::OnRent; the return calls Fighter::OnReturn, takes the fighter off the lane
// and calls the pool's return callback; a monster's view reports onDead exactly once, whether
// it died or left. When asked (`log`), they write the console view's log lines.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleView.h"
#include "battle/CharaViewSequence.h"
#include "battle/Fighter.h"
#include "battle/UniquePlayerFighter.h"

namespace solvane {

class HeadlessBulletPool;

class ConsoleBattleView : public BattleView {
public:
    ConsoleBattleView() = default;

    // Binds the fighter this view draws (made once, kept for the view's life) and the lane.
    void Setup(Fighter& ownFighter, CharaViewSequence* lane, HeadlessBulletPool* bulletPool);
    void Rent();
    Fighter& fighter() const { return *fighter_; }
    bool isMonsterView() const { return fighter_ != nullptr && fighter_->isMonster(); }

    float x() const override { return x_; }
    void SetX(float value) override { x_ = value; }
    DamageType attackType() const override { return attackType_; }
    float camDistance2() const override { return camDistance2_; }
    bool isActive() const override { return isActive_; }
    float portalX() const override { return portalX_; }
    int32_t areasCount() const override { return areasCount_; }
    float PlayAttack(const AttackInfo& attackInfo) override;
    IBulletView* RentBullet(BulletType bulletType) override;
    void PlayDamageOnHit(DamageType) override {}
    void SetParam(IParams& param) override;
    void OnSetup() override {}
    void OnDamage(const DefendInfo& info, DamageEffectType effectType) override;
    void PlayHitEffect(DamageType) override {}
    void UpdateHp(BigInteger currentHp, BigInteger maxHp) override;
    void Play(CharaAnimType) override {}
    void ReflectAnimSpeed() override {}
    void PlayDead() override;
    void SetLastFrame(CharaAnimType) override {}
    void SetViewDirection(float) override {}
    void Return() override;
    void Rebirth() override {}

    std::string name;
    float portalX_ = 0.0f;
    int32_t areasCount_ = 1;
    float camDistance2_ = 0.0f;
    // Writes the log lines of attacks, damage, hit points and deaths.
    bool log = false;
    // Set by a monster pool at each rent: reported once at death or at return.
    std::function<void()> onDead;
    // Set by the pool at each rent: called once by the return.
    std::function<void(ConsoleBattleView&)> onReturn;

private:
    Fighter* fighter_ = nullptr;
    CharaViewSequence* lane_ = nullptr;
    HeadlessBulletPool* bulletPool_ = nullptr;
    float x_ = 0.0f;
    DamageType attackType_ = DamageType::None;
    bool isActive_ = true;
};

// A projectile that arrives after its flight time (distance at firing / speed), on battle time.
// A unique soldier's headless view: keeps the SP bar's last values.
class HeadlessUniqueView : public ConsoleBattleView, public IUniquePlayerView {
public:
    void UpdateSp(BigInteger current, BigInteger max) override {
        spShown = current;
        spMaxShown = max;
    }
    BigInteger spShown;
    BigInteger spMaxShown;
};

class HeadlessBulletView : public IBulletView {
public:
    bool CheckHit() override;
    void Play(Fighter& attacker, Fighter& target) override;
    void Return() override { rented = false; }

    bool rented = false;
    float speed = 10.0f;

private:
    float arrivalTime_ = 0.0f;
    bool hit_ = false;
};

// A fixed set of projectile views; none is made during a fight.
class HeadlessBulletPool {
public:
    explicit HeadlessBulletPool(std::size_t size);
    // A free view, or null when all are flying.
    IBulletView* Rent();
    std::size_t RentedCount() const;

private:
    std::vector<HeadlessBulletView> views_;
    std::size_t current_ = 0;
};

// A pool of headless views with their fighters (rented in ring order; grows by 10 when full).
template <class FighterT, class ViewT = ConsoleBattleView>
class HeadlessFighterPool {
public:
    HeadlessFighterPool(std::size_t size, CharaViewSequence& lane, HeadlessBulletPool& bullets)
        : lane_(lane), bullets_(bullets) {
        elements_.reserve(size);
        ScaleUp(size);
        current_ = elements_.empty() ? 0 : elements_.size() - 1;  // the first rent takes element 0
    }

    // A rented view (its fighter already OnRent).
    ViewT& Rent() {
        const std::size_t n = elements_.size();
        for (std::size_t k = 1; k <= n; ++k) {
            const std::size_t i = (current_ + k) % n;
            if (!elements_[i]->view.isActive()) return RentAt(i);
        }
        ScaleUp(10);
        return RentAt(n);
    }

    // Rented views in pool order, with their position in the pool.
    template <class F>
    void ForEach(F&& f) {
        for (std::size_t i = 0; i < elements_.size(); ++i)
            if (elements_[i]->view.isActive()) f(elements_[i]->view, elements_[i]->fighter, i);
    }
    std::size_t size() const { return elements_.size(); }
    FighterT& FighterAt(std::size_t i) { return elements_[i]->fighter; }
    ViewT& ViewAt(std::size_t i) { return elements_[i]->view; }

    void ReturnAll() {
        for (auto& e : elements_)
            if (e->view.isActive()) e->view.Return();
    }

private:
    struct Element {
        Element() : fighter(&view) {}
        ViewT view;
        FighterT fighter;
    };
    void ScaleUp(std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) {
            auto e = std::make_unique<Element>();
            e->view.name = "Element " + std::to_string(elements_.size());
            e->view.Setup(e->fighter, &lane_, &bullets_);
            e->view.Return();
            elements_.push_back(std::move(e));
        }
    }
    ViewT& RentAt(std::size_t i) {
        current_ = i;
        ViewT& v = elements_[i]->view;
        v.Rent();
        return v;
    }

    CharaViewSequence& lane_;
    HeadlessBulletPool& bullets_;
    std::vector<std::unique_ptr<Element>> elements_;
    std::size_t current_ = 0;
};

// A whole headless lane: one list, soldier and monster pools, projectiles, and the per-frame
// drive of the pools (each fighter's update, then the attack cycle for a third of them).
class HeadlessLane {
public:
    explicit HeadlessLane(std::size_t poolSize = 300, std::size_t bulletCount = 512);

    // Places a soldier at x in the first area with its master strategy.
    PlayerFighter& SpawnPlayer(IParams& param, float x, IGameMode* mode = nullptr);
    // Places a unique soldier at x in the first area with its master strategy, full SP and its
    // party slot.
    UniquePlayerFighter& SpawnUnique(IParams& param, float x, int32_t formedIndex,
                                     IGameMode* mode = nullptr);
    // Places a monster at x in the first area with its master strategy.
    MonsterFighter& SpawnMonster(IParams& param, float x, IGameMode* mode = nullptr);

    // One frame of the pools (the world has advanced the clocks before).
    void Update();

    // Whether the lane is ordered by x from First to Last with consistent links.
    bool IsOrdered() const;

    CharaViewSequence lane;
    HeadlessBulletPool bullets;
    HeadlessFighterPool<PlayerFighter> players;
    HeadlessFighterPool<MonsterFighter> monsters;
    HeadlessFighterPool<UniquePlayerFighter, HeadlessUniqueView> uniques;
    float portalX = 0.0f;
    int32_t areasCount = 1;
    bool log = false;
};

}  // namespace solvane
