#pragma once
// Small weight tables from which the chest, gacha, roulette, limited-pack and ads-treasure
// features draw their results. The drawing is done by those features; these tables only hold the
// rows and find them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/MasterTable.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/LimitedPackType.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/RouletteSampleType.h"

namespace solvane {

// One possible content of an epic chest.
struct EpicSampleMaster {
    ChestSampleType type = ChestSampleType::None;
    int32_t rewardId = 0;
    float weights = 0;

    void Read(FieldReader& r) {
        r.Read("type", type);
        r.Read("rewardId", rewardId);
        r.Read("weights", weights);
    }
};

class EpicSampleTable : public MasterTable<EpicSampleMaster> {
public:
    static constexpr std::string_view AssetKey = "master/EpicSampleTable";
    // A new list of the rows of that chest kind.
    std::vector<const EpicSampleMaster*> Find(ChestSampleType type) const {
        return AllWhere([&](const EpicSampleMaster& m) { return m.type == type; });
    }
};

// The weight of one rarity in a gacha redraw.
struct RedrawGachaSampleMaster {
    RarityType rarityType{};
    float weight = 0;

    void Read(FieldReader& r) {
        r.Read("rarityType", rarityType);
        r.Read("weight", weight);
    }
};

class RedrawGachaSampleTable : public MasterTable<RedrawGachaSampleMaster> {
public:
    static constexpr std::string_view AssetKey = "master/RedrawGachaSampleTable";
    const RedrawGachaSampleMaster* Find(RarityType rarityType) const {
        return FirstWhere(
            [&](const RedrawGachaSampleMaster& m) { return m.rarityType == rarityType; });
    }
};

// One prize of a roulette.
struct RouletteSampleMaster {
    RouletteSampleType rouletteSampleType{};
    int32_t index = 0;
    int32_t rewardId = 0;
    int32_t value = 0;
    float weight = 0;

    void Read(FieldReader& r) {
        r.Read("rouletteSampleType", rouletteSampleType);
        r.Read("index", index);
        r.Read("rewardId", rewardId);
        r.Read("value", value);
        r.Read("weight", weight);
    }
};

class RouletteSampleTable : public MasterTable<RouletteSampleMaster> {
public:
    static constexpr std::string_view AssetKey = "master/RouletteSampleTable";
    const RouletteSampleMaster* Find(int32_t index) const {
        return FirstWhere([&](const RouletteSampleMaster& m) { return m.index == index; });
    }
    // A new list of that roulette's prizes.
    std::vector<const RouletteSampleMaster*> Find(RouletteSampleType rouletteSampleType) const {
        return AllWhere([&](const RouletteSampleMaster& m) {
            return m.rouletteSampleType == rouletteSampleType;
        });
    }
};

// The weight of one roulette tier.
struct RouletteRaritySampleMaster {
    RouletteSampleType rouletteSampleType{};
    float weight = 0;

    void Read(FieldReader& r) {
        r.Read("rouletteSampleType", rouletteSampleType);
        r.Read("weight", weight);
    }
};

class RouletteRaritySampleTable : public MasterTable<RouletteRaritySampleMaster> {
public:
    static constexpr std::string_view AssetKey = "master/RouletteRaritySampleTable";
    const RouletteRaritySampleMaster* Find(RouletteSampleType rouletteSampleType) const {
        return FirstWhere([&](const RouletteRaritySampleMaster& m) {
            return m.rouletteSampleType == rouletteSampleType;
        });
    }
};

// The weight of offering one limited pack.
struct LimitedPackSampleMaster {
    int32_t shopId = 0;
    LimitedPackType limitedPackType{};
    float weight = 0;

    void Read(FieldReader& r) {
        r.Read("shopId", shopId);
        r.Read("limitedPackType", limitedPackType);
        r.Read("weight", weight);
    }

    // "shopId: <id>, limitedPackType: <pack size>" (a log text).
    std::string ToString() const;
};

class LimitedPackSampleTable : public MasterTable<LimitedPackSampleMaster> {
public:
    static constexpr std::string_view AssetKey = "master/LimitedPackSampleTable";
    const LimitedPackSampleMaster* Find(int32_t shopId) const {
        return FirstWhere([&](const LimitedPackSampleMaster& m) { return m.shopId == shopId; });
    }
    // A new list of the rows of that pack size.
    std::vector<const LimitedPackSampleMaster*> Find(LimitedPackType limitedPackType) const {
        return AllWhere(
            [&](const LimitedPackSampleMaster& m) { return m.limitedPackType == limitedPackType; });
    }
};

// One rarity of the ads treasure: the reward, its amounts and the ad multipliers.
struct AdsTreasureMaster {
    RarityType rarityType{};
    float weights = 0;
    int32_t rewardId = 0;
    std::vector<int32_t> values;
    // Parallel to `values`.
    std::vector<float> volumeWeights;
    std::vector<int32_t> adsRate;
    // Parallel to `adsRate`.
    std::vector<float> adsRateWeights;

    void Read(FieldReader& r) {
        r.Read("rarityType", rarityType);
        r.Read("weights", weights);
        r.Read("rewardId", rewardId);
        r.Read("values", values);
        r.Read("volumeWeights", volumeWeights);
        r.Read("adsRate", adsRate);
        r.Read("adsRateWeights", adsRateWeights);
    }
};

class AdsTreasureTable : public MasterTable<AdsTreasureMaster> {
public:
    static constexpr std::string_view AssetKey = "master/AdsTreasureTable";
    const AdsTreasureMaster* Find(RarityType rarityType) const {
        return FirstWhere([&](const AdsTreasureMaster& m) { return m.rarityType == rarityType; });
    }
    // A new array of every row's weight, in row order (the treasure is drawn by position).
    std::vector<float> GetRarityWeights() const {
        std::vector<float> weights;
        weights.reserve(rows.size());
        for (const auto& r : rows) weights.push_back(r.weights);
        return weights;
    }
};

// The rarity weights of the soldier gacha: one array, no rows.
class DrawGachaRarityTable : public MasterAsset {
public:
    static constexpr std::string_view AssetKey = "master/DrawGachaRarityTable";
    std::vector<float> weights;
    void Read(FieldReader& doc) override { doc.Read("weights", weights); }
};

}  // namespace solvane
