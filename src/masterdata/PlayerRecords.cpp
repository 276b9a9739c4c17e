/*
 * Keeps the player records as an engine service, so both calls only forward and store nothing
 * here.
 */
#include "masterdata/PlayerRecords.h"

#include "engine/Service.h"

namespace solvane {

const IPlayerRecords* PlayerRecords::Get() {
    return engine::Service<const IPlayerRecords>::Find();
}
void PlayerRecords::Set(const IPlayerRecords* records) {
    engine::Service<const IPlayerRecords>::Set(records);
}

}  // namespace solvane
