/*
 * Reads the unique soldier rows and answers for their statuses, picture paths and story views.
 * UniquePlayerParamTable::OnLoaded checks each row's level count and life span range, so that
 * later lookups by status number find a level for every status. Story views come from the same
 * registered loader that StoryCharaMaster uses.
 */
#include "masterdata/UniquePlayerParamTable.h"

#include "foundation/ArgumentOutOfRangeException.h"

namespace solvane {

namespace {
// Hp .. GrowSpeed.
constexpr std::size_t StatusCount = static_cast<std::size_t>(BattleStatusType::GrowSpeed) + 1;
}  // namespace

void UniquePlayerParamMaster::Read(FieldReader& r) {
    PlayerParamMasterBase::Read(r);
    r.Read("sexType", sexType);
    r.Read("initialStatusLevels", initialStatusLevels);
    r.Read("sp", sp);
    r.Read("attackSp", attackSp);
    r.Read("recoverHp", recoverHp);
    r.Read("recoverSp", recoverSp);
    r.Read("resurrectionTime", resurrectionTime);
    r.Read("lifeSpanMin", lifeSpanMin);
    r.Read("lifeSpanMax", lifeSpanMax);
    r.Read("storyViewScale", storyViewScale);
    r.Read("storyViewOffsetX", storyViewOffsetX);
    r.Read("storyViewOffsetY", storyViewOffsetY);
    r.Read("afterSelectedViewOffsetX", afterSelectedViewOffsetX);
    r.Read("afterSelectedViewOffsetY", afterSelectedViewOffsetY);
}

std::string UniquePlayerParamMaster::Prefix() const {
    // An empty prefix_ means not built yet, as a built one holds at least "unique/". Key "abc"
    // gives "unique/abc/abc". The key has to be final before the first call, since a later change
    // would not reach the stored text.
    if (prefix_.empty()) prefix_ = "unique/" + key + "/" + key;
    return prefix_;
}

float UniquePlayerParamMaster::GetBasicStatus(BattleStatusType statusType) const {
    switch (statusType) {
        case BattleStatusType::Stamina:
            return static_cast<float>(sp);
        case BattleStatusType::BaseCost:
            return static_cast<float>(baseCost);
        case BattleStatusType::GrowSpeed:
            throw ArgumentOutOfRangeException(
                "statusType", "a unique soldier has no basic grow speed", EnumName(statusType));
        default:
            return ParamMasterBase::GetBasicStatus(statusType);
    }
}

float UniquePlayerParamMaster::GetStatusInitialLevel(BattleStatusType status) const {
    const int32_t i = ToInt(status);
    // The bound is the row's own level count, so a row that never went through OnLoaded is still
    // covered. GrowSpeed, which GetBasicStatus refuses, does have a level here, at position 10.
    if (i < 0 || static_cast<std::size_t>(i) >= initialStatusLevels.size())
        throw ArgumentOutOfRangeException(
            "status", "no initial level for this status of \"" + key + "\"", EnumName(status));
    return initialStatusLevels[static_cast<std::size_t>(i)];
}

std::string UniquePlayerParamMaster::GetStoryCharaViewKey(int32_t style) const {
    // Styles other than 0 and 1 differ from StoryCharaMaster::GetResourcePath: style 2 takes "_1"
    // here but the illustrated key there.
    return "Story/unique/" + key + "/" + key + (style == 0 ? "_0" : "_1");
}

IStoryCharaView* UniquePlayerParamMaster::LoadStoryCharaView(int32_t style) const {
    IStoryCharaViewLoader* loader = StoryCharaViews::Loader();
    // The view kind is fixed because these rows have no template type to choose by.
    return loader
               ? loader->LoadView(GetStoryCharaViewKey(style), StoryCharaViewKind::StoryCharaView)
               : nullptr;
}

void UniquePlayerParamTable::OnLoaded() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::string where = "row " + std::to_string(i) + " (key \"" + row.key + "\")";
        // The count has to match exactly: GrowSpeed is 10, so 11 levels are expected, and 10 or 12
        // are both rejected.
        if (row.initialStatusLevels.size() != StatusCount)
            throw MasterDataError(std::string(AssetKey), where + ", field \"initialStatusLevels\"",
                                  "expected " + std::to_string(StatusCount) +
                                      " levels (one per status), found " +
                                      std::to_string(row.initialStatusLevels.size()));
        // Equal bounds pass and leave a single possible life span; 50..40 is rejected.
        if (row.lifeSpanMin > row.lifeSpanMax)
            throw MasterDataError(std::string(AssetKey), where + ", field \"lifeSpanMax\"",
                                  "life span range " + std::to_string(row.lifeSpanMin) + ".." +
                                      std::to_string(row.lifeSpanMax) + " is reversed");
    }
}

}  // namespace solvane
