/*
 * Expands the flag list into a compile-time table and answers the count, membership and name
 * queries by scanning it from the front.
 */
#include "save/FlagType.h"

#include <array>
#include <string_view>
#include <utility>

namespace solvane {
namespace {

struct Member {
    int32_t value;
    std::string_view name;
};

#define SOLVANE_FLAG_TYPE_MEMBER_(name, value) Member{value, #name},
// One entry per list pair, in list order: X(Tutorial0, 1) becomes Member{1, "Tutorial0"}.
constexpr Member kMembers[] = {SOLVANE_FLAG_TYPE(SOLVANE_FLAG_TYPE_MEMBER_)};
#undef SOLVANE_FLAG_TYPE_MEMBER_

}  // namespace

int FlagTypeMemberCount() {
    return static_cast<int>(std::size(kMembers));
}

bool IsFlagTypeDefined(int32_t value) {
    for (const auto& m : kMembers)
        if (m.value == value) return true;
    return false;
}

std::string FlagTypeName(FlagType type) {
    const auto value = static_cast<int32_t>(type);
    for (const auto& m : kMembers)
        if (m.value == value) return std::string(m.name);
    // Reached for a number the table lacks, so 8 gives "8".
    return std::to_string(value);
}

}  // namespace solvane
