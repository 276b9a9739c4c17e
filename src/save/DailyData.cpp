#include "save/DailyData.h"

#include <iterator>

#include "save/RecordFields.h"

namespace solvane {
namespace {
constexpr std::size_t kRecommendTypeCount = std::size(EnumInfo<RecommendType>::members);
}

void DailyData::Initialize() {
    isBuyDailyPack = false;
    isRecieveTimeAttackDailyReward = false;
    drawnFreeAbility = false;
    recommendType2Shown.assign(kRecommendTypeCount, false);
}

void DailyData::Validate() {
    if (recommendType2Shown.size() < kRecommendTypeCount)
        recommendType2Shown.resize(kRecommendTypeCount, false);
}

bool DailyData::IsRecommendShown(RecommendType type) const {
    const auto i = static_cast<std::int32_t>(type);
    return i >= 0 && static_cast<std::size_t>(i) < recommendType2Shown.size() &&
           recommendType2Shown[static_cast<std::size_t>(i)];
}

void DailyData::SetRecommendShown(RecommendType type) {
    const auto i = static_cast<std::int32_t>(type);
    if (i >= 0 && static_cast<std::size_t>(i) < recommendType2Shown.size())
        recommendType2Shown[static_cast<std::size_t>(i)] = true;
}

void DailyData::WriteFields(Json& data) const {
    WriteField(data, "isBuyDailyPack", isBuyDailyPack);
    WriteField(data, "isRecieveTimeAttackDailyReward", isRecieveTimeAttackDailyReward);
    WriteField(data, "drawnFreeAbility", drawnFreeAbility);
    WriteField(data, "recommendType2Shown", recommendType2Shown);
}

void DailyData::ReadFields(const Json& data) {
    ReadField(data, "isBuyDailyPack", isBuyDailyPack);
    ReadField(data, "isRecieveTimeAttackDailyReward", isRecieveTimeAttackDailyReward);
    ReadField(data, "drawnFreeAbility", drawnFreeAbility);
    ReadList(data, "recommendType2Shown", recommendType2Shown);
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
    unlocked = false;
}

void OpeningChestData::WriteFields(Json& data) const {
    WriteField(data, "type", type);
    WriteField(data, "groupType", static_cast<std::int32_t>(groupType));
    WriteField(data, "seed", seed);
    WriteField(data, "unlocked", unlocked);
}

void OpeningChestData::ReadFields(const Json& data) {
    ReadField(data, "type", type);
    std::int32_t group = static_cast<std::int32_t>(groupType);
    ReadField(data, "groupType", group);
    // An unknown group from a damaged file is read as the default group.
    groupType = IsDefined<ChestGroupType>(group) ? static_cast<ChestGroupType>(group)
                                                 : ChestGroupType::Material;
    ReadField(data, "seed", seed);
    ReadField(data, "unlocked", unlocked);
}

}  // namespace solvane
