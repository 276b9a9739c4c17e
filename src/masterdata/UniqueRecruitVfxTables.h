#pragma once
// Tuning of the recruitment animation: the intensity of each effect element per animation stage,
// and the weights by which the recruit flow picks an effect set and each candidate's soul effect.
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/MasterTable.h"

namespace solvane {

struct UniqueRecruitVfxMaster {
    int32_t recruitVfxId = 0;
    // Animation stage: 0, 1 or 2.
    int32_t stage = 0;
    float back_low = 0;
    float back_normal = 0;
    float back_high = 0;
    float centerLine = 0;
    float moya = 0;
    float hawk = 0;
    float crrowL = 0;
    float crrowR = 0;
    float sword = 0;
    float deerL = 0;
    float deerR = 0;
    float yggdrasil = 0;
    float fireUpper = 0;
    float fireBottom = 0;
    float magicCircle = 0;
    float touchPower = 0;

    void Read(FieldReader& r);
};

class UniqueRecruitVfxTable : public MasterTable<UniqueRecruitVfxMaster> {
public:
    static constexpr std::string_view AssetKey = "master/UniqueRecruitVfxTable";
    static constexpr int32_t StageCount = 3;
    // Rejects a stage outside 0 .. 2 and a second row for the same (recruitVfxId, stage): the
    // recruit flow keys its rows on that pair.
    void OnLoaded() override;
};

struct UniqueRecruitVfxSelectMaster {
    int32_t soulGroupId = 0;
    // Weight of each recruitVfxId.
    std::vector<float> vfxIdWeight;

    void Read(FieldReader& r) {
        r.Read("soulGroupId", soulGroupId);
        r.Read("vfxIdWeight", vfxIdWeight);
    }
};

struct UniqueRecruitSoulSelectMaster {
    int32_t soulRankId = 0;
    // Weight of each soul effect.
    std::vector<float> vfxIdWeight;

    void Read(FieldReader& r) {
        r.Read("soulRankId", soulRankId);
        r.Read("vfxIdWeight", vfxIdWeight);
    }
};

// Both select tables are read by position, the position standing for the id: a row elsewhere, or
// a row without a positive weight to draw from, is rejected at load.
class UniqueRecruitVfxSelectTable : public MasterTable<UniqueRecruitVfxSelectMaster> {
public:
    static constexpr std::string_view AssetKey = "master/UniqueRecruitVfxSelectTable";
    void OnLoaded() override;
};

class UniqueRecruitSoulSelectTable : public MasterTable<UniqueRecruitSoulSelectMaster> {
public:
    static constexpr std::string_view AssetKey = "master/UniqueRecruitSoulSelectTable";
    void OnLoaded() override;
    const UniqueRecruitSoulSelectMaster* Find(int32_t soulRankId) const {
        return FirstWhere(
            [&](const UniqueRecruitSoulSelectMaster& r) { return r.soulRankId == soulRankId; });
    }
};

}  // namespace solvane
