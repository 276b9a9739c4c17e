/*
 * Fills the effect rows field by field and checks three recruitment tables after their rows are
 * read. Each OnLoaded walks its rows in order and throws MasterDataError at the first bad one, so
 * a later fault shows only once the earlier one is corrected. The two select tables share one
 * template check, since their rows differ only in the id field.
 */
#include "masterdata/UniqueRecruitVfxTables.h"

#include <set>
#include <string>
#include <utility>

namespace solvane {

void UniqueRecruitVfxMaster::Read(FieldReader& r) {
    r.Read("recruitVfxId", recruitVfxId);
    r.Read("stage", stage);
    r.Read("back_low", back_low);
    r.Read("back_normal", back_normal);
    r.Read("back_high", back_high);
    r.Read("centerLine", centerLine);
    r.Read("moya", moya);
    r.Read("hawk", hawk);
    r.Read("crrowL", crrowL);
    r.Read("crrowR", crrowR);
    r.Read("sword", sword);
    r.Read("deerL", deerL);
    r.Read("deerR", deerR);
    r.Read("yggdrasil", yggdrasil);
    r.Read("fireUpper", fireUpper);
    r.Read("fireBottom", fireBottom);
    r.Read("magicCircle", magicCircle);
    r.Read("touchPower", touchPower);
}

void UniqueRecruitVfxTable::OnLoaded() {
    std::set<std::pair<int32_t, int32_t>> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::string where = "row " + std::to_string(i);
        // The message spells out 0..2, so it has to change together with StageCount.
        if (row.stage < 0 || row.stage >= StageCount)
            throw MasterDataError(std::string(AssetKey), where + ", field \"stage\"",
                                  "stage " + std::to_string(row.stage) + " is outside 0..2");
        // emplace reports false when the pair is already in the set. Rows (4, 1) and (4, 2) both
        // pass, while a second (4, 1) throws.
        if (!seen.emplace(row.recruitVfxId, row.stage).second)
            throw MasterDataError(std::string(AssetKey), where,
                                  "a second row for recruitVfxId " +
                                      std::to_string(row.recruitVfxId) + ", stage " +
                                      std::to_string(row.stage));
    }
}

namespace {
// The member pointer tells the shared check which field holds the id; idField is only its name for
// the messages.
template <class Row>
void CheckSelectRows(const std::vector<Row>& rows, std::string_view asset, const char* idField,
                     int32_t Row::*id) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const std::string where = "row " + std::to_string(i);
        // Row 2 must carry id 2. This one test also rules out gaps and duplicate ids.
        if (row.*id != static_cast<int32_t>(i))
            throw MasterDataError(std::string(asset), where + ", field \"" + idField + "\"",
                                  std::string(idField) + " " + std::to_string(row.*id) +
                                      " does not match the row's position " + std::to_string(i));
        bool drawable = false;
        for (std::size_t w = 0; w < row.vfxIdWeight.size(); ++w) {
            if (row.vfxIdWeight[w] < 0)
                throw MasterDataError(std::string(asset),
                                      where + ", field \"vfxIdWeight[" + std::to_string(w) + "]\"",
                                      "a weight below 0");
            drawable = drawable || row.vfxIdWeight[w] > 0;
        }
        // Weights {0, 0, 3} pass, while {0, 0} and an empty list both end here, as neither sets
        // drawable.
        if (!drawable)
            throw MasterDataError(std::string(asset), where + ", field \"vfxIdWeight\"",
                                  "no weight above 0 to draw from");
    }
}
}  // namespace

void UniqueRecruitVfxSelectTable::OnLoaded() {
    CheckSelectRows(rows, AssetKey, "soulGroupId", &UniqueRecruitVfxSelectMaster::soulGroupId);
}

void UniqueRecruitSoulSelectTable::OnLoaded() {
    CheckSelectRows(rows, AssetKey, "soulRankId", &UniqueRecruitSoulSelectMaster::soulRankId);
}

}  // namespace solvane
