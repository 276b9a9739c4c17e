#include "masterdata/types/EnumInfo.h"

#include <algorithm>
#include <vector>

namespace solvane::enum_detail {

std::string Decimal(int64_t v) {
    return std::to_string(v);
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Decomposes a combination into members from the largest value down (a member is taken when all
// its bits are still left), then lists the parts from the smallest up. Leftover bits that no
// member covers make the whole value unnamed, so it is written in digits.
std::string FlagsName(const EnumMember* members, std::size_t count, int64_t value) {
    if (value == 0) return Decimal(value);
    std::vector<EnumMember> sorted(members, members + count);
    std::stable_sort(sorted.begin(), sorted.end(), [](const EnumMember& a, const EnumMember& b) {
        return static_cast<uint32_t>(a.value) < static_cast<uint32_t>(b.value);
    });
    uint32_t rest = static_cast<uint32_t>(value);
    std::vector<std::string_view> parts;
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        const uint32_t bits = static_cast<uint32_t>(it->value);
        if (bits == 0) break;
        if ((rest & bits) == bits) {
            rest -= bits;
            parts.push_back(it->name);
        }
    }
    if (rest != 0) return Decimal(value);
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!out.empty()) out += ", ";
        out += *it;
    }
    return out;
}

}  // namespace solvane::enum_detail
