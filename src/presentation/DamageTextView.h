#pragma once
// The floating numbers of hits: a pooled label on a world-space canvas, styled by the kind of hit
// and the attack attribute's suitability, that fades in, rises, fades out and returns itself to
// its pool. The world canvas holds the pool and the three canvases the kinds are drawn on.
#include <memory>

#include "battle/BattleRecords.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "foundation/BigInteger.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/PoolElement.h"
#include "foundation/scene/TarvoTween.h"

namespace engine {
class Text;
class Canvas;
}  // namespace engine

namespace solvane {

class DamageTextView : public PoolElement, public TarvoTween::ITarvoTweenCallback {
public:
    engine::WeakRef<engine::Text> _txtDamage;
    float fadeTime = 0.3f;
    BigInteger prevDamage;
    TarvoTween::TarvoTweenKiller fadeInTween, fadeOutTween, moveTween;

    // Styles, places and animates the label; the caller has rented it.
    void Play(const BigInteger& damage, engine::Vector3 pos, DamageEffectType damageEffectType,
              float totalAttrVal, engine::Canvas* parentCanvas);
    // (cos a, sin a, z) for a drawn from 0 to 260 (radians).
    static engine::Vector3 RandomUnitVector(float z);

    // The fade-out's end gives the label back to its pool.
    void OnComplete() override { Return(); }
    void OnRemove() override {}

protected:
    void RentInner() override;
    void ReturnInner() override;
    void OnDestroy() override;

private:
    void KillTweens();
    // This label as the fade-out's callback, without an allocation and without owning it.
    std::shared_ptr<TarvoTween::ITarvoTweenCallback> self_{std::shared_ptr<void>(), this};
};

// The world's canvases: the damage numbers' pool and the canvas for each kind of hit.
class WorldCanvas : public engine::Behaviour {
public:
    ObjectPool* damageTextPool = nullptr;
    engine::Canvas* normalDamageCanvas = nullptr;
    engine::Canvas* healCanvas = nullptr;
    engine::Canvas* criticalDamageCanvas = nullptr;

    // Normal -> the normal canvas; Heal and BufSpdUp -> the heal canvas; Critical and
    // Critical100 -> the critical canvas. Any other value throws (naming "damageEffectType").
    engine::Canvas* GetDamageCanvas(DamageEffectType damageEffectType) const;
    // Before a scene reload: every damage number goes back to the pool.
    void OnSceneReloaded();
};

}  // namespace solvane
