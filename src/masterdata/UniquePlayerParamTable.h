#pragma once
// The recruitable unique characters: one master row per character, with the settings the recruit
// rules roll from and the views of its story pictures.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/PlayerParamTable.h"
#include "masterdata/StoryViews.h"
#include "masterdata/types/SexType.h"

namespace solvane {

class UniquePlayerParamMaster : public PlayerParamMasterBase {
public:
    SexType sexType = SexType::None;
    // Initial level of each battle status, by the status's value (Hp 0 .. GrowSpeed 10).
    std::vector<float> initialStatusLevels;
    // Base SP, the basic value of Stamina.
    int32_t sp = 0;
    float attackSp = 0;
    float recoverHp = 0;
    float recoverSp = 0;
    // Seconds an immortal soldier needs to revive.
    float resurrectionTime = 0;
    // Range of the life span rolled at recruitment, in years.
    int32_t lifeSpanMin = 0;
    int32_t lifeSpanMax = 0;
    float storyViewScale = 1;
    float storyViewOffsetX = 0;
    float storyViewOffsetY = 0;
    float afterSelectedViewOffsetX = 0;
    float afterSelectedViewOffsetY = 0;

    UniquePlayerParamMaster() { uiScalePercent = 100; }

    void Read(FieldReader& r) override;

    std::string nameKey() const override { return "unique-chara-name-" + key; }
    std::string descKey() const override { return "unique-chara-desc-" + key; }
    // "unique/<key>/<key>" for both the plain and the elite pictures, built once.
    std::string Prefix() const override;
    std::string ElitePrefix() const override { return Prefix(); }
    // Stamina is `sp` and BaseCost `baseCost`; a unique soldier has no basic GrowSpeed (raises
    // ArgumentOutOfRangeException naming "statusType"); every other status as any fighter row.
    float GetBasicStatus(BattleStatusType statusType) const override;
    bool uniqueSoldier() const override { return true; }

    // The initial level of a status; a status outside the row's levels raises
    // ArgumentOutOfRangeException naming "status".
    float GetStatusInitialLevel(BattleStatusType status) const;
    // Positive when `other` is rarer, so a sort by it puts the rarest first.
    int32_t CompareByRarity(const UniquePlayerParamMaster& other) const {
        return (ToInt(other.rarity) - ToInt(rarity)) * 100;
    }
    // The story picture of the art style: "Story/unique/<key>/<key>_0", or "_1" for any style
    // but 0.
    std::string GetStoryCharaViewKey(int32_t style) const;
    // The story character view of that picture's template; none when it cannot be loaded.
    IStoryCharaView* LoadStoryCharaView(int32_t style) const;

private:
    mutable std::string prefix_;
};

class UniquePlayerParamTable : public MasterTable<UniquePlayerParamMaster> {
public:
    static constexpr std::string_view AssetKey = "master/UniquePlayerParamTable";

    // Rejects a row whose status levels do not cover every battle status or whose life-span range
    // is reversed: the recruit rules index and roll from them.
    void OnLoaded() override;

    const UniquePlayerParamMaster* Find(std::string_view key) const {
        return FirstWhere([&](const UniquePlayerParamMaster& r) { return r.key == key; });
    }
};

}  // namespace solvane
