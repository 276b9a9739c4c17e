#pragma once
// A party of unique soldiers: a fixed row of slots, each empty (-1) or holding one soldier's
// unique id, with the slot of every id kept in step by the write hook of the slot view. Saved
// inside the unique-soldier index record, never on its own.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/CryptoInt.h"
#include "foundation/HookList.h"
#include "foundation/OrderedMap.h"
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_UNIQUE_SOLDIER_FORMING_DATA_TYPE(X) \
    X(Normal, 0) X(Defender, 1) X(Labyrinth, 3) X(LabyrinthBoss, 4)
SOLVANE_ENUM(UniqueSoldierFormingDataType, SOLVANE_UNIQUE_SOLDIER_FORMING_DATA_TYPE)

class UniqueSoldierFormingDataTypeExtensions {
public:
    // Whether the mode's party grows with the unlocked slots; ArgumentOutOfRangeException
    // ("formingDataType") for a value outside the type.
    static bool ToIsFormingCountUnlockableMode(UniqueSoldierFormingDataType formingDataType);
};

class UniqueSoldierFormingData {
public:
    using Json = nlohmann::json;

    UniqueSoldierFormingData();
    // A copy gets its own slot view (bound to its own slots), never the other's.
    UniqueSoldierFormingData(const UniqueSoldierFormingData& other);
    UniqueSoldierFormingData& operator=(const UniqueSoldierFormingData& other);

    void Initialize();
    bool Validate();

    std::int32_t Count() const { return static_cast<std::int32_t>(_formingUniqueSoldiers.size()); }
    std::int32_t FormingCount() const;
    // The id in the slot; -1 outside the slots.
    std::int32_t operator[](std::int32_t slot) const { return GetFormingUniqueSoldierIndex(slot); }
    // Writes through the slot view; ArgumentOutOfRangeException ("index") outside the slots.
    void Set(std::int32_t slot, std::int32_t uniqueId);

    std::int32_t GetFormingIndex(std::int32_t uniqueId) const;
    bool CheckForming(std::int32_t uniqueId) const { return GetFormingIndex(uniqueId) >= 0; }
    bool TryGetFormingIndex(std::int32_t uniqueId, std::int32_t& slot) const;
    std::int32_t GetFormingUniqueSoldierIndex(std::int32_t index) const;
    void AddFormingSoldiers(std::int32_t uniqueId);
    void RemoveFormingSoldiers(std::int32_t uniqueId);
    bool IsForming(std::int32_t uniqueId) const;
    bool IsFormingAny() const;

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

private:
    void OnWrite(const CryptoInt& uniqueId, std::int32_t slot);
    HookList<CryptoInt> MakeView();

    std::vector<CryptoInt> _formingUniqueSoldiers;
    HookList<CryptoInt> formingUniqueSoldiers;
    OrderedMap<CryptoInt, CryptoInt> uniqueId2FormingIndex_;
};

}  // namespace solvane
