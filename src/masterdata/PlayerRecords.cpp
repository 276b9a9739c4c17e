#include "masterdata/PlayerRecords.h"

namespace solvane {
namespace {
const IPlayerRecords* g_records = nullptr;
}

const IPlayerRecords* PlayerRecords::Get() {
    return g_records;
}
void PlayerRecords::Set(const IPlayerRecords* records) {
    g_records = records;
}

}  // namespace solvane
