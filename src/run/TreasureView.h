#pragma once
// One treasure on the lane: a pooled scene object that keeps its drawn reward and vanishes on
// its own after its time.
#include <cstdint>
#include <functional>

#include "battle/WorldObjectPool.h"
#include "engine/tween/Tween.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/RarityType.h"

namespace engine {
class SpriteRenderer;
class ParticleSystem;
class AudioSource;
}  // namespace engine

namespace solvane {

class TreasureView : public battlepool::PoolElement {
public:
    void Setup(std::function<void(TreasureView*)> onVanish) {
        vanishTreasure = std::move(onVanish);
    }
    void SetVanishTime(float seconds) { vanishTime = seconds; }
    // Shows the popped treasure: its rarity's sprite, sound and pop effect, and the shake.
    void PopTreasure();
    void Rent() override;
    void Return() override;

    engine::SpriteRenderer* treasureSprite = nullptr;
    engine::AudioSource* audioSource = nullptr;
    int32_t rewardId = 0;
    BigInteger rewardValue;
    BigInteger adsRate;
    RarityType rarityType = RarityType::Trash;
    CurrencyType currencyType = CurrencyType::None;
    engine::Sequence sequence;
    float vanishCounter = 0;
    // -1: never.
    float vanishTime = -1;
    std::function<void(TreasureView*)> vanishTreasure;
    // Counts the rents, so a popup can tell its treasure from a later one in the same object.
    std::uint64_t serial = 0;

protected:
    void Update() override;
};

}  // namespace solvane
