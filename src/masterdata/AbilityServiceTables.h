/*
 * Stores two kinds of ability reward and a table for each, with the index of a soldier kind kept
 * in the last six decimal digits of the reward id. Loading fills a row through Read, base reward
 * fields first and then the price; table preparation puts rows in through Add instead. Find hands
 * out pointers to rows, so preparation should be over before a result is kept.
 */
#pragma once
// The rewards that draw a random ability for one soldier kind, and that reset a kind's abilities.
#include <cstdint>
#include <string>
#include <string_view>

#include "masterdata/MasterTable.h"
#include "masterdata/RewardBase.h"

namespace solvane {

class PlayerParamMaster;

class RandomAbilityMaster : public RewardBase {
public:
    int32_t price = 0;

    RandomAbilityMaster() = default;
    explicit RandomAbilityMaster(const PlayerParamMaster& kind);

    void Read(FieldReader& r) override {
        RewardBase::Read(r);
        r.Read("price", price);
    }

    // Reward id 123000045 gives 45. The remainder keeps the sign of the id, so a negative id gives
    // zero or a negative index.
    int32_t PlayerIndex() const { return rewardId % 1000000; }
    std::string baseIconKey() const override { return "items/others/random-ability"; }
    RewardMetaType rewardMetaType() const override { return RewardMetaType::Question; }
};

class RandomAbilityTable : public MasterTable<RandomAbilityMaster> {
public:
    static constexpr std::string_view AssetKey = "master/RandomAbilityTable";
    const RandomAbilityMaster* Find(std::string_view key) const {
        return FirstWhere([&](const RandomAbilityMaster& m) { return m.key == key; });
    }
    // Table preparation only.
    void Add(const RandomAbilityMaster& row) { rows.push_back(row); }
    // Destroys the rows, so a pointer got from Find must not be used afterwards.
    void Clear() { rows.clear(); }
};

class ResetAbilityMaster : public RewardBase {
public:
    // The index of the reset that is not bound to one kind.
    static constexpr int32_t AnyKindIndex = 1000;

    int32_t price = 0;

    // The reset for any kind.
    ResetAbilityMaster();
    explicit ResetAbilityMaster(const PlayerParamMaster& kind);

    void Read(FieldReader& r) override {
        RewardBase::Read(r);
        r.Read("price", price);
    }

    int32_t PlayerIndex() const { return rewardId % 1000000; }
    std::string baseIconKey() const override { return "items/others/reset-ability"; }
    RewardMetaType rewardMetaType() const override { return RewardMetaType::None; }
    // The same key for a reset bound to one kind and for the unbound one, so this text does not
    // tell them apart.
    std::string nameKey() const override { return "r-name-reset-ability"; }
    std::string descKey() const override { return "r-desc-reset-ability"; }

private:
    void Init(int32_t index);
};

class ResetAbilityTable : public MasterTable<ResetAbilityMaster> {
public:
    static constexpr std::string_view AssetKey = "master/ResetAbilityTable";
    const ResetAbilityMaster* Find(std::string_view key) const {
        return FirstWhere([&](const ResetAbilityMaster& m) { return m.key == key; });
    }
    // Applies the same remainder as PlayerIndex, so the argument is a bare index and not a reward
    // id. Passing AnyKindIndex finds the row whose id ends in 001000.
    const ResetAbilityMaster* Find(int32_t index) const {
        return FirstWhere(
            [&](const ResetAbilityMaster& m) { return m.rewardId % 1000000 == index; });
    }
    // Table preparation only.
    void Add(const ResetAbilityMaster& row) { rows.push_back(row); }
    void Clear() { rows.clear(); }
};

}  // namespace solvane
