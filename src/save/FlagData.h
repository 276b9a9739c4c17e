#pragma once
// The player's progress flags and the per-player lists that behave like flags: unlocked soldier
// types, store items already granted and the main-goal bosses already defeated once per route.
// Saved inside the player record, never on its own.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/OrderedMap.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "save/FlagType.h"
#include "save/MenuType.h"

namespace solvane {

class FlagData {
public:
    using Json = nlohmann::json;

    // A new record: the power-up and soldier menus open, every table-sized list at its size.
    FlagData();

    bool IsTrue(FlagType type) const;
    bool IsFalse(FlagType type) const { return !IsTrue(type); }
    void SetOn(FlagType type);
    void SetOff(FlagType type);
    bool IsAdsRemoved() const;
    bool IsMenuUnlocked(MenuType menuType) const;
    bool IsRebirthMenuUnlocked(AfterDeadMenuType menuType) const;
    void LogIf(FlagType type) const;

    void SetupUnlockedCharacter();
    bool SetCharacterUnlocked(int characterIndex, bool isUnlocked);
    bool IsCharacterUnlocked(int characterIndex) const;
    int UnlockedCharactersCount() const { return static_cast<int>(unlockedCharacters_.size()); }
    int characterChangedFrameCount() const { return characterChangedFrameCount_; }

    bool ContainsIAPItemId(const std::string& itemInstanceId) const;
    void AddIAPItemId(const std::string& itemInstanceId);

    bool IsFirstDefeat(int stageIndex, AcquisitionRouteType routeType) const;
    bool SetFirstDefeat(int bossIndex, AcquisitionRouteType routeType, bool isOn);

    bool Validate();

    // The saved fields; a field missing from `data` keeps its value, a null one is a missing
    // part that Validate recreates empty.
    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    // The flags that are on, in the order they were set.
    OrderedSet<FlagType> flags;

private:
    std::vector<bool>& DefeatList(AcquisitionRouteType routeType);
    const std::vector<bool>& DefeatList(AcquisitionRouteType routeType) const;
    void StampCharacterChange();

    std::vector<bool> unlockedCharacters_;
    OrderedSet<std::string> receivedIAPItemIds_;
    std::vector<bool> defeatBosses_;
    std::vector<bool> hardDefeatBosses_;
    int characterChangedFrameCount_ = 0;
};

}  // namespace solvane
