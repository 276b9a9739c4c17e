/*
 * Pairs a row of three fields with a table that finds it by type through a hash index of row
 * pointers. Loading and copying build the index from the rows, and a move carries it over.
 */
#pragma once
// The category and filter group of every ability type.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "masterdata/MasterTable.h"
#include "masterdata/types/AbilityCategoryType.h"
#include "masterdata/types/AbilityFilterType.h"
#include "masterdata/types/AbilityType.h"

namespace solvane {

struct AbilityTypeMaster {
    AbilityType key{};
    AbilityCategoryType categoryType{};
    AbilityFilterType filterType{};

    void Read(FieldReader& r) {
        r.Read("key", key);
        r.Read("categoryType", categoryType);
        r.Read("filterType", filterType);
    }
};

class AbilityTypeMasterTable : public MasterTable<AbilityTypeMaster> {
public:
    static constexpr std::string_view AssetKey = "master/AbilityTypeMasterTable";

    AbilityTypeMasterTable() = default;
    // The base constructor copies the rows; the index must be built anew because the pointers in
    // the other table lead to its own rows.
    AbilityTypeMasterTable(const AbilityTypeMasterTable& other) : MasterTable(other) {
        CreateCache();
    }
    AbilityTypeMasterTable& operator=(const AbilityTypeMasterTable& other);
    // The default moves depend on the row storage changing hands whole, so that the moved pointers
    // still lead to the same rows.
    AbilityTypeMasterTable(AbilityTypeMasterTable&&) = default;
    AbilityTypeMasterTable& operator=(AbilityTypeMasterTable&&) = default;

    // Indexes the rows by ability type; two rows of one type are a data fault (MasterDataError).
    void CreateCache();
    void OnLoaded() override { CreateCache(); }

    const AbilityTypeMaster* Get(AbilityType type) const;
    bool ContainsKey(AbilityType type) const { return Get(type) != nullptr; }
    bool ContainsValue(const AbilityTypeMaster& row) const;
    // Sets the output to null when the type has no row.
    bool TryGetValue(AbilityType type, const AbilityTypeMaster*& row) const;
    std::vector<AbilityType> Keys() const;
    std::vector<const AbilityTypeMaster*> Values() const;

private:
    // Keyed by number, so a type without a named member is indexed like any other.
    std::unordered_map<int32_t, const AbilityTypeMaster*> dict_;
};

}  // namespace solvane
