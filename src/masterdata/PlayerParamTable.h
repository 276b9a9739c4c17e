#pragma once
// The hero and soldier kinds: their parameter rows, picture keys, and the rows of one rarity.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/ParamMasterBase.h"
#include "masterdata/types/AcquisitionRouteType.h"

namespace solvane {

// The progress flags (their members live with the player's records); rows hold the number.
enum class FlagType : int32_t;

class PlayerParamMasterBase : public ParamMasterBase {
public:
    // Display sort key of the kind list (ascending).
    int32_t order = 0;
    // Base price of a level.
    int32_t baseCost = 0;

    void Read(FieldReader& r) override;
    float GetBasicStatus(BattleStatusType statusType) const override;
    virtual bool uniqueSoldier() const = 0;
};

class PlayerParamMaster : public PlayerParamMasterBase {
public:
    bool firstUnlocked = false;
    bool canDraw = false;
    // Shop price that unlocks the kind; 0 or less: no shop entry.
    int32_t unlockPrice = 0;
    // May only be the mode's own hero.
    bool unique = false;
    // -1 (None) when no progress flag is needed.
    FlagType requiredFlagType = static_cast<FlagType>(-1);
    // The event whose shop sells the kind; -1 for the others.
    int32_t eventId = -1;
    // Medal price of hiring; 0 or less: cannot be hired.
    int32_t unlockMedal = 0;
    AcquisitionRouteType routeType{};

    void Read(FieldReader& r) override;

    bool uniqueSoldier() const override { return false; }
    bool HasShopMaster() const { return unlockPrice > 0; }
    bool HasRequireFlag() const { return static_cast<int32_t>(requiredFlagType) != -1; }
    bool CanHire() const { return unlockMedal > 0; }

    // "player/<key>/<key>" and "player/<key>-elite/<key>-elite", each built once.
    std::string Prefix() const override;
    std::string ElitePrefix() const override;
    // Only one kind has a joy animation.
    bool HasJoyAnimation() const override { return index == 15; }

private:
    mutable std::string prefix_;
    mutable std::string elitePrefix_;
};

class PlayerParamTable : public MasterTable<PlayerParamMaster> {
public:
    static constexpr std::string_view AssetKey = "master/PlayerParamTable";

    PlayerParamTable() = default;
    PlayerParamTable(const PlayerParamTable& other) : MasterTable(other) {}
    PlayerParamTable& operator=(const PlayerParamTable& other);
    PlayerParamTable(PlayerParamTable&&) = default;
    PlayerParamTable& operator=(PlayerParamTable&&) = default;

    // Kind i sits at position i (abilities reach their kind by position); a table that breaks this
    // is reported with the position.
    void OnLoaded() override;

    // Groups the rows by rarity, in table order.
    void CreateCache() const;
    bool cached() const { return cached_; }

    // The kinds of a rarity in table order; a new empty list when none has it.
    std::vector<const PlayerParamMaster*> GetListAt(RarityType rarity) const;
    const PlayerParamMaster* Find(std::string_view key) const;

private:
    mutable std::map<int32_t, std::vector<const PlayerParamMaster*>> rarity2masters_;
    mutable bool cached_ = false;
};

}  // namespace solvane
