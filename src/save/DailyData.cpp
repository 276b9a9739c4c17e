/*
 * Keeps two small records: the flags that last one day, and the chest being opened. The daily
 * flags are cleared together by Initialize, which the constructor and Reset share, and the
 * recommendation flags form a list indexed by enum value. The chest record is filled by
 * PreOpenChest and marked by Unlock afterwards. Each record has one Fields template that serves
 * both writing and reading.
 */
#include "save/DailyData.h"

#include <iterator>

#include "save/RecordFields.h"

namespace solvane {
namespace {
// This counts the members and is not the highest value, so a member whose value is at or above the
// count has no slot in the list.
constexpr std::size_t kRecommendTypeCount = std::size(EnumInfo<RecommendType>::members);
}

void DailyData::Initialize() {
    isBuyDailyPack = false;
    isRecieveTimeAttackDailyReward = false;
    drawnFreeAbility = false;
    recommendType2Shown.assign(kRecommendTypeCount, false);
}

void DailyData::Validate() {
    // Only grows the list: flags already saved keep their values and longer lists are not cut.
    if (recommendType2Shown.size() < kRecommendTypeCount)
        recommendType2Shown.resize(kRecommendTypeCount, false);
}

bool DailyData::IsRecommendShown(RecommendType type) const {
    // The sign is tested before the cast to size_t, which would turn a negative value into a huge
    // index.
    const auto i = static_cast<std::int32_t>(type);
    return i >= 0 && static_cast<std::size_t>(i) < recommendType2Shown.size() &&
           recommendType2Shown[static_cast<std::size_t>(i)];
}

void DailyData::SetRecommendShown(RecommendType type) {
    const auto i = static_cast<std::int32_t>(type);
    if (i >= 0 && static_cast<std::size_t>(i) < recommendType2Shown.size())
        recommendType2Shown[static_cast<std::size_t>(i)] = true;
}

template <class V>
void DailyData::Fields(V& v) {
    v("isBuyDailyPack", isBuyDailyPack);
    v("isRecieveTimeAttackDailyReward", isRecieveTimeAttackDailyReward);
    v("drawnFreeAbility", drawnFreeAbility);
    v.List("recommendType2Shown", recommendType2Shown);
}

void DailyData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void DailyData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

void OpeningChestData::Initialize() {
    type = -1;
    groupType = ChestGroupType::Material;
    seed = 0;
    unlocked = false;
}

void OpeningChestData::PreOpenChest(ChestGroupType groupType_, int type_, int seed_) {
    groupType = groupType_;
    type = type_;
    seed = seed_;
    // Cleared for each new chest, so Unlock must come after this call or its mark is lost.
    unlocked = false;
}

template <class V>
void OpeningChestData::Fields(V& v) {
    v("type", type);
    // An unknown group from a damaged file is read as the default group.
    v.Custom(
        "groupType", [&] { return Json(static_cast<std::int32_t>(groupType)); },
        [&](const Json& data) {
            // Starts from the current group, so the check below always has an initialised value to
            // work on.
            std::int32_t group = static_cast<std::int32_t>(groupType);
            ReadField(data, "groupType", group);
            groupType = IsDefined<ChestGroupType>(group) ? static_cast<ChestGroupType>(group)
                                                         : ChestGroupType::Material;
        });
    v("seed", seed);
    v("unlocked", unlocked);
}

void OpeningChestData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void OpeningChestData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
