#pragma once
// The beginnings of an off-screen game simulator for a development scene: a text-only battle
// view that can stand in for a fighter's character view, a panel of a simulated run's coins,
// depth, time and rebirths, and the simulator classes, which hold no simulation yet. Nothing in
// the game creates them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/BattleView.h"
#include "engine/Behaviour.h"
#include "engine/Template.h"
#include "foundation/BigInteger.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class Fighter;
class OnePlayData;
class PlayData;

// A fighter shown as one line of text: "name: hp", "name: DEAD".
class GameSimulatorBattleView : public engine::Behaviour, public BattleView {
public:
    std::string name;
    Fighter* fighter = nullptr;
    engine::Text* textUI = nullptr;
    // Called when the fighter dies; may be empty.
    std::function<void()> onDead;

    // Keeps the fighter and shows "name:hp".
    void Setup(Fighter* shown);
    void Impact(float firstV) { (void)firstV; }

    float x() const override { return x_; }
    void SetX(float value) override { x_ = value; }
    engine::Vector3 position() const override { return {}; }
    engine::Vector3 hitPosition() const override { return {}; }
    engine::Vector3 damagePosition() const { return {}; }
    DamageType attackType() const override { return static_cast<DamageType>(0); }
    float camDistance2() const override { return 0; }
    bool isActive() const override { return true; }
    float portalX() const override { return portalX_; }
    void SetPortalX(float value) { portalX_ = value; }
    int32_t areasCount() const override { return areasCount_; }
    void SetAreasCount(int32_t value) { areasCount_ = value; }
    float PlayAttack(const AttackInfo& attackInfo) override {
        (void)attackInfo;
        return 0;
    }
    IBulletView* RentBullet(BulletType bulletType) override {
        (void)bulletType;
        return nullptr;
    }
    void PlayDamageOnHit(DamageType) override {}
    void SetParam(IParams&) override {}
    void OnSetup() override {}
    // "name: hp" with the fighter's current hit points.
    void OnDamage(const DefendInfo& info, DamageEffectType effectType) override;
    void PlayHitEffect(DamageType) override {}
    void UpdateHp(BigInteger, BigInteger) override {}
    void Play(CharaAnimType) override {}
    void ReflectAnimSpeed() override {}
    // Calls onDead when set, shows "name: DEAD" and destroys its object.
    void PlayDead() override;
    void SetLastFrame(CharaAnimType) override {}
    void SetViewDirection(float) override {}
    void Return() override {}
    void Rebirth() override {}

    const std::string& text() const;

private:
    void Show(const std::string& line);

    float x_ = 0;
    float portalX_ = 0;
    int32_t areasCount_ = 0;
};

// The panel of a simulated run.
class GameSimulatorView : public engine::Behaviour {
public:
    engine::Text* coinText = nullptr;
    engine::Text* depthText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Text* rebirthText = nullptr;
    engine::Transform* players = nullptr;
    engine::Transform* monsters = nullptr;
    engine::Transform* logs = nullptr;  // read by nothing yet
    // Builds an object with a GameSimulatorBattleView.
    engine::Template battleViewTemplate;

    void UpdateDepth(int32_t depth);
    void UpdateRebirth(int32_t rebirth);
    // "dd.hh:mm:ss", the days two digits or more.
    void UpdateTime(float totalSeconds);
    void UpdateCoin(const BigInteger& coin);
    // A new battle view from the template under `players` / `monsters`; throws when the template
    // builds none.
    GameSimulatorBattleView* AddPlayer();
    GameSimulatorBattleView* AddMonster();

    // The time text of `totalSeconds`.
    static std::string FormatTime(double totalSeconds);

private:
    GameSimulatorBattleView* AddUnder(engine::Transform* parent);
};

// A draw simulator's records: its own run and player records, never registered or saved.
class GachaSimulator : public engine::Behaviour {
public:
    GachaSimulator();
    ~GachaSimulator() override;

    std::unique_ptr<OnePlayData> one;
    std::unique_ptr<PlayData> play;

    void Initialize();
    // No simulation yet.
    void Simulate(int32_t maxAreaIndex) { (void)maxAreaIndex; }
};

// Shells of the run and quest simulators.
class GameSimulator : public engine::Behaviour {};
class QuestSimulator {};

}  // namespace solvane
