#pragma once
// The kinds of rewarded advert, counted per kind in the analytics record.
#include <cstdint>

namespace solvane {

enum class AdsType : std::int32_t {
    Skill = 1,
    Quest = 2,
    ShopRoulette = 3,
    ShopDia = 4,
    ReturnBonus = 5,
    Gacha = 6,
    Treasure = 7,
    Return = 8,
    Artifact = 9,
    YouRebirth = 10,
    RedrawArtifact = 11,
    AddMaterial = 12,
    ResultGemUp = 13,
    RetrySecretBoss = 14,
    UniqueSoldierRevive = 15,
    UniqueSoldierSortie = 16,
    UniqeeSoldierRecruit = 17,
};

}  // namespace solvane
