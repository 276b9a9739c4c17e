/*
 * Formats a limited-pack row as text for logs, leaving out its weight.
 */
#include "masterdata/SampleTables.h"

namespace solvane {

std::string LimitedPackSampleMaster::ToString() const {
    return "shopId: " + std::to_string(shopId) + ", limitedPackType: " + EnumName(limitedPackType);
}

}  // namespace solvane
