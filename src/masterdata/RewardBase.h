#pragma once
// Base of every master row that stands for something the player can receive: its reward id,
// kind and rarity, and the rules by which its icon, name and description are found.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/world/Sprite.h"
#include "masterdata/MasterTable.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/RewardMetaType.h"
#include "masterdata/types/RewardType.h"

namespace solvane {

class RewardBase {
public:
    virtual ~RewardBase() = default;

    std::string key;
    int32_t rewardId = 0;
    RarityType rarityType = RarityType::Trash;
    RewardType rewardType = RewardType::None;
    bool excludeGeneral = false;
    std::string overrideMasterIconKey;

    // Run-time only: set by code on generated rows, never read from the asset.
    std::optional<std::string> overrideIconKey;
    std::optional<std::string> overrideName;
    std::optional<std::string> overrideDesc;

    virtual void Read(FieldReader& r);

    int32_t Index() const { return RewardTypeExtensions::ToIndex(rewardId); }

    virtual std::string baseIconKey() const { return "items/icon-" + key; }
    virtual std::string nameKey() const { return "r-name-" + key; }
    virtual std::string descKey() const { return "r-desc-" + key; }
    virtual std::string name() const;
    virtual std::string desc() const;
    virtual RewardMetaType rewardMetaType() const { return RewardMetaType::None; }
    // The text of descKey; the level and the description override are not used here.
    virtual std::string GetDesc(int32_t newLevel) const;

    std::string shopIconKey() const { return "shop/icon-" + key; }
    std::string shopNameKey() const { return "shop-name-" + key; }
    std::string shopDescKey() const { return "shop-desc-" + key; }

    // An icon override set by code wins even when empty; the designer override only when it is
    // not empty.
    std::string iconKey() const;
    // The sprite of iconKey, loaded by key from the asset store; none, after an error log, when
    // the key has no sprite.
    engine::SpritePtr iconSprite() const;

protected:
    RewardBase() = default;
    RewardBase(const RewardBase&) = default;
    RewardBase& operator=(const RewardBase&) = default;
    RewardBase(RewardBase&&) = default;
    RewardBase& operator=(RewardBase&&) = default;
};

}  // namespace solvane
