/*
 * Binds a kind's record to its master row and lets the shared recomputation fill the values; the
 * row getters then read through that binding. Update must therefore run before them, or they
 * throw.
 */
#include "growth/PlayerParams.h"

#include <stdexcept>

#include "foundation/Mgr.h"
#include "growth/IPlayerParamsExtension.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"

namespace solvane {

void PlayerParams::Update(int32_t index, int32_t newLevel, const IGameMode& gameMode,
                          AbilityManager& ability) {
    const auto& rows = MasterManager::Current().playerTable.rows;
    // Checked before anything is written, so a bad index leaves the old row and values in place.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        throw std::out_of_range("PlayerParams.Update: no player row " + std::to_string(index));
    // Borrowed from the table, not copied: the rows must not move or go away while the record is
    // in use.
    master = &rows[static_cast<std::size_t>(index)];
    IPlayerParamsExtension::UpdateParam(*this, newLevel, *master, master->index, gameMode, ability);
}

const PlayerParamMaster& PlayerParams::Row() const {
    if (!master) throw std::logic_error("PlayerParams: read before its first Update");
    return *master;
}

const PlayerParamMasterBase& PlayerParams::FilledRow() const {
    return Row();
}

bool PlayerParams::isAutoCreation() const {
    return Row().isAutoCreation;
}
bool PlayerParams::isYouPlayer() const {
    return Row().unique;
}
bool PlayerParams::hasTemplateView() const {
    return Row().hasTemplateView;
}
std::string PlayerParams::name() const {
    return Row().name();
}

}  // namespace solvane
