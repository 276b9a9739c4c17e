#pragma once
// The hit-point bars of the lane: the small pooled bar over every fighter, the bar group of a
// unique soldier (name, HP, SP and a revive countdown) and the one boss bar of the HUD.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/BigInteger.h"
#include "foundation/scene/PoolElement.h"
#include "foundation/scene/TarvoTween.h"
#include "ui/IHpView.h"

namespace solvane {

// clamp(current / maxHp, 0, 1); a zero (or non-finite) quotient fills nothing.
float HpFillRatio(const BigInteger& current, const BigInteger& maxHp);

class HpView : public PoolElement, public IHpView {
public:
    engine::SpriteRenderer* renderer = nullptr;
    engine::Transform* scaler = nullptr;
    engine::Transform* target = nullptr;  // written by the renter, cleared on return
    engine::Vector3 offset{0, 1.2f, 0};
    engine::Color playerColor{0.3f, 0.9f, 0.3f, 1};
    engine::Color monsterColor{0.9f, 0.25f, 0.2f, 1};
    TarvoTween::TarvoTweenKiller tween;

    void Setup(bool isMonster) override;
    void UpdatePosition();
    void UpdateUI(float newAmount);
    void UpdateUI(const BigInteger& current, const BigInteger& maxHp) override;
    void Play(const BigInteger& current, const BigInteger& maxHp, float duration) override;
    void Show() override {}
    void Hide() override;
    // The pool's per-frame step while rented.
    void OnUpdate() override { UpdatePosition(); }

protected:
    void RentInner() override;
    void ReturnInner() override;
    void LateUpdate() override { UpdatePosition(); }
};

class UniqueHpView : public PoolElement {
public:
    HpView* hpView = nullptr;
    HpView* spView = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* reviveTimeText = nullptr;

    void SetUp(const std::string& name, bool isMonster);
    // Seconds left; below 1 hides the text. 75 shows "1:15".
    void ChangeReviveTime(int32_t seccond);
    void HideRevieTimeText();
    static std::string ReviveCountdown(int32_t seconds);
};

class BossHpUI : public engine::Behaviour, public IHpView {
public:
    engine::Image* image = nullptr;
    engine::Text* nameUI = nullptr;
    engine::Text* currentHpText = nullptr;
    engine::Text* hpSlashText = nullptr;
    engine::Text* maxHpText = nullptr;
    engine::Color normalNameColor = engine::Color::white();
    engine::Color secretNameColor{0.85f, 0.5f, 1, 1};
    BigInteger maxHp = BigInteger(0);
    BigInteger currentHp = BigInteger(0);
    engine::Tween tween, tween2;
    int32_t bossIndex = -1;

    void Setup(int32_t index, const std::string& bossName, const BigInteger& current,
               const BigInteger& max, bool isSecret);
    void Setup(bool isMonster) override { (void)isMonster; }
    void UpdateUI(const BigInteger& current, const BigInteger& max) override;
    void Show() override;
    void Play(const BigInteger& current, const BigInteger& max, float duration) override;
    void Hide() override;
};

}  // namespace solvane
