#pragma once
// The rewards that unlock a new character.
#include <cstdint>
#include <string_view>

#include "masterdata/MasterTable.h"
#include "masterdata/RewardBase.h"

namespace solvane {

class NewCharacterMaster : public RewardBase {
public:
    NewCharacterMaster() = default;
    int32_t CharacterIndex() const { return rewardId % 1000000; }
};

class NewCharacterTable : public MasterTable<NewCharacterMaster> {
public:
    static constexpr std::string_view AssetKey = "master/NewCharacterTable";

    const NewCharacterMaster* Find(std::string_view key) const {
        return FirstWhere([&](const NewCharacterMaster& m) { return m.key == key; });
    }
    // Table preparation only; the game never adds rows.
    void Add(const NewCharacterMaster& row) { rows.push_back(row); }
};

}  // namespace solvane
