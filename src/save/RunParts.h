#pragma once
// The parts of a run record: the run's items and its copy of the volatile chest counts, the
// quests, the cooking and the run's statistics. Saved inside the run record.
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/CryptoDouble.h"
#include "foundation/CryptoInt.h"
#include "foundation/CryptoLong.h"
#include "foundation/OrderedMap.h"
#include "masterdata/PlayerRecords.h"
#include "masterdata/types/OnePlayStatsCategory.h"

namespace solvane {

class ItemData : public IItemData {
public:
    using Json = nlohmann::json;
    static constexpr const char* Key = "item";

    int AddItem(int rId, int addedSize);
    int GetSize(int rId) const override;
    bool Validate();

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    // Position = chest kind; none in a new run record until Validate creates it.
    std::optional<std::vector<CryptoInt>> chestType2Number;

private:
    OrderedMap<CryptoInt, CryptoInt> items_;
};

class QuestData {
public:
    using Json = nlohmann::json;

    QuestData();
    // False when a running quest with a negative elapsed time had to be stopped.
    bool Validate();

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    std::vector<CryptoInt> level;
    std::vector<bool> questIndex2running;
    std::vector<CryptoInt> questIndex2endTime;
};

class CookingData {
public:
    using Json = nlohmann::json;

    CookingData();
    bool Validate();

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    std::vector<bool> cookingIndex2running;
    std::vector<CryptoInt> cookingIndex2total;
    std::vector<CryptoInt> cookingIndex2endTime;
};

class OnePlayStatsData {
public:
    using Json = nlohmann::json;

    void IncreaseValue(OnePlayStatsCategory category, double added);
    void UpdateMaxValue(OnePlayStatsCategory category, double newValue);
    void UpdateValue(OnePlayStatsCategory category, double newValue);
    double GetValue(OnePlayStatsCategory category);
    void SetPlayTime(int millisec) { playMilisec = static_cast<int64_t>(millisec); }
    void CheckValidation() {}

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    // The run's play time in milliseconds, offline time included (category OnePlayTime).
    CryptoLong playMilisec = int64_t{0};

private:
    CryptoDouble& Value(OnePlayStatsCategory category);

    OrderedMap<CryptoInt, CryptoDouble> values_;
};

}  // namespace solvane
